// The tool's one way out on bad input. Kept apart from the option helpers so
// the fuzz target of the position parsers can put a throwing stand-in here.
#include <cstdio>
#include <cstdlib>

#include "backgammon-cli/cli_fail.h"
#include "cli/usage.h"

void cli_fail(const std::string& message) {
  std::fprintf(stderr, "backgammon-cli: %s\n", bg::cli::printable(message).c_str());
  std::exit(bg::cli::kUsageStatus);
}
