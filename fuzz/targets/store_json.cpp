// store.json as found on disk: loading never throws or crashes, a damaged file
// reads as empty, and a value set and flushed reads back after a reload.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_dir.h"
#include "platform/store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string dir = fuzz::privateDir() + "store/";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = dir + "store.json";
  fuzz::writeBytes(path, data, size);
  {
    bg::Store store(path);
    store.getInt("POLICY_VER");
    store.getString("AGREE_SAVETIME");
    store.getBool("x");
    store.setInt("CDN_CHKDAY", 7);
    store.setString("AGREE_SAVETIME", "1700000000");
    if (!store.flush()) abort();
  }
  bg::Store reread(path);
  if (reread.damagedOnLoad() || reread.getInt("CDN_CHKDAY") != 7 ||
      reread.getString("AGREE_SAVETIME") != "1700000000")
    abort();
  return 0;
}
