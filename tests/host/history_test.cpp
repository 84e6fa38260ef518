// Finished games as analysis programs read them: demo games of the built game are
// exported from their traces, imported into GNU Backgammon, and what it reads
// back (every play, the final position) must be the game the trace recorded. The
// game's own history file is the same text, and the trace's seed deals its rolls.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "backgammon-cli/position_id.h"
#include "record/trace_games.h"
#include "rules/rules.h"
#include "spawn.h"

namespace {

constexpr const char* kGnubg = "/usr/games/gnubg";
using Board = std::vector<int8_t>;

// Plays as a match file lists them: the side (by column), and each checker's hops.
struct Play {
  bool firstSide;
  std::vector<std::string> hops;  // "24/18", "bar/22*", "6/off"
};

std::vector<Play> parsePlays(const std::string& text) {
  std::vector<Play> plays;
  std::istringstream lines(text);
  const std::regex numbered(R"(^\s*\d+\).*)"), roll(R"(^[1-6][1-6]:$)");
  for (std::string line; std::getline(lines, line);) {
    if (!std::regex_match(line, numbered)) continue;
    size_t at = line.find(')') + 1;
    while (at < line.size()) {
      const size_t start = line.find_first_not_of(' ', at);
      if (start == std::string::npos) break;
      const size_t end = std::min(line.find(' ', start), line.size());
      const std::string token = line.substr(start, end - start);
      if (std::regex_match(token, roll)) plays.push_back({start < 20, {}});
      else if (!plays.empty()) plays.back().hops.push_back(token);
      at = end;
    }
  }
  return plays;
}

// One hop on the game's cells; false when it does not fit the board.
bool applyHop(Board& b, const std::string& hop, bool firstSide, uint8_t mine, uint8_t theirs) {
  const size_t slash = hop.find('/');
  if (slash == std::string::npos) return false;
  std::string from = hop.substr(0, slash), to = hop.substr(slash + 1);
  while (!to.empty() && (to.back() == '*')) to.pop_back();
  // The bar may read "bar" or 25, off "off" or 0.
  auto cell = [&](const std::string& p) {
    const int point = p == "bar" ? 25 : p == "off" ? 0 : std::stoi(p);
    if (point == 25) return firstSide ? kMeBar : kYouBar;
    if (point == 0) return firstSide ? kMeTray : kYouTray;
    return firstSide ? 25 - point : point;
  };
  const int f = cell(from), t = cell(to);
  if (f == kMeBar || f == kYouBar) {
    if (b[f] == 0) return false;
    --b[f];
  } else {
    if (!(b[f] & mine) || (b[f] & 0x0F) == 0) return false;
    b[f] = (b[f] & 0x0F) == 1 ? 0 : b[f] - 1;
  }
  if (t == kMeTray || t == kYouTray) {
    ++b[t];
    return true;
  }
  if (b[t] & theirs) {
    if ((b[t] & 0x0F) != 1) return false;
    ++b[firstSide ? kYouBar : kMeBar];
    b[t] = 0;
  }
  b[t] = b[t] ? b[t] + 1 : static_cast<int8_t>(mine | 1);
  return true;
}

std::vector<std::string> traceDetails(const std::string& trace, const std::string& kind) {
  std::vector<std::string> out;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    const size_t k = line.find(' ');
    if (k != std::string::npos && line.compare(k + 1, kind.size() + 1, kind + " ") == 0)
      out.push_back(line.substr(k + kind.size() + 2));
  }
  return out;
}

Board boardOf(const std::string& turnDetail) {  // "SIDE STEP c0,...,c27 DICE"
  std::istringstream in(turnDetail);
  std::string side, step, cells;
  in >> side >> step >> cells;
  Board b;
  std::stringstream list(cells);
  for (std::string c; std::getline(list, c, ',');) b.push_back(static_cast<int8_t>(std::stoi(c)));
  return b;
}

std::vector<int> flatRolls(const std::string& text) {
  std::vector<int> dice;
  std::istringstream in(text);
  for (int d; in >> d;) dice.push_back(d);
  return dice;
}

struct DemoGame {
  const char* match;
  const char* level;
  const char* seed;
};

