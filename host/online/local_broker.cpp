#include "local_broker.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "nats_client.h"

extern char** environ;

namespace online {

pid_t spawnProgram(const std::string& path, const std::vector<std::string>& args, const std::string& logFile) {
  std::vector<std::string> all = {path};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&fa, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  const bool searchPath = path.find('/') == std::string::npos;
  int rc = searchPath ? posix_spawnp(&pid, path.c_str(), &fa, nullptr, argv.data(), environ)
                      : posix_spawn(&pid, path.c_str(), &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  return rc == 0 ? pid : -1;
}

void stopChild(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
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
  server_ = spawnProgram("nats-server",
                         {"-a", "127.0.0.1", "-p", std::to_string(port), "-js", "-sd", dataDir + "/jetstream"},
                         dataDir + "/nats-server.log");
  if (server_ <= 0) {
    error = "cannot start nats-server (is it installed?)";
    return false;
  }
  bool up = false;
  for (int i = 0; i < 50 && !up; ++i) {
    up = brokerAnswers(url, 200);
    if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(50));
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
  stopChild(matchmaker_);
  matchmaker_ = -1;
  stopChild(server_);
  server_ = -1;
}

}  // namespace online
