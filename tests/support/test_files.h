// Whole files in and out, for any test: what a program wrote, or a file set up for it.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace bg::test {

// Writes `bytes` to `path`, creating its folders.
inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// The whole of `path`, or "" when it cannot be read.
inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace bg::test
