// What the subcommands of backgammon-cli share on the command line: the
// failure that ends the process (one line on stderr, exit status 2) and
// number reading.
#pragma once
#include <CLI/CLI.hpp>
#include <json/json.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "backgammon-cli/cli_fail.h"
#include "cli/command_line.h"

// Whole-string integer, decimal or 0x-hex, within [min, max]; fails naming `what`.
int parse_int(const std::string& text, const std::string& what, int min, int max);

// A subcommand added to the tool's app, and what runs it once the command line is read.
struct Command {
  CLI::App* app;
  std::function<int()> run;
};

// --seed for the dice and the computer's random choices, the range the game takes.
void add_seed_option(CLI::App& command, std::optional<uint32_t>& seed);

// The cells as a JSON array of numbers.
Json::Value json_cells(const int8_t* cells, int count);

// Writes value as one line of compact JSON on stdout.
void print_json(const Json::Value& value);
