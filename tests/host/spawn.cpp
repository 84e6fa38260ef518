/*
 * Runs programs for the tests through online::startChild and prepares their environment and output
 * folders. A test passes the pid from start to wait.
 */
#include "spawn.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

#include "online/child_process.h"

namespace test_spawn {

pid_t start(const std::string& path, const std::vector<std::string>& args, const std::vector<std::string>& env,
            const std::string& stderrPath, const std::string& stdinPath, const std::string& stdoutPath) {
  online::ChildSpec spec;
  spec.argv = {path};
  spec.argv.insert(spec.argv.end(), args.begin(), args.end());
  spec.env = env;
  spec.in = stdinPath;
  spec.out = stdoutPath;
  spec.err = stderrPath;
  return online::startChild(spec);
}

int wait(pid_t pid) {
  // A failed start is reported as -1. Passing -1 on to waitpid would wait for any child instead.
  if (pid <= 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // An exit code is returned unchanged, while a program killed by SIGKILL, signal 9, gives 128 + 9
  // = 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> gameEnv(const std::string& dir) {
  return {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + dir + "/data",
          "HOME=" + dir, "LANG=ko_KR.UTF-8", "PATH=/usr/bin:/bin"};
}

std::string outDir(const std::string& name) {
  const char* out = std::getenv("BG_TEST_OUT");
  const std::string base = out ? out : "/tmp";
  mkdir(base.c_str(), 0755);
  const std::string dir = base + "/" + name;
  mkdir(dir.c_str(), 0755);
  return dir;
}

}  // namespace test_spawn
