// `selfplay`: whole games of one level against another with the real dice.
// Level A plays the first side (on the mirrored board), level B the second.
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "ai/selfplay.h"
#include "backgammon-cli/cli_options.h"
#include "backgammon-cli/commands.h"
#include "rules/random.h"

namespace {

using Clock = std::chrono::steady_clock;

// Splits the text at commas and writes two levels from 0 to 3. getline yields no piece after a
// final comma, so "3,0," also gives two parts and needs the extra test. Empty text gives no parts,
// and the size test then fails before back() is reached.
void parse_levels(const std::string& text, int levels[2]) {
  std::stringstream in(text);
  std::vector<std::string> parts;
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  if (parts.size() != 2 || text.back() == ',') cli_fail("--levels needs two levels, like 3,0");
  for (int i = 0; i < 2; ++i) levels[i] = parse_int(parts[i], "--levels", 0, 3);
}

// Progress on stderr once a run has taken a few seconds, at most once a second.
class Progress {
 public:
  explicit Progress(int total) : total_(total), tty_(isatty(STDERR_FILENO) != 0) {}
  // Ends the line that update keeps redrawing on a terminal, so that the next output starts on a
  // fresh one. Nothing is written if no progress was shown.
  ~Progress() {
    if (shown_ && tty_) std::fputc('\n', stderr);
  }
  void update(int done) {
    const auto now = Clock::now();
    // Both waits must be over: three seconds since the start and one since the last report. Games
    // ending at 3.2, 3.9 and 4.3 seconds give reports at 3.2 and 4.3.
    if (now - start_ < std::chrono::seconds(3) || now - last_ < std::chrono::seconds(1)) return;
    last_ = now;
    shown_ = true;
    // On a terminal the carriage return overwrites the previous count. In a log or pipe each
    // report gets its own line instead.
    std::fprintf(stderr, tty_ ? "\rselfplay: %d/%d games" : "selfplay: %d/%d games\n", done, total_);
    std::fflush(stderr);
  }

 private:
  int total_;
  bool tty_;
  bool shown_ = false;
  Clock::time_point start_ = Clock::now();
  Clock::time_point last_{};
};

struct SelfplayOptions {
  std::string levels;
  int games = 0;
  std::optional<uint32_t> seed;
  bool json = false;
};

int run_selfplay(const SelfplayOptions& options) {
  int levels[2];
  parse_levels(options.levels, levels);
  const int games = options.games;
  // Seeding happens once, before the first game, not per game. Without --seed the generator is
  // left as it is.
  if (options.seed) game_seed(*options.seed);

  int wins[2] = {0, 0};
  int calledOff = 0;
  const auto start = Clock::now();
  {
    // The inner block makes Progress finish its line before the called-off message and the results
    // are printed.
    Progress progress(games);
    for (int game = 0; game < games; ++game) {
      // The result is 0 or 1, used as an index into wins, or negative for a game without a winner.
      // That case must be caught before the indexing.
      const int winner = play_selfplay_game(static_cast<uint8_t>(levels[0]), static_cast<uint8_t>(levels[1]));
      if (winner < 0) {
        ++calledOff;
      } else {
        ++wins[winner];
      }
      progress.update(game + 1);
    }
  }
  // Called-off games count in games and in the rate but not in wins. With 100 games and 2 called
  // off, the wins add up to 98, and the difference is reported on stderr alone.
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (calledOff > 0) {
    std::fprintf(stderr, "backgammon-cli: %d games passed %d turns and were called off\n", calledOff,
                 kSelfPlayTurnLimit);
  }

  if (options.json) {
    Json::Value json;
    json["games"] = games;
    // The first append turns the still null wins value into an array; the order is first side,
    // then second.
    json["wins"].append(wins[0]);
    json["wins"].append(wins[1]);
    json["seconds"] = seconds;
    print_json(json);
    return 0;
  }
  std::printf("level %d (first side): %d wins\n", levels[0], wins[0]);
  std::printf("level %d (second side): %d wins\n", levels[1], wins[1]);
  // The rate is printed as 0 if the clock shows no elapsed time, which avoids a division by zero.
  std::printf("%d games in %.2f s, %.0f games/s\n", games, seconds, seconds > 0 ? games / seconds : 0.0);
  return 0;
}

}  // namespace

Command add_selfplay(CLI::App& app) {
  auto options = std::make_shared<SelfplayOptions>();
  CLI::App* command = app.add_subcommand("selfplay", "whole games of one level against another");
  command->add_option("--levels", options->levels, "A,B: level A plays the first side, B the second")->required();
  // The upper bound keeps the count and the win totals within an int, and the lower one means that
  // at least one game is played.
  command->add_option("--games", options->games, "how many")->required()->transform(bg::cli::Integer(1, 100000000));
  add_seed_option(*command, options->seed);
  command->add_flag("--json", options->json, "JSON: games, wins and seconds");
  return {command, [options] { return run_selfplay(*options); }};
}
