#include "nats_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "online/child_process.h"

namespace testing_online {
namespace {

bool answers(int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(fd);
  return ok;
}

}  // namespace

int freePort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  close(fd);
  return ntohs(a.sin_port);
}

std::string testDir(const std::string& name) {
  const char* out = std::getenv("BG_TEST_OUT");
  std::string dir = std::string(out ? out : "/tmp") + "/online/" + name;
  std::filesystem::create_directories(dir);
  return dir;
}

NatsServer::NatsServer() : port_(freePort()) {
  dir_ = testDir("nats-" + std::to_string(getpid()) + "-" + std::to_string(port_));
}

NatsServer::~NatsServer() {
  stop();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void NatsServer::useConfig(const std::string& file, std::vector<std::string> env) {
  config_ = file;
  env_ = std::move(env);
}

pid_t spawnProgram(const std::vector<std::string>& args, const std::string& log,
                   const std::vector<std::string>& env) {
  online::ChildSpec spec;
  spec.argv = args;
  spec.addEnv = env;
  spec.err = log;
  spec.append = true;
  return online::startChild(spec);
}

void killProgram(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

bool NatsServer::start() {
  if (pid_ > 0) return true;
  std::vector<std::string> args = {"nats-server", "-a", "127.0.0.1", "-p", std::to_string(port_), "-js",
                                   "-sd", dir_ + "/js"};
  if (!config_.empty()) args = {"nats-server", "-c", config_};
  std::vector<std::string> env = env_;
  if (!config_.empty()) {
    env.push_back("BG_PORT=" + std::to_string(port_));
    env.push_back("BG_STORE=" + dir_ + "/js");
  }
  pid_ = spawnProgram(args, dir_ + "/server.log", env);
  if (pid_ <= 0) {
    pid_ = -1;
    return false;
  }
  for (int i = 0; i < 500; ++i) {
    if (answers(port_)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  stop();
  return false;
}

void NatsServer::stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

void NatsServer::kill() {
  killProgram(pid_);
  pid_ = -1;
}

}  // namespace testing_online
