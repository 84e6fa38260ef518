// A real nats-server for a test: loopback only, a free port, JetStream in a
// fresh folder; stopped (or killed, or restarted on the same port) by pid.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace testing_online {

class NatsServer {
 public:
  NatsServer();
  ~NatsServer();
  // Run from a config file instead, with these NAME=value settings added to
  // the environment; the port stays the one chosen here.
  void useConfig(const std::string& file, std::vector<std::string> env);
  // Waits until this process says it is ready (20 s at most). One that gives up
  // at its first start, as when its port was taken meanwhile, is tried again on
  // another port; a restarted one keeps its port and is tried again on it.
  bool start();
  void stop();              // SIGTERM, then waits for it
  void kill();              // SIGKILL: the broker is simply gone
  bool restart() { stop(); return start(); }
  int port() const { return port_; }
  std::string url() const { return "nats://127.0.0.1:" + std::to_string(port_); }
  pid_t pid() const { return pid_; }
  bool running() const { return pid_ > 0; }
  const std::string& dir() const { return dir_; }
  // What the last start that failed saw: the server's last words, or that it did not answer.
  const std::string& failure() const { return failure_; }

 private:
  int port_ = 0;
  pid_t pid_ = -1;
  std::string dir_;
  std::string config_;
  std::vector<std::string> env_;
  bool ran_ = false;  // started once: clients know its port
  std::string failure_;

  bool launch(std::chrono::steady_clock::time_point until);
};

// Starts a program of ours (a matchmaker) with its output in `log`; -1 on failure.
pid_t spawnProgram(const std::vector<std::string>& args, const std::string& log,
                   const std::vector<std::string>& env = {});
void killProgram(pid_t pid);  // SIGKILL and wait

int freePort();
// The folder for a test's files, under BG_TEST_OUT.
std::string testDir(const std::string& name);

}  // namespace testing_online
