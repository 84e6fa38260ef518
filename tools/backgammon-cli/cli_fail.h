// The tool's one way out on bad input (no CLI11 here: the fuzz target of the
// position parsers replaces it without compiling the option parser).
#pragma once
#include <string>

// Prints "backgammon-cli: MESSAGE" on stderr and exits with bg::cli::kUsageStatus.
[[noreturn]] void cli_fail(const std::string& message);
