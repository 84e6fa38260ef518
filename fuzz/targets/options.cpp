// The desktop game's command line: any arguments give either options within
// their ranges or one printable line saying what is wrong.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Arguments are separated by NUL bytes, as in a real argv.
  std::vector<std::string> args{"backgammon"};
  std::string current;
  for (size_t i = 0; i < size && args.size() < 32; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  if (!current.empty()) args.push_back(current);
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());

  host::Options options;
  std::string error;
  if (!host::parseOptions(static_cast<int>(argv.size()), argv.data(), options, error)) {
    if (error.empty()) abort();
    for (unsigned char c : error)
      if (c < 0x20 || c > 0x7e) abort();
    return 0;
  }
  if (options.level < 1 || options.level > 4) abort();
  if (options.demoLevel < 0 || options.demoLevel > 4) abort();
  return 0;
}
