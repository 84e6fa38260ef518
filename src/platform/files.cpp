#include "platform/files.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace bg::files {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameDir = "backgammon";

std::mutex g_lock;
std::string g_writable;  // with trailing '/', empty until first use or set
std::string g_assets;    // with trailing '/', empty until first use or set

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
  for (const fs::path& candidate : {dir / ".." / "assets", dir / "assets"}) {
    std::error_code ec;
    if (fs::is_directory(candidate, ec)) return withSlash(fs::weakly_canonical(candidate, ec).string());
  }
  return withSlash((dir / "assets").string());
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

}  // namespace bg::files