TEST(History, GnuBackgammonReadsEveryFinishedGameAsPlayed) {
  if (!std::filesystem::exists(kGnubg)) GTEST_SKIP() << "GNU Backgammon is not installed (scripts/install-deps)";
  const std::string dir = test_spawn::outDir("host-history");
  const DemoGame games[] = {{"computer", "1", "11"}, {"computer", "3", "12"}, {"computer", "4", "13"},
                            {"two", "1", "14"},      {"two", "1", "15"}};
  for (const DemoGame& g : games) {
    SCOPED_TRACE(std::string(g.match) + " seed " + g.seed);
    const std::string run = dir + "/" + g.match + "-" + g.seed;
    std::filesystem::remove_all(run);
    std::filesystem::create_directories(run + "/export");
    const std::string tracePath = run + "/trace.txt";
    ASSERT_EQ(0, test_spawn::wait(test_spawn::start(BG_HOST_BINARY,
                                                    {"--demo", "2", "--match", g.match, "--level", g.level, "--seed",
                                                     g.seed, "--fast", "--trace", tracePath},
                                                    test_spawn::gameEnv(run), run + "/stderr.txt")))
        << bg::test::readBytes(run + "/stderr.txt");
    const std::string trace = bg::test::readBytes(tracePath);

    // The export is the game's own history file.
    ASSERT_EQ(0, test_spawn::wait(test_spawn::start(BG_CLI_PATH, {"export", "--trace", tracePath, "--out", run + "/export"},
                                                    {}, run + "/cli-stderr.txt", "", run + "/cli-out.txt")))
        << bg::test::readBytes(run + "/cli-stderr.txt");
    const std::vector<std::string> history = traceDetails(trace, "history");
    ASSERT_EQ(1u, history.size());
    std::string exported = bg::test::readBytes(run + "/cli-out.txt");
    exported.pop_back();
    const std::string matchFile = bg::test::readBytes(exported);
    EXPECT_EQ(bg::test::readBytes(history[0]), matchFile);

    // GNU Backgammon imports it, shows the final position and writes it out again.
    const std::string commands = run + "/gnubg.txt", reread = run + "/gnubg.mat";
    std::ofstream(commands) << "set display off\nimport mat " << exported << "\nshow board\nexport match mat " << reread
                            << "\n";
    const int rc = test_spawn::wait(test_spawn::start(kGnubg, {"-t", "-q", "-r"}, {"HOME=" + run, "PATH=/usr/bin:/bin"},
                                                      run + "/gnubg-stderr.txt", commands, run + "/gnubg-out.txt"));
    ASSERT_EQ(0, rc) << bg::test::readBytes(run + "/gnubg-stderr.txt");
    const std::vector<Play> plays = parsePlays(bg::test::readBytes(reread));

    // Every play it read leads to the next turn start the game traced, the last one to the end.
    const std::vector<std::string> turns = traceDetails(trace, "turn");
    const auto traced = bg::record::tracedGames(trace);
    ASSERT_EQ(1u, traced.size());
    ASSERT_EQ(turns.size(), plays.size()) << bg::test::readBytes(reread);
    Board board = boardOf(turns[0]);
    const uint8_t first = static_cast<uint8_t>(board[1] & 0x60), second = static_cast<uint8_t>(board[24] & 0x60);
    for (size_t i = 0; i < plays.size(); ++i) {
      for (const std::string& hop : plays[i].hops)
        ASSERT_TRUE(applyHop(board, hop, plays[i].firstSide, plays[i].firstSide ? first : second,
                             plays[i].firstSide ? second : first))
            << "play " << i + 1 << " hop " << hop;
      if (i + 1 < turns.size()) {
        ASSERT_EQ(boardOf(turns[i + 1]), board) << "after play " << i + 1;
      }
    }
    // The replay codes the first side 0x20 whatever colour it played.
    Board final(traced[0].finalBoard, traced[0].finalBoard + kBoardCells);
    for (int c = 1; c <= 24; ++c)
      if (final[c]) final[c] = static_cast<int8_t>((final[c] & 0x0F) | (final[c] & 0x20 ? first : second));
    EXPECT_EQ(final, board);

    const std::string out = bg::test::readBytes(run + "/gnubg-out.txt");
    const size_t id = out.rfind("Position ID: ");
    ASSERT_NE(std::string::npos, id) << out;
    const bool firstOnRoll = traced[0].record.winner == 2;  // the loser is left on roll
    EXPECT_EQ(position_id_encode(traced[0].finalBoard, 0x20, 0x40, firstOnRoll), out.substr(id + 13, 14));

    // The seed deals the rolls the game traced, its opening's first.
    std::string rolls;
    for (const std::string& r : traceDetails(trace, "roll")) rolls += r + " ";
    const std::vector<int> dealt = flatRolls(rolls);
    const std::vector<std::string> seed = traceDetails(trace, "seed");
    ASSERT_EQ(1u, seed.size());
    const std::string count = std::to_string((dealt.size() + 1) / 2);
    ASSERT_EQ(0, test_spawn::wait(test_spawn::start(BG_CLI_PATH, {"dice", "--seed", seed[0], "--count", count}, {},
                                                    run + "/cli-stderr.txt", "", run + "/dice.txt")));
    std::vector<int> listed = flatRolls(bg::test::readBytes(run + "/dice.txt"));
    listed.resize(dealt.size());
    EXPECT_EQ(dealt, listed);
  }
}

}  // namespace
