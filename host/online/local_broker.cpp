/*
 * Runs a server and a matchmaker on the loopback address. start launches the server, probes it
 * until it answers, and only then launches the matchmaker, which is given the server's address; a
 * failure on the way stops what was started. Both children are held by pid, with -1 for none.
 */
#include "local_broker.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "child_process.h"
#include "nats_client.h"

namespace online {

pid_t spawnProgram(const std::string& path, const std::vector<std::string>& args, const std::string& logFile) {
  ChildSpec spec;
  spec.argv = {path};
  spec.argv.insert(spec.argv.end(), args.begin(), args.end());
  spec.out = logFile;
  spec.errToOut = true;
  spec.append = true;
  spec.dieWithParent = true;
  return startChild(spec);
}

void stopChild(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  // Up to 100 looks 20 ms apart: about two seconds for the child to end by itself before SIGKILL.
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

bool LocalBroker::start(int port, const std::string& dataDir, const std::string& matchmaker, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    error = "cannot create " + dataDir + ": " + ec.message();
    return false;
  }
  const std::string url = "nats://127.0.0.1:" + std::to_string(port);
  const std::vector<std::string> args = {"-a", "127.0.0.1", "-p", std::to_string(port), "-js", "-sd", dataDir + "/jetstream"};
  server_ = spawnProgram("nats-server", args, dataDir + "/nats-server.log");
  // Debian installs it in /usr/sbin, which a player's PATH often leaves out.
  if (server_ <= 0) server_ = spawnProgram("/usr/sbin/nats-server", args, dataDir + "/nats-server.log");
  if (server_ <= 0) {
    error = "cannot start nats-server (is it installed?)";
    return false;
  }
  bool up = false;
  for (int i = 0; i < 50 && !up; ++i) {
    up = brokerAnswers(url, 200);
    if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Reaps a server that has exited and forgets its pid, since stop would otherwise signal a
    // number the system may have given to another process.
    if (waitpid(server_, nullptr, WNOHANG) == server_) {
      server_ = -1;
      break;
    }
  }
  if (!up) {
    stop();
    error = "nats-server did not come up on " + url + " (see " + dataDir + "/nats-server.log)";
    return false;
  }
  matchmaker_ = spawnProgram(matchmaker, {"--nats", url}, dataDir + "/matchmaker.log");
  if (matchmaker_ <= 0) {
    stop();
    error = "cannot start the matchmaker " + matchmaker;
    return false;
  }
  return true;
}

void LocalBroker::stop() {
  // The matchmaker goes first, while the server it talks to is still there. With both pids at -1 a
  // second stop does nothing, so the destructor may follow an explicit call.
  stopChild(matchmaker_);
  matchmaker_ = -1;
  stopChild(server_);
  server_ = -1;
}

}  // namespace online
