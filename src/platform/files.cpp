#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

std::string defaultWritableDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
  if (xdg && xdg[0] == '/') return withSlash(xdg) + kGameDir + '/';
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return withSlash(home) + ".local/share/" + kGameDir + '/';
  return withSlash(fs::temp_directory_path().string()) + kGameDir + '/';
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

void syncDir(const std::string& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string writableDir() {
  std::lock_guard<std::mutex> hold(g_lock);
  if (g_writable.empty()) {
    g_writable = defaultWritableDir();
    createDir(g_writable);
  }
  return g_writable;
}

void setWritableDir(const std::string& dir) {
  std::lock_guard<std::mutex> hold(g_lock);
  g_writable = withSlash(dir);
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

bool readFile(const std::string& path, std::string& out) {
  out.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char buffer[16384];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool writeFileAtomic(const std::string& path, const std::string& data) {
  if (path.empty() || path.back() == '/') return false;
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string temp = path + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  ::fchmod(fd, 0644);  // mkstemp makes 0600; keep the usual mode of a data file
  bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  std::function<bool(const std::string&)> hook;
  {
    std::lock_guard<std::mutex> hold(g_lock);
    hook = g_beforeRename;
  }
  if (ok && hook) ok = hook(temp);
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::remove(temp.c_str());
    return false;
  }
  syncDir(dir);
  return true;
}

void setBeforeRenameHook(std::function<bool(const std::string& tempPath)> hook) {
  std::lock_guard<std::mutex> hold(g_lock);
  g_beforeRename = std::move(hook);
}

}  // namespace bg::files
