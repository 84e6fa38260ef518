/*
 * Walks the manifest once and collects the listed paths that do not exist, wording the answer
 * afterwards so that one run reports the full count; the sizes in the manifest are not compared.
 */
#include "asset_check.h"

#include <sstream>
#include <vector>

#include "platform/files.h"

namespace host {
namespace {

constexpr size_t kMaxManifestBytes = 1 << 20;
constexpr size_t kNamesShown = 5;

}  // namespace

std::string assetTreeProblem(const std::string& root) {
  std::string text, why;
  if (!bg::files::readFile(root + "manifest.txt", text, kMaxManifestBytes, why))
    return "the asset tree " + root + " has no readable manifest.txt (" + why + "); set BG_ASSET_DIR to a built tree";
  std::vector<std::string> missing;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // "path size use"; '#' comments and '%' lines describe names, not files.
    if (line.empty() || line[0] == '#' || line[0] == '%') continue;
    // With no space in the line, find gives npos and substr keeps the whole line as the path.
    const std::string path = line.substr(0, line.find(' '));
    if (!bg::files::exists(root + path)) missing.push_back(path);
  }
  if (missing.empty()) return "";
  std::string names;
  for (size_t i = 0; i < missing.size() && i < kNamesShown; ++i) names += (i ? ", " : "") + missing[i];
  // With 7 files missing, five are named and this adds " and 2 more".
  if (missing.size() > kNamesShown) names += " and " + std::to_string(missing.size() - kNamesShown) + " more";
  return "the asset tree " + root + " lacks " + std::to_string(missing.size()) + " file" +
         (missing.size() == 1 ? "" : "s") + ": " + names;
}

}  // namespace host
