// Where the game's files live: the read-only asset tree and the writable directory.
#pragma once
#include <functional>
#include <cstddef>
#include <string>
#include <vector>

namespace bg::files {

// The game's writable directory, ending in '/': $XDG_DATA_HOME/<game>/ (default
// ~/.local/share/<game>/, the home folder from $HOME or else the user database),
// created on first use. Without any home folder: a private /tmp/<game>-<uid>/
// (mode 0700, ours); empty when that cannot be had safely, with the reason in
// writableDirProblem(). Tests set their own.
std::string writableDir();
std::string writableDirProblem();
// "<parent>/<game>-<uid>/" when it is, or can be made, a folder of ours alone
// (mode 0700, no symlink); else "" with the reason in problem.
std::string privateDirIn(const std::string& parent, std::string& problem);
void setWritableDir(const std::string& dir);

// The built asset tree: $BG_ASSET_DIR, else found from the executable (../assets,
// ../../assets or ./assets) unless set.
std::string assetRoot();
void setAssetRoot(const std::string& dir);
// Full path of an asset such as "ingame/board.png"; empty when it does not exist.
std::string assetPath(const std::string& relative);

bool exists(const std::string& path);

// Whole-file read of a regular file of at most maxBytes. Opens without blocking,
// so a FIFO or a device in the file's place is refused rather than waited on.
// false with the reason in why ("no such file", "not a regular file", "larger
// than N bytes", ...); out is empty then.
bool readFile(const std::string& path, std::string& out, size_t maxBytes, std::string& why);
// The reason readFile gives for a file that does not exist.
extern const char* const kNoSuchFile;

// Moves a damaged file aside to "<path>.damaged", or "<path>.damaged-2" and on
// when that is taken, never over an earlier copy. Returns the new name, or ""
// when it could not be moved.
std::string moveAside(const std::string& path);

// Removes the temporary files writeFileAtomic leaves when killed mid-write
// ("<name>.XXXXXX" beside each of names in dir) once they are older than a
// write could take. Returns how many were removed.
int removeStaleTemporaries(const std::string& dir, const std::vector<std::string>& names);
// What a write must survive: a crash of the machine (the data synced to disk before the
// rename, and the folder after it), or only of the program (the rename alone: for files
// rewritten often, whose loss in a power cut costs little and whose readers check them).
enum class Survives { MachineCrash, ProgramCrash };
// Replaces `path` with `data` through a temporary file in the same directory,
// renamed over it: a crash at any point leaves the old or the new file whole.
bool writeFileAtomic(const std::string& path, const std::string& data, Survives survives = Survives::MachineCrash);
// Called after the temporary file is written and before the rename; returning
// false abandons the write there, as a crash would (the old file stays). Tests only.
void setBeforeRenameHook(std::function<bool(const std::string& tempPath)> hook);

}  // namespace bg::files
