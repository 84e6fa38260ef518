// A real nats-server for a test: loopback only, a free port, JetStream in a
// fresh folder; stopped (or killed, or restarted on the same port) by pid.
#pragma once
#include <sys/types.h>

#include <string>

namespace testing_online {

class NatsServer {
 public:
  NatsServer();
  ~NatsServer();
  bool start();             // false if it did not answer within a few seconds
  void stop();              // SIGTERM, then waits for it
  void kill();              // SIGKILL: the broker is simply gone
  bool restart() { stop(); return start(); }
  int port() const { return port_; }
  std::string url() const { return "nats://127.0.0.1:" + std::to_string(port_); }
  pid_t pid() const { return pid_; }

 private:
  int port_ = 0;
  pid_t pid_ = -1;
  std::string dir_;
};

int freePort();
// The folder for a test's files, under BG_TEST_OUT.
std::string testDir(const std::string& name);

}  // namespace testing_online
