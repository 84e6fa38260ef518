/*
 * Runs another program by fork and exec, and tells the caller at once whether the exec worked.
 * startChild prepares the path, arguments, environment and stream names in the parent, so the
 * forked child is left with plain system calls. A pipe brings back the child's errno when a step
 * up to the exec fails; on success the caller holds the pid and has to reap it.
 */
#include "child_process.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace online {
namespace {

// Looked up here, before the fork: the child may only make async-signal-safe calls.
std::string resolve(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  // An empty PATH entry stands for the current directory: ":/bin" tries ./program, then
  // /bin/program. The <= lets a trailing colon count as such an entry too.
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

bool redirect(const char* file, int flags, int target) {
  const int fd = open(file, flags | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // open can land on the target itself when that stream was closed. Then only close-on-exec is
  // cleared, as closing fd would lose the stream.
  if (fd == target) return fcntl(fd, F_SETFD, 0) == 0;
  const bool ok = dup2(fd, target) == target;  // dup2 clears close-on-exec
  close(fd);
  return ok;
}

[[noreturn]] void failChild(int report) {
  const int e = errno;
  (void)!write(report, &e, sizeof e);
  _exit(127);
}

}  // namespace

pid_t startChild(const ChildSpec& spec) {
  if (spec.argv.empty()) return -1;
  const std::string program = resolve(spec.argv[0]);
  if (program.empty()) return -1;
  std::vector<std::string> args = spec.argv, env = spec.env.value_or(std::vector<std::string>{});
  if (!spec.env)
    for (char** p = environ; *p; ++p) env.emplace_back(*p);
  env.insert(env.end(), spec.addEnv.begin(), spec.addEnv.end());
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const int outFlags = O_WRONLY | O_CREAT | (spec.append ? O_APPEND : O_TRUNC);
  const std::string in = spec.in.empty() ? "/dev/null" : spec.in;
  const std::string out = spec.out.empty() ? "/dev/null" : spec.out;
  const std::string err = spec.err.empty() ? "/dev/null" : spec.err;

  // The child reports a failed exec through this pipe; a successful one closes it.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return -1;
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    close(report[0]);
    close(report[1]);
    return -1;
  }
  if (pid == 0) {
    // The signal mask survives exec, so signals blocked in the parent's thread would stay blocked
    // in the new program.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (spec.dieWithParent) {
      if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0) failChild(report[1]);
      if (getppid() != parent) _exit(0);  // the parent died before the signal was set
    }
    if (!redirect(in.c_str(), O_RDONLY, STDIN_FILENO) || !redirect(out.c_str(), outFlags, STDOUT_FILENO))
      failChild(report[1]);
    if (spec.errToOut ? dup2(STDOUT_FILENO, STDERR_FILENO) != STDERR_FILENO
                      : !redirect(err.c_str(), outFlags, STDERR_FILENO))
      failChild(report[1]);
    execve(program.c_str(), argv.data(), envp.data());
    failChild(report[1]);
  }
  // The parent's own write end has to go first, or the read below would never see end of file.
  close(report[1]);
  int childErrno = 0;
  ssize_t n;
  do n = read(report[0], &childErrno, sizeof childErrno);
  while (n < 0 && errno == EINTR);
  close(report[0]);
  // Bytes are the errno of a child that failed; it is reaped here, so a -1 leaves no zombie. End
  // of file (n is 0) means exec closed the pipe.
  if (n > 0) {
    waitpid(pid, nullptr, 0);
    return -1;
  }
  return pid;
}

}  // namespace online
