/*
 * Keeps the statistics as text under a fixed header line, numbers separated by white space. The
 * loader fills a local copy and hands it over after the last check, which is what leaves the
 * caller's data alone on failure. Both directions spell out the same keys in the same order, so
 * they have to change together.
 */
#include "cloud_data.h"

#include <sstream>

#include "platform/files.h"

namespace host {
namespace {
constexpr const char* kHeader = "backgammon-cloud-data 1";
// Three short lines; anything much longer is not our file.
constexpr size_t kMaxBytes = 4096;
}

std::string cloudDataPath() { return bg::files::writableDir() + "cloud_data.txt"; }

bool loadCloudData(const std::string& path, CloudData& out) {
  std::string text, why;
  if (!bg::files::readFile(path, text, kMaxBytes, why)) return false;
  std::istringstream in(text);
  std::string header, winsKey, lossesKey, flagsKey;
  CloudData d;
  std::getline(in, header);
  if (header != kHeader) return false;
  // Wider than the stored fields: 2147483648 still parses here and is then refused by the range
  // check, before the narrowing casts.
  long long wins = -1, losses = -1;
  if (!(in >> winsKey >> wins >> lossesKey >> losses >> flagsKey)) return false;
  if (winsKey != "wins" || lossesKey != "losses" || flagsKey != "achievements") return false;
  if (wins < 0 || losses < 0 || wins > INT32_MAX || losses > INT32_MAX) return false;
  for (int8_t& f : d.achievements) {
    // Read through an int, because extracting into an int8_t would take one character and turn "1"
    // into 49.
    int v = -1;
    if (!(in >> v) || v < -128 || v > 127) return false;
    f = static_cast<int8_t>(v);
  }
  d.wins = static_cast<int32_t>(wins);
  d.losses = static_cast<int32_t>(losses);
  out = d;
  return true;
}

bool saveCloudData(const std::string& path, const CloudData& data) {
  std::ostringstream o;
  o << kHeader << "\nwins " << data.wins << "\nlosses " << data.losses << "\nachievements";
  for (int8_t f : data.achievements) o << ' ' << static_cast<int>(f);
  o << '\n';
  return bg::files::writeFileAtomic(path, o.str());
}

}  // namespace host
