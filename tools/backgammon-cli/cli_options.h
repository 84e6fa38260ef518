// Command-line options of backgammon-cli: "--name value", "--name=value" and flags,
// checked against the options a subcommand knows. Bad input ends the process
// with one line on stderr and exit status 2.
#pragma once
#include <initializer_list>
#include <map>
#include <string>

constexpr int kCliUsageStatus = 2;

// Prints "backgammon-cli: MESSAGE" on stderr and exits with kCliUsageStatus.
[[noreturn]] void cli_fail(const std::string& message);

struct OptionSpec {
  const char* name;  // without the leading "--"
  bool takesValue;
};

class CliOptions {
 public:
  // Parses argv[1..argc) (argv[0] is the subcommand name).
  CliOptions(int argc, char** argv, std::initializer_list<OptionSpec> known);

  bool has(const std::string& name) const { return values_.count(name) != 0; }
  // The option's value, or nullptr when it was not given.
  const std::string* get(const std::string& name) const;
  // The value, failing with "missing --name" when absent.
  const std::string& require(const std::string& name) const;

 private:
  std::map<std::string, std::string> values_;
};

// Whole-string integer, decimal or 0x-hex, within [min, max]; fails naming `what`.
int parse_int(const std::string& text, const std::string& what, int min, int max);
