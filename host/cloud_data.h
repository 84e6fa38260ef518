// The statistics and achievement flags a phone keeps in the store's cloud data,
// kept here in a small text file in the writable directory.
#pragma once
#include <cstdint>
#include <string>

namespace host {

struct CloudData {
  int32_t wins = 0;
  int32_t losses = 0;
  int8_t achievements[6] = {};
};

// "cloud_data.txt" in the game's writable directory.
std::string cloudDataPath();
// false (out untouched) when the file is missing or not in the expected form.
bool loadCloudData(const std::string& path, CloudData& out);
// Replaces the file atomically; false when it cannot be written.
bool saveCloudData(const std::string& path, const CloudData& data);

}  // namespace host
