// `export`: the finished games of a trace in the text match format analysis
// programs import, the same text the game writes to its history folder.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "backgammon-cli/commands.h"
#include "record/match_file.h"
#include "record/trace_games.h"

namespace {

// 256 times 2 to the 20th, or 268435456 bytes.
constexpr std::uintmax_t kMaxTraceBytes = 256u << 20;

struct ExportOptions {
  std::string trace;
  std::string out;
};

// The size is checked before anything is read, so an oversized trace is never loaded. The
// error_code overload reports a failure through cli_fail instead of throwing.
std::string read_trace(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) cli_fail("cannot read " + path);
  if (size > kMaxTraceBytes) cli_fail(path + " is larger than 256 MB");
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) cli_fail("cannot read " + path);
  return text.str();
}

// Returns 1 when the trace holds no finished game, and does so before writing anything.
int run_export(const ExportOptions& options) {
  const auto games = bg::record::tracedGames(read_trace(options.trace));
  if (games.empty()) {
    std::fprintf(stderr, "backgammon-cli: no finished game in %s\n", options.trace.c_str());
    return 1;
  }
  for (size_t i = 0; i < games.size(); ++i) {
    const std::string text = bg::record::matchFileText(games[i].record);
    if (options.out.empty()) {
      // A blank line between games, with none before the first.
      if (i) std::fputs("\n", stdout);
      std::fputs(text.c_str(), stdout);
      continue;
    }
    // The first game, with seed 5, becomes game-1-5.mat. The running number keeps names apart when
    // two games share a seed.
    const std::string path = options.out + "/game-" + std::to_string(i + 1) + "-" + std::to_string(games[i].seed) + ".mat";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Flushing first brings out a failed open or write, so a path is printed only after its text
    // has been handed over.
    if (!file.flush()) cli_fail("cannot write " + path);
    std::printf("%s\n", path.c_str());
  }
  return 0;
}

}  // namespace

Command add_export(CLI::App& app) {
  auto options = std::make_shared<ExportOptions>();
  CLI::App* command = app.add_subcommand("export", "the finished games of a trace in the text match format (.mat)");
  // CLI11 checks that the file exists while parsing, before run_export starts.
  command->add_option("--trace", options->trace, "a trace written by the game's --trace")->required()->check(CLI::ExistingFile);
  command->add_option("--out", options->out, "a folder for one file a game (default: all on stdout)")
      ->check(CLI::ExistingDirectory);
  return {command, [options] { return run_export(*options); }};
}
