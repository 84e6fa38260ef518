/*
 * Checks links and hands them to the desktop's link opener. storePageUrl builds a link only from a
 * name that passes isPackageName, and openInBrowser refuses whatever fails isSafeUrl before it
 * looks for xdg-open on PATH and starts it in a detached process.
 */
#include "links.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace host {

bool isSafeUrl(const std::string& url) {
  // rfind with position 0 can match only at the very start, so this is a prefix test.
  if (url.rfind("https://", 0) != 0 || url.size() > 2048) return false;
  static const char* kAllowed = "-._~:/?#[]@!$&'()*+,;=%";
  for (unsigned char c : url)
    if (!std::isalnum(c) && !std::strchr(kAllowed, c)) return false;
  return true;
}

bool isPackageName(const std::string& name) {
  // A trailing dot is refused here because the loop notices an empty part only when another dot
  // follows it.
  if (name.empty() || name.size() > 255 || name.front() == '.' || name.back() == '.') return false;
  bool partStart = true;
  for (unsigned char c : name) {
    if (c == '.') {
      if (partStart) return false;  // ".." or a leading dot
      partStart = true;
      continue;
    }
    if (!(std::isalnum(c) || c == '_')) return false;
    // Each part must start with a letter or '_': "com.app2" passes, "com.2app" does not.
    if (partStart && std::isdigit(c)) return false;
    partStart = false;
  }
  return true;
}

std::string storePageUrl(const std::string& packageName) {
  if (!isPackageName(packageName)) return {};
  return "https://play.google.com/store/apps/details?id=" + packageName;
}

namespace {

// Found before forking: between fork and exec only async-signal-safe calls are allowed.
std::string findInPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    // Empty PATH entries, which by convention mean the current directory, are skipped.
    if (!dir.empty()) {
      std::string candidate = dir + "/" + program;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    start = end + 1;
  }
  return {};
}

}  // namespace

bool openInBrowser(const std::string& url) {
  if (!isSafeUrl(url)) return false;
  std::string program = findInPath("xdg-open");
  if (program.empty()) return false;
  char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
  // Fork twice so the browser launcher is never left a zombie of ours.
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    pid_t grandchild = fork();
    if (grandchild < 0) _exit(1);
    if (grandchild == 0) {
      int null = open("/dev/null", O_RDWR);
      if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
      }
      execv(program.c_str(), argv);
      // _exit skips the exit handlers and stdio buffers inherited from the game, which exit would
      // run and flush a second time.
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  // The middle child exits right after its own fork, so this wait is short; a signal that
  // interrupts it just repeats the wait.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace host
