/*
 * Works out the writable folder and the asset root on first request, and reads, replaces, sets
 * aside and cleans up files. The cached folders and the hook share g_lock, which is not recursive,
 * so a function that takes it must not be entered while it is held. Replacing a file runs as one
 * chain: temporary file, optional sync, hook, rename, optional folder sync. A process killed
 * within that chain can leave a temporary, which removeStaleTemporaries recognises by name and
 * age.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

namespace bg::files {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameDir = "backgammon";

std::mutex g_lock;
std::string g_writable;  // with trailing '/', empty until first use or set
std::string g_writableProblem;
std::string g_assets;    // with trailing '/', empty until first use or set
std::function<bool(const std::string&)> g_beforeRename;

std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

void createDir(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);  // a failure shows later as a failed write
}

// The strings in entry point into buffer, so the path is copied out before buffer goes away. A
// user without an entry shows as success with found null.
std::string homeFromUserDatabase() {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return "";
  return found->pw_dir && found->pw_dir[0] == '/' ? found->pw_dir : "";
}

// Takes the first source that works: with HOME=/home/player and no XDG_DATA_HOME the result is
// /home/player/.local/share/backgammon/. It runs with g_lock held, so nothing it calls may take
// that lock.
std::string defaultWritableDir(std::string& problem) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
  if (xdg && xdg[0] == '/') return withSlash(xdg) + kGameDir + '/';
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return withSlash(home) + ".local/share/" + kGameDir + '/';
  const std::string fromDatabase = homeFromUserDatabase();
  if (!fromDatabase.empty()) return withSlash(fromDatabase) + ".local/share/" + kGameDir + '/';
  return privateDirIn("/tmp", problem);
}

fs::path executableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec);
  return exe.parent_path();
}

std::string findAssetRoot() {
  // Lets a test or a packaged install point at a tree without rebuilding.
  if (const char* env = std::getenv("BG_ASSET_DIR"); env && env[0] != '\0') return withSlash(env);
  const fs::path dir = executableDir();
  // The game in build/<dir>/, test programs one level deeper, an install beside it.
  for (const fs::path& candidate : {dir / ".." / "assets", dir / ".." / ".." / "assets", dir / "assets"}) {
    std::error_code ec;
    // A build folder of the same name (build/tests/assets) holds no art.
    if (fs::is_directory(candidate / "ingame", ec)) {
      return withSlash(fs::weakly_canonical(candidate, ec).string());
    }
  }
  return withSlash((dir / "assets").string());
}

// One write may take only part of the data: if it accepts 4 of 10 bytes, the next round offers the
// other 6 from offset 4.
bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A rename changes the folder, so the folder needs its own fsync to survive a power cut. Failure
// is ignored because the new file is already in place.
void syncDir(const std::string& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string writableDir() {
  std::lock_guard<std::mutex> hold(g_lock);
  // A non-empty problem records a failed search, so later calls return the empty string without
  // trying again until setWritableDir clears it.
  if (g_writable.empty() && g_writableProblem.empty()) {
    g_writable = defaultWritableDir(g_writableProblem);
    if (!g_writable.empty()) createDir(g_writable);
  }
  return g_writable;
}

std::string privateDirIn(const std::string& parent, std::string& problem) {
  // For parent /tmp and uid 1000 this is /tmp/backgammon-1000. The slash is added only on return:
  // with one at the end, lstat would follow a symlink instead of reporting it.
  const std::string dir = withSlash(parent) + kGameDir + "-" + std::to_string(::getuid());
  ::mkdir(dir.c_str(), 0700);
  // A shared folder such as /tmp is open to other users: only a folder that is
  // ours alone, and no symlink, will do.
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
      (st.st_mode & 0777) != 0700) {
    problem = "no home folder (HOME and XDG_DATA_HOME unset, none in the user database) and " + dir +
              " is not a private folder of ours; set HOME or XDG_DATA_HOME";
    return "";
  }
  return dir + '/';
}

std::string writableDirProblem() {
  // Runs the search first so the reason is filled in; it must return before the lock below, since
  // it takes the same mutex.
  writableDir();
  std::lock_guard<std::mutex> hold(g_lock);
  return g_writableProblem;
}

void setWritableDir(const std::string& dir) {
  std::lock_guard<std::mutex> hold(g_lock);
  g_writable = withSlash(dir);
  g_writableProblem.clear();
  if (!g_writable.empty()) createDir(g_writable);
}

std::string assetRoot() {
  std::lock_guard<std::mutex> hold(g_lock);
  if (g_assets.empty()) g_assets = findAssetRoot();
  return g_assets;
}

void setAssetRoot(const std::string& dir) {
  std::lock_guard<std::mutex> hold(g_lock);
  g_assets = withSlash(dir);
}

std::string assetPath(const std::string& relative) {
  if (relative.empty()) return {};
  // Cached downloads are named by their full path in the writable directory.
  std::string full = relative.front() == '/' ? relative : assetRoot() + relative;
  return exists(full) ? full : std::string();
}

bool exists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

const char* const kNoSuchFile = "no such file";

bool readFile(const std::string& path, std::string& out, size_t maxBytes, std::string& why) {
  out.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = errno == ENOENT ? kNoSuchFile : std::strerror(errno);
    return false;
  }
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  struct stat st {};
  bool ok = false;
  // Checks the open descriptor rather than the path, so type and size belong to the very file that
  // is read, even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    why = "not a regular file";
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    why = tooLarge;
  } else {
    ok = true;
    char buffer[16384];
    while (ok) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) why = std::strerror(errno);
      if (n <= 0) {
        ok = n == 0;
        break;
      }
      out.append(buffer, static_cast<size_t>(n));
      if (out.size() > maxBytes) {  // grown since fstat
        why = tooLarge;
        ok = false;
      }
    }
  }
  ::close(fd);
  if (!ok) out.clear();
  return ok;
}

std::string moveAside(const std::string& path) {
  for (int n = 1; n <= 100; ++n) {
    const std::string target = path + ".damaged" + (n == 1 ? "" : "-" + std::to_string(n));
    // RENAME_NOREPLACE makes the test for a free name and the move one step. Only EEXIST leads on
    // to the next number, up to .damaged-100; another error ends the search.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
    if (errno != EEXIST) return "";
  }
  return "";
}

int removeStaleTemporaries(const std::string& dir, const std::vector<std::string>& names) {
  // A write takes milliseconds; a file this old belongs to no write still running.
  const auto staleBefore = fs::file_time_type::clock::now() - std::chrono::seconds(30);
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    for (const std::string& base : names) {
      // The 7 is the dot plus the six characters mkstemp fills in: for save.dat (8) a match such
      // as save.dat.a1B2c3 has 15.
      if (name.size() != base.size() + 7 || name.compare(0, base.size() + 1, base + ".") != 0) continue;
      bool suffix = true;
      for (size_t i = base.size() + 1; i < name.size(); ++i) suffix = suffix && std::isalnum(static_cast<unsigned char>(name[i]));
      std::error_code timeError;
      struct stat st {};
      if (!suffix || ::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) continue;
      // On error last_write_time returns the earliest time, which would pass as old, so timeError
      // is tested after the call and skips the file.
      if (fs::last_write_time(it->path(), timeError) >= staleBefore || timeError) continue;
      if (::unlink(it->path().c_str()) == 0) ++removed;
    }
  }
  return removed;
}

bool writeFileAtomic(const std::string& path, const std::string& data, Survives survives) {
  const bool sync = survives == Survives::MachineCrash;
  if (path.empty() || path.back() == '/') return false;
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  // The temporary sits beside the target because rename cannot cross file systems. mkstemp writes
  // the chosen name back into temp for the steps below.
  std::string temp = path + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  ::fchmod(fd, 0644);  // mkstemp makes 0600; keep the usual mode of a data file
  // The data must reach the disk before the rename; otherwise a power cut could leave the new name
  // on incomplete contents.
  bool ok = writeAll(fd, data) && (!sync || ::fsync(fd) == 0);
  // close stands first so the descriptor is released even after a failed write; its own error also
  // counts as failure.
  ok = ::close(fd) == 0 && ok;
  std::function<bool(const std::string&)> hook;
  {
    // Copied under the lock and called outside it, so a hook may itself use functions that take
    // g_lock.
    std::lock_guard<std::mutex> hold(g_lock);
    hook = g_beforeRename;
  }
  if (ok && hook) ok = hook(temp);
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::remove(temp.c_str());
    return false;
  }
  if (sync) syncDir(dir);
  return true;
}

void setBeforeRenameHook(std::function<bool(const std::string& tempPath)> hook) {
  std::lock_guard<std::mutex> hold(g_lock);
  g_beforeRename = std::move(hook);
}

}  // namespace bg::files
