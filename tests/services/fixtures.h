// Small helpers shared by the services and settings tests: a scratch directory
// and the real sound files.
#pragma once
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../support/test_files.h"

namespace bg::test {

// A fresh directory under the test output folder (or /tmp), removed at the end.
class ScratchDir {
 public:
  ScratchDir() {
    const char* out = std::getenv("BG_TEST_OUT");
    std::filesystem::path base = out && out[0] ? out : std::filesystem::temp_directory_path().string();
    std::filesystem::create_directories(base);
    std::string pattern = (base / "scratch-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The built asset tree (sounds made at build time), or "" when it was not built.
inline std::string builtAssets() {
#ifdef BG_ASSET_DIR
  if (std::filesystem::exists(std::string(BG_ASSET_DIR) + "/snd/titlemenu.ogg")) return BG_ASSET_DIR;
#endif
  return {};
}

}  // namespace bg::test
