// A demo match killed (SIGKILL, by pid) at a random moment and launched again:
// the relaunch carries on exactly the turn start the killed run last traced, a
// legal position, and plays the game to its end.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "record/saved_match.h"
#include "rules/board_check.h"
#include "rules/random.h"
#include "rules/rules.h"
#include "spawn.h"

namespace {

// The detail of the last line of `kind`, "" when there is none.
std::string lastDetail(const std::string& trace, const std::string& kind) {
  std::string found;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    const size_t k = line.find(' ');
    if (k != std::string::npos && line.compare(k + 1, kind.size() + 1, kind + " ") == 0)
      found = line.substr(k + kind.size() + 2);
  }
  return found;
}

bool has(const std::string& trace, const std::string& part) { return trace.find(part) != std::string::npos; }

// Waits until the trace at `path` shows the game begun and `turns` turn starts, or its end;
// false after 30 s.
bool waitForTurns(const std::string& path, int turns) {
  for (int i = 0; i < 30000; ++i) {
    const std::string trace = bg::test::readBytes(path);
    int seen = 0;
    for (size_t at = trace.find(" turn "); at != std::string::npos; at = trace.find(" turn ", at + 1)) ++seen;
    if ((has(trace, " seed ") && seen >= turns) || has(trace, " result ")) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// A turn start as the trace writes it: "SIDE STEP c0,...,c27 D0,D1,D2,D3".
struct TurnStart {
  int side = 0, step = 0;
  int8_t board[kBoardCells] = {};
  int8_t dice[4] = {};

  static TurnStart parse(const std::string& detail) {
    TurnStart t;
    std::istringstream in(detail);
    std::string cells, dice;
    in >> t.side >> t.step >> cells >> dice;
    std::replace(cells.begin(), cells.end(), ',', ' ');
    std::replace(dice.begin(), dice.end(), ',', ' ');
    std::istringstream c(cells), d(dice);
    for (int8_t& v : t.board) {
      int x = 0;
      c >> x;
      v = static_cast<int8_t>(x);
    }
    for (int8_t& v : t.dice) {
      int x = 0;
      d >> x;
      v = static_cast<int8_t>(x);
    }
    return t;
  }
  std::string text() const {
    std::string out = std::to_string(side) + " " + std::to_string(step) + " ";
    for (int i = 0; i < kBoardCells; ++i) out += (i ? "," : "") + std::to_string(board[i]);
    out += " ";
    for (int i = 0; i < 4; ++i) out += (i ? "," : "") + std::to_string(dice[i]);
    return out;
  }
};

std::vector<std::pair<std::string, std::string>> traceLines(const std::string& trace) {
  std::vector<std::pair<std::string, std::string>> out;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    std::string tick, kind, detail;
    in >> tick >> kind;
    std::getline(in >> std::ws, detail);
    out.emplace_back(kind, detail);
  }
  return out;
}

// The turn start a killed run may have saved without living to trace it: the last traced
// one (or the opening's, when none was traced) with the moves traced after it played.
std::string untracedNextTurnStart(const std::string& trace, uint8_t me, uint8_t you) {
  const auto lines = traceLines(trace);
  size_t from = 0;
  TurnStart t;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].first == "turn") from = i, t = TurnStart::parse(lines[i].second);
  B_Init_ready(me, you);
  if (t.side == 0) {  // only the opening: its dice begin the first turn
    for (const auto& [kind, detail] : lines) {
      if (kind != "opening") continue;
      int a = 0, b = 0;
      std::istringstream(detail) >> a >> b;
      t.side = a > b ? 1 : 2;
      t.step = 3;
      B_Get_Board(t.board);
      t.dice[0] = static_cast<int8_t>(a);
      t.dice[1] = static_cast<int8_t>(b);
      return t.text();
    }
    return "";
  }
  B_Set_Board(t.board);
  B_Set_first(t.side == 1 ? me : you);
  B_Set_dice(t.dice[0], t.dice[1], t.dice[2], t.dice[3]);
  for (size_t i = from + 1; i < lines.size(); ++i) {
    const auto& [kind, detail] = lines[i];
    std::istringstream in(detail);
    int a = 0, b = 0;
    in >> a >> b;
    if (kind == "roll" && b != 0)
      B_Set_dice(static_cast<int8_t>(a), static_cast<int8_t>(b), static_cast<int8_t>(a == b ? a : 0),
                 static_cast<int8_t>(a == b ? b : 0));
    if (kind == "move") B_Set_move(static_cast<int8_t>(a), b);
    if (kind == "undo") B_Set_move_undo();
  }
  TurnStart next;
  next.side = 3 - t.side;
  next.step = 1;
  B_Get_Board(next.board);
  return next.text();
}

