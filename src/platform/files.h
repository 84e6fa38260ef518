// Where the game's files live: the read-only asset tree and the writable directory.
#pragma once
#include <functional>
#include <string>

namespace bg::files {

// The game's writable directory, ending in '/': $XDG_DATA_HOME/<game>/ (default
// ~/.local/share/<game>/), created on first use. Tests set their own.
std::string writableDir();
void setWritableDir(const std::string& dir);

// The built asset tree: $BG_ASSET_DIR, else found from the executable (../assets,
// ../../assets or ./assets) unless set.
std::string assetRoot();
void setAssetRoot(const std::string& dir);
// Full path of an asset such as "ingame/board.png"; empty when it does not exist.
std::string assetPath(const std::string& relative);

bool exists(const std::string& path);

// Whole-file read; false when the file cannot be opened or read.
bool readFile(const std::string& path, std::string& out);
// Replaces `path` with `data` through a temporary file in the same directory,
// synced and renamed over it: a crash at any point leaves the old or the new file whole.
bool writeFileAtomic(const std::string& path, const std::string& data);
// Called after the temporary file is written and before the rename; returning
// false abandons the write there, as a crash would (the old file stays). Tests only.
void setBeforeRenameHook(std::function<bool(const std::string& tempPath)> hook);

}  // namespace bg::files
