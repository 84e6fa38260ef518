// Runs the built backgammon-cli as a player would: through the shell, with its
// exit status, standard output and standard error captured.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <json/json.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "../support/test_files.h"

struct CliRun {
  int status;
  std::string out, err;
};

// `cli` is the tool's path (a compile definition from $<TARGET_FILE:backgammon-cli>).
inline CliRun run_cli_at(const std::string& cli, const std::string& args) {
  const std::string base = ::testing::TempDir() + "bg_cli_" + std::to_string(getpid());
  const std::string out = base + ".out", err = base + ".err";
  const int raw = std::system((cli + " " + args + " >" + out + " 2>" + err).c_str());
  CliRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, bg::test::readBytes(out), bg::test::readBytes(err)};
  std::remove(out.c_str());
  std::remove(err.c_str());
  return run;
}

// The run's standard output read as JSON; a parse failure fails the test.
inline Json::Value json_of(const CliRun& run) {
  Json::Value value;
  std::string errors;
  std::istringstream in(run.out);
  EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &value, &errors)) << errors << run.out;
  return value;
}