bool legalPosition(const TurnStart& t, uint8_t me, uint8_t you) {
  return board_error(t.board, me, you) == nullptr && checkers_of(t.board, true, me) == 15 &&
         checkers_of(t.board, false, you) == 15;
}

TEST(Resume, KilledDemoMatchesCarryOnFromTheirLastTurnStart) {
  const std::string dir = test_spawn::outDir("host-resume");
  std::mt19937 pick(20261231);
  // One whole match first, to check the helper below on.
  const std::string whole = dir + "/whole";
  std::filesystem::remove_all(whole);
  std::filesystem::create_directories(whole);
  ASSERT_EQ(0, test_spawn::wait(test_spawn::start(BG_HOST_BINARY,
                                                  {"--demo", "2", "--match", "computer", "--seed", "99", "--fast",
                                                   "--trace", whole + "/trace.txt"},
                                                  test_spawn::gameEnv(whole), whole + "/stderr.txt")));
  // A kill comes a random number of turn starts into the match, and a random moment after
  // it: counted in turns, not in time, so a loaded machine still kills mid-game.
  std::uniform_int_distribution<int> turnsIn(0, 30), msLater(0, 25);

  // The helper that reads a turn start the trace did not live to show, checked on the
  // whole match: each turn start follows from the trace before it.
  const std::string wholeTrace = bg::test::readBytes(whole + "/trace.txt");
  size_t checked = 0;
  for (size_t at = wholeTrace.find(" turn "); at != std::string::npos; at = wholeTrace.find(" turn ", at + 1)) {
    const size_t lineStart = wholeTrace.rfind('\n', at) + 1;
    const size_t lineEnd = wholeTrace.find('\n', at);
    const std::string before = wholeTrace.substr(0, lineStart);
    ASSERT_EQ(wholeTrace.substr(at + 6, lineEnd - at - 6), untracedNextTurnStart(before, 0x20, 0x40));
    ++checked;
  }
  ASSERT_GT(checked, 20u);
  int resumed = 0;
  const int seeds = 10;
  for (int seed = 1; seed <= seeds; ++seed) {
    const std::string run = dir + "/seed-" + std::to_string(seed);
    std::filesystem::remove_all(run);
    std::filesystem::create_directories(run);
    SCOPED_TRACE(run);
    const char* match = seed % 3 == 0 ? "two" : "computer";
    auto args = [&](const std::string& trace) {
      return std::vector<std::string>{"--demo", "2", "--match", match, "--seed", std::to_string(seed), "--fast",
                                      "--trace", trace};
    };
    const pid_t pid = test_spawn::start(BG_HOST_BINARY, args(run + "/killed.txt"), test_spawn::gameEnv(run),
                                        run + "/stderr.txt");
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(waitForTurns(run + "/killed.txt", turnsIn(pick)));
    std::this_thread::sleep_for(std::chrono::milliseconds(msLater(pick)));
    kill(pid, SIGKILL);
    test_spawn::wait(pid);
    const std::string killed = bg::test::readBytes(run + "/killed.txt");

    ASSERT_EQ(0, test_spawn::wait(test_spawn::start(BG_HOST_BINARY, args(run + "/relaunch.txt"), test_spawn::gameEnv(run),
                                                    run + "/stderr2.txt")))
        << bg::test::readBytes(run + "/stderr2.txt");
    const std::string relaunch = bg::test::readBytes(run + "/relaunch.txt");
    const std::string lastTurn = lastDetail(killed, "turn");
    const std::string resume = lastDetail(relaunch, "resume");
    if (resume.empty()) {
      // Nothing to carry on: killed before the first turn start, or after the game had ended.
      EXPECT_TRUE(lastTurn.empty() || has(killed, " state endGame ")) << "last turn start: " << lastTurn;
    } else {
      ++resumed;
      // The first side's colour from the position the killed run began with (0x20 unless --colour).
      uint8_t first = 0x20;
      for (const auto& [kind, detail] : traceLines(killed)) {
        if (kind != "turn") continue;
        first = static_cast<uint8_t>(TurnStart::parse(detail).board[1] & 0x60);
        break;
      }
      const uint8_t second = first == 0x20 ? 0x40 : 0x20;
      // The file is renamed into place before its turn start is traced: a kill between the two
      // leaves the next turn start saved, which the trace's moves since the last one lead to.
      if (resume != lastTurn) {
        EXPECT_EQ(untracedNextTurnStart(killed, first, second), resume) << "last traced: " << lastTurn;
      }
      EXPECT_TRUE(legalPosition(TurnStart::parse(resume), first, second)) << resume;
    }
    // Either way the match the relaunch runs is played to its end, and nothing is left to resume.
    EXPECT_TRUE(has(relaunch, " result ")) << "the relaunched match did not end";
    EXPECT_FALSE(std::filesystem::exists(run + "/data/backgammon/match_state.txt"));
  }
  // The kills must mostly land mid-game, or this test tests nothing.
  EXPECT_GE(resumed, seeds / 2);
}

}  // namespace

