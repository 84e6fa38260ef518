// The built asset tree checked against its manifest before anything is drawn:
// a tree with files missing would otherwise fail deep inside a match.
#pragma once
#include <string>

namespace host {

// "" when every file "manifest.txt" in root lists is there, else one line that
// names the tree and the missing files.
std::string assetTreeProblem(const std::string& root);

}  // namespace host
