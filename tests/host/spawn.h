// Programs run from the host's tests: the built game with its own writable
// folder, peers such as GNU Backgammon, by pid so a test can kill them.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "../support/test_files.h"  // bg::test::readBytes, for what the programs left

namespace test_spawn {

// Starts `path` with `args` and exactly `env`; stdin from `stdinPath` (or /dev/null),
// stdout to `stdoutPath` (or /dev/null), stderr to `stderrPath`. Returns the pid, -1 on failure.
pid_t start(const std::string& path, const std::vector<std::string>& args, const std::vector<std::string>& env,
            const std::string& stderrPath, const std::string& stdinPath = "", const std::string& stdoutPath = "");
// Waits for `pid`: its exit code, or 128 + the signal that ended it.
int wait(pid_t pid);

// The game's environment: dummy SDL drivers, XDG_DATA_HOME under `dir`.
std::vector<std::string> gameEnv(const std::string& dir);

// $BG_TEST_OUT/<name> (or /tmp/<name>), created.
std::string outDir(const std::string& name);

}  // namespace test_spawn
