/*
 * Starts, watches and ends a broker child process, and chooses the port and folder it uses.
 * start() repeats launch() under one deadline; launch() spawns the program and reads its log until
 * the expected lines appear, the child exits or time runs out. The log grows across runs, so its
 * size before the spawn and the child's pid together pick out the lines of the current run. A
 * positive pid_ means a child that has not been reaped yet.
 */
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
#include <fstream>
#include <thread>
#include <vector>

#include "online/child_process.h"

namespace testing_online {
namespace {

// The lines this process wrote to the log from `from` on (the server heads each
// with its pid; the log holds the earlier runs of the same server too).
std::vector<std::string> linesOf(const std::string& log, std::streamoff from, pid_t pid) {
  std::ifstream f(log);
  f.seekg(from);
  const std::string tag = "[" + std::to_string(pid) + "]";
  std::vector<std::string> out;
  // Searching from position 0 backwards matches only at the start of a line, so a pid mentioned
  // further along does not count.
  for (std::string line; std::getline(f, line);)
    if (line.rfind(tag, 0) == 0) out.push_back(line);
  return out;
}

bool says(const std::vector<std::string>& lines, const char* what) {
  for (const auto& l : lines)
    if (l.find(what) != std::string::npos) return true;
  return false;
}

std::streamoff sizeOf(const std::string& file) {
  // Before the first run there is no log; the error then counts as size 0 and reading begins at
  // the top.
  std::error_code ec;
  const auto n = std::filesystem::file_size(file, ec);
  return ec ? 0 : static_cast<std::streamoff>(n);
}

}  // namespace

int freePort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port in the zeroed address is 0, which lets the kernel choose one; getsockname() reads it
  // back. Closing the socket gives the port up again, so another program can take it before the
  // caller does.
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
  // The folder keeps the number of the first port even if start() later moves to another.
  dir_ = testDir("nats-" + std::to_string(getpid()) + "-" + std::to_string(port_));
}

NatsServer::~NatsServer() {
  stop();
  // The error code form does not throw on a file system error, which matters in a destructor.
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
  // Zero and negative pids mean process groups or every reachable process to kill(), and any child
  // to waitpid(). NatsServer::kill() passes -1 here when nothing runs.
  if (pid <= 0) return;
  ::kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

bool NatsServer::start() {
  if (pid_ > 0) return true;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // A first start gets five tries, each on a new port; once the server has run, only the deadline
  // ends the loop.
  for (int tries = 0; tries < 5 || ran_; ++tries) {
    if (launch(until)) {
      ran_ = true;
      return true;
    }
    if (std::chrono::steady_clock::now() >= until) break;
    if (ran_)
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    else
      port_ = freePort();
  }
  return false;
}

bool NatsServer::launch(std::chrono::steady_clock::time_point until) {
  std::vector<std::string> args = {"nats-server", "-a", "127.0.0.1", "-p", std::to_string(port_), "-js",
                                   "-sd", dir_ + "/js"};
  // A config file replaces the whole command line, so the port and the store folder go through the
  // environment instead.
  if (!config_.empty()) args = {"nats-server", "-c", config_};
  std::vector<std::string> env = env_;
  if (!config_.empty()) {
    env.push_back("BG_PORT=" + std::to_string(port_));
    env.push_back("BG_STORE=" + dir_ + "/js");
  }
  const std::string log = dir_ + "/server.log";
  // Measured before the spawn, or the child's first lines could fall before the mark.
  const std::streamoff from = sizeOf(log);
  pid_ = spawnProgram(args, log, env);
  if (pid_ <= 0) {
    pid_ = -1;
    failure_ = "cannot run nats-server";
    return false;
  }
  while (std::chrono::steady_clock::now() < until) {
    // Players' port open, and a cluster node's port for the other nodes too.
    const auto lines = linesOf(log, from, pid_);
    if (says(lines, "Server is ready") && (config_.empty() || says(lines, "Listening for route connections")))
      return true;
    int status = 0;
    // WNOHANG returns 0 while the child runs. Getting its pid back means it has been reaped, so
    // pid_ is cleared here without stop().
    if (waitpid(pid_, &status, WNOHANG) == pid_) {  // it gave up: its last line says why
      const auto last = linesOf(log, from, pid_);
      failure_ = last.empty() ? "nats-server ended without a word" : last.back();
      pid_ = -1;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  stop();
  failure_ = "nats-server did not say it was ready within 20 s";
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
