// Starting another program as a child: its arguments, environment and standard
// streams, and whether it dies with us. Shared by the local broker and the tests
// that run the game, nats-server and the matchmaker.
#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace online {

struct ChildSpec {
  std::vector<std::string> argv;                // argv[0]: a path, or a name looked up in PATH
  std::optional<std::vector<std::string>> env;  // the whole environment; none: this process's
  std::vector<std::string> addEnv;              // NAME=value added to it
  std::string in, out, err;                     // files; "" is /dev/null
  bool errToOut = false;                        // stderr goes where stdout goes
  bool append = false;                          // out and err are appended to, else truncated
  // SIGTERM to the child when the thread that started it ends (a SIGKILL of the
  // whole process included): start such children from the main thread only.
  bool dieWithParent = false;
};

// The child's pid, or -1 when the program could not be run.
pid_t startChild(const ChildSpec& spec);

}  // namespace online
