// Where the game's files live: the read-only asset tree and the writable directory.
#pragma once
#include <string>

namespace bg::files {

// The game's writable directory, ending in '/': $XDG_DATA_HOME/<game>/ (default
// ~/.local/share/<game>/), created on first use. Tests set their own.
std::string writableDir();
void setWritableDir(const std::string& dir);

// The built asset tree: found next to the executable (../assets or ./assets) unless set.
std::string assetRoot();
void setAssetRoot(const std::string& dir);
// Full path of an asset such as "ingame/board.png"; empty when it does not exist.
std::string assetPath(const std::string& relative);

bool exists(const std::string& path);

}  // namespace bg::files
