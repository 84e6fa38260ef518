// Command lines parsed with CLI11, held to the contract of all our programs:
// bad input is one printable line (the caller prints it and exits with
// kUsageStatus), every option may be given once, and no value may look like
// an option ("--levels --json" is refused, not read as a level list).
//
// An option is one line where the program lists its options, e.g.
//   app.add_option("--level", o.level, "the computer's level")->transform(bg::cli::Integer(1, 4));
#pragma once
#include <CLI/CLI.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/usage.h"

namespace bg::cli {

enum class Parsed { Ok, Help, Error };

// Fills what the options of app (and of its subcommands) are bound to.
// Error: message is one printable line. Help: message is the help text of
// the command asked about.
Parsed parse(CLI::App& app, int argc, const char* const* argv, std::string& message);

// Whole-string integer: decimal with an optional minus, or 0x-hex. Returns ""
// and sets out, or "'x' is not a number" / "5 is out of range 1-4".
std::string parseInteger(std::string_view text, long long lo, long long hi, long long& out);

// For add_option(...)->transform(): an integer as parseInteger reads it,
// handed on as plain decimal.
CLI::Validator Integer(long long lo, long long hi);

// For ->check(): the value is one of words ("expected first or second, got 'x'").
CLI::Validator OneOf(std::vector<std::string> words);

// For ->check(): the value is not empty.
CLI::Validator NonEmpty();

}  // namespace bg::cli
