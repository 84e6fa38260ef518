// A private folder for one fuzz process, made once and used as the game's
// writable directory, so a target's files never land anywhere else.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

inline const std::string& privateDir() {
  static const std::string dir = [] {
    std::string tmpl = "/tmp/bg_fuzz_XXXXXX";
    if (!mkdtemp(tmpl.data())) abort();
    return tmpl + "/";
  }();
  // Registered after dir is made, so it runs before dir is destroyed.
  static const bool removedAtExit = (std::atexit([] { std::filesystem::remove_all(dir); }), true);
  (void)removedAtExit;
  return dir;
}

inline void writeBytes(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
