// One desktop game as its own process, headless, with its own writable folder.
#pragma once
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../support/test_files.h"
#include "online/child_process.h"

namespace testing_online {

struct Game {
  std::string dir;
  pid_t pid = -1;

  void start(const std::string& name, const std::string& url, int seed) {
    run({"--online", "--nats", url, "--name", name, "--demo", "4", "--speed", "20", "--seed", std::to_string(seed)});
  }
  // The game with these arguments, its trace in the folder; extraEnv added to a clean environment.
  void run(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    online::ChildSpec spec;
    spec.argv = {BG_HOST_BINARY};
    spec.argv.insert(spec.argv.end(), args.begin(), args.end());
    spec.argv.insert(spec.argv.end(), {"--trace", dir + "/trace.txt"});
    spec.env = std::vector<std::string>{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                        "XDG_DATA_HOME=" + dir + "/data", "HOME=" + dir, "LANG=en_GB.UTF-8",
                                        "PATH=/usr/bin:/bin"};
    spec.addEnv = extraEnv;
    spec.err = dir + "/stderr.txt";
    pid = online::startChild(spec);
    ASSERT_GT(pid, 0);
  }
  // The exit code, or -1 if it did not end in time (it is killed then).
  int wait(std::chrono::seconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill();
    return -1;
  }
  void kill() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }
  ~Game() { kill(); }
  std::string trace() const { return bg::test::readBytes(dir + "/trace.txt"); }
  std::string cloud() const { return bg::test::readBytes(dir + "/data/backgammon/cloud_data.txt"); }
  bool traceHas(const std::string& part) const { return trace().find(part) != std::string::npos; }
  std::string stderrText() const { return bg::test::readBytes(dir + "/stderr.txt"); }
};

}  // namespace testing_online
