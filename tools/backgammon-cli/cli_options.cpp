/*
 * Helpers the subcommands share for reading numbers and writing JSON; a bad number ends the
 * process through cli_fail, so callers handle no errors.
 */
#include "backgammon-cli/cli_options.h"

#include <iostream>
#include <memory>

int parse_int(const std::string& text, const std::string& what, int min, int max) {
  long long value = 0;
  // An empty error means text was a number within the int bounds, so the cast below loses nothing.
  const std::string error = bg::cli::parseInteger(text, min, max, value);
  if (!error.empty()) cli_fail(what + ": " + error);
  return static_cast<int>(value);
}

void print_json(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  // No indentation keeps the output on one line.
  builder["indentation"] = "";
  builder["precision"] = 6;
  std::unique_ptr<Json::StreamWriter> writer(builder.newStreamWriter());
  writer->write(value, &std::cout);
  std::cout << '\n';
}

void add_seed_option(CLI::App& command, std::optional<uint32_t>& seed) {
  command.add_option_function<uint32_t>("--seed", [&seed](uint32_t value) { seed = value; }, "reproducible dice")
      ->transform(bg::cli::Integer(0, UINT32_MAX));
}

Json::Value json_cells(const int8_t* cells, int count) {
  Json::Value array(Json::arrayValue);
  for (int i = 0; i < count; ++i) array.append(cells[i]);
  return array;
}
