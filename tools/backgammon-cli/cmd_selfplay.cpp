// `selfplay`: whole games of one level against another with the real dice.
// Level A plays the first side (on the mirrored board), level B the second.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "ai/selfplay.h"
#include "backgammon-cli/cli_options.h"
#include "backgammon-cli/commands.h"
#include "backgammon-cli/json_writer.h"
#include "rules/random.h"

namespace {

using Clock = std::chrono::steady_clock;

// getline yields no empty piece after a final comma, so "3,0," would pass as two parts without the
// extra test. Empty text gives no parts and fails on the count, before back() could be called on
// it.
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
  // On a terminal the progress line is rewritten in place with '\r' and has no line end, so one is
  // added if anything was shown.
  ~Progress() {
    if (shown_ && tty_) std::fputc('\n', stderr);
  }
  void update(int done) {
    const auto now = Clock::now();
    // Both waits must be over: three seconds since construction and one since the last report. A
    // fast run therefore prints no progress.
    if (now - start_ < std::chrono::seconds(3) || now - last_ < std::chrono::seconds(1)) return;
    last_ = now;
    shown_ = true;
    // Both formats take the same two numbers; when stderr is not a terminal, each report gets its
    // own line.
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

}  // namespace

int cmd_selfplay(int argc, char** argv) {
  const CliOptions options(argc, argv,
                           {{"levels", true}, {"games", true}, {"seed", true}, {"json", false}});
  int levels[2];
  parse_levels(options.require("levels"), levels);
  const int games = parse_int(options.require("games"), "--games", 1, 100000000);
  // The seed is set once for the whole run, so successive games continue one random sequence
  // instead of repeating the first game.
  if (const std::string* seed = options.get("seed")) {
    game_seed(static_cast<uint32_t>(parse_int(*seed, "--seed", 0, 999999999)));
  }

  int wins[2] = {0, 0};
  int calledOff = 0;
  const auto start = Clock::now();
  {
    // The enclosing block destroys the Progress before the messages below, so its closing newline
    // comes out ahead of them.
    Progress progress(games);
    for (int game = 0; game < games; ++game) {
      const int winner = play_selfplay_game(static_cast<uint8_t>(levels[0]), static_cast<uint8_t>(levels[1]));
      // A negative result means the game reached no winner; otherwise it is the index into wins, 0
      // for the first side and 1 for the second.
      if (winner < 0) {
        ++calledOff;
      } else {
        ++wins[winner];
      }
      progress.update(game + 1);
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (calledOff > 0) {
    std::fprintf(stderr, "backgammon-cli: %d games passed %d turns and were called off\n", calledOff,
                 kSelfPlayTurnLimit);
  }

  if (options.has("json")) {
    JsonWriter json;
    // Games called off count in "games" but in neither win total, so the wins can add up to less.
    json.begin_object().key("games").value(games).key("wins").begin_array();
    json.value(wins[0]).value(wins[1]).end_array().key("seconds").value(seconds).end_object();
    std::printf("%s\n", json.str().c_str());
    return 0;
  }
  std::printf("level %d (first side): %d wins\n", levels[0], wins[0]);
  std::printf("level %d (second side): %d wins\n", levels[1], wins[1]);
  // The guard avoids dividing by zero when the clock shows no elapsed time.
  std::printf("%d games in %.2f s, %.0f games/s\n", games, seconds, seconds > 0 ? games / seconds : 0.0);
  return 0;
}
