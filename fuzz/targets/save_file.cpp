// The save file as found on disk: whatever it holds, reading it must not crash,
// and what a read accepts must be written back byte for byte.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_dir.h"
#include "platform/files.h"
#include "settings/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::privateDir() + "zavriInfo.dat";
  fuzz::writeBytes(path, data, size);
  g_strInfoName = path;
  if (!infoRead()) return 0;
  const uint8_t read[4] = {ex_cSound, ex_cAgree, ex_cLocalWin, ex_cTutorial};
  if (!infoWrite()) abort();
  ex_cSound = ex_cAgree = ex_cLocalWin = ex_cTutorial = 0xAA;
  if (!infoRead()) abort();
  const uint8_t again[4] = {ex_cSound, ex_cAgree, ex_cLocalWin, ex_cTutorial};
  for (int i = 0; i < 4; ++i)
    if (read[i] != again[i]) abort();
  return 0;
}