namespace {

// A saved game that is not ours, or torn, is put aside at launch and a new match starts.
TEST(Resume, ForeignOrTornSavedGamesAreRefusedAtLaunch) {
  const std::string dir = test_spawn::outDir("host-resume-refused");
  const std::string script = dir + "/quit.txt";
  std::ofstream(script) << "wait 5\nquit\n";
  // A whole saved game at the start of player 1's turn, to tear.
  bg::record::SavedMatch saved;
  B_Init_ready(0x20, 0x40);
  B_Get_Board(saved.board);
  saved.current = 0x20;
  saved.level = 1;
  dice_seed(7);
  saved.diceState = dice_state();
  const std::string whole = bg::record::savedMatchText(saved);
  const struct {
    std::string content;
    bool resumes;
  } cases[] = {
      {whole, true},
      {whole.substr(0, whole.size() - 30), false},
      {whole.substr(0, whole.size() / 2), false},
      {std::string("\x89PNG\r\n\x1a\n"), false},
      {std::string(70000, 'x'), false},
  };
  for (const auto& [content, resumes] : cases) {
    std::filesystem::remove_all(dir + "/data");
    std::filesystem::create_directories(dir + "/data/backgammon");
    std::ofstream(dir + "/data/backgammon/match_state.txt", std::ios::binary) << content;
    ASSERT_EQ(0, test_spawn::wait(test_spawn::start(
                     BG_HOST_BINARY, {"--match", "computer", "--script", script, "--fast", "--trace", dir + "/trace.txt"},
                     test_spawn::gameEnv(dir), dir + "/stderr.txt")))
        << bg::test::readBytes(dir + "/stderr.txt");
    const std::string trace = bg::test::readBytes(dir + "/trace.txt");
    EXPECT_TRUE(has(trace, " scene match"));
    EXPECT_EQ(resumes, has(trace, " resume 1 1 "));
    EXPECT_EQ(!resumes, has(trace, " saved refused"));
    EXPECT_EQ(!resumes, std::filesystem::exists(dir + "/data/backgammon/match_state.txt.damaged"));
  }
}

}  // namespace
