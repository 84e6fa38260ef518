// The statistics file as found on disk: reading never crashes, and what a read
// accepts saves and reads back the same.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cloud_data.h"
#include "fuzz_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::privateDir() + "cloud_data.txt";
  fuzz::writeBytes(path, data, size);
  host::CloudData read;
  if (!host::loadCloudData(path, read)) return 0;
  if (read.wins < 0 || read.losses < 0) abort();
  if (!host::saveCloudData(path, read)) abort();
  host::CloudData again;
  if (!host::loadCloudData(path, again)) abort();
  if (again.wins != read.wins || again.losses != read.losses ||
      std::memcmp(again.achievements, read.achievements, sizeof read.achievements) != 0)
    abort();
  return 0;
}
