// A broker for one machine: when nothing answers on the default port, the game
// starts nats-server and the matchmaker itself, as its own children, and stops
// them (by pid) when it ends; killed outright, it takes them with it.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace online {

class LocalBroker {
 public:
  ~LocalBroker() { stop(); }
  // dataDir holds the server's JetStream files; matchmaker is the program's path.
  bool start(int port, const std::string& dataDir, const std::string& matchmaker, std::string& error);
  void stop();
  bool running() const { return server_ > 0; }

 private:
  pid_t server_ = -1;
  pid_t matchmaker_ = -1;
};

// Starts a program that dies with us, its output going to logFile; -1 when it cannot start.
pid_t spawnProgram(const std::string& path, const std::vector<std::string>& args, const std::string& logFile);
// SIGTERM, a short wait, then SIGKILL; always reaps.
void stopChild(pid_t pid);

}  // namespace online
