// backgammon-cli run as a player runs it: arguments in, text, JSON and exit status out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backgammon-cli/position_id.h"
#include "rules/random.h"
#include "tools/cli_run.h"

namespace {

// The arguments reach the shell unquoted, so a test can use quotes and $(printf ...) to build
// values with control characters.
CliRun run_cli(const std::string& args) { return run_cli_at(BG_CLI_PATH, args); }

// A final newline adds no empty entry and empty text gives no lines, so the size is the number of
// lines printed.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// 28 cells: 0 and 25 are the bars, 1 to 24 the points, 26 and 27 the trays. On a point the high
// hex digit is the colour and the low one the count, so 0x45 is five checkers of colour 0x40. Each
// colour adds up to 15.
const char kStartBoard[] = "0,0x22,0,0,0,0,0x45,0,0x43,0,0,0,0x25,0x45,0,0,0,0x23,0,0x25,0,0,0,0,0x42,0,0,0";

TEST(CliMoves, StartPositionThreeOne) {
  // The same position given three ways: as an ID, as cells, and by leaving it out, which means the
  // start.
  for (const std::string& position : {std::string("--position-id 4HPwATDgc/ABMA"), "--board " + std::string(kStartBoard), std::string()}) {
    const CliRun r = run_cli("moves " + position + " --dice 3,1");
    ASSERT_EQ(0, r.status) << position << ": " << r.err;
    const std::vector<std::string> plays = lines(r.out);
    EXPECT_EQ(16u, plays.size()) << position;
    // The first and last plays pin the order of the list, higher points first.
    EXPECT_EQ("24/23 24/21", plays.front());
    EXPECT_EQ("6/2", plays.back());
    EXPECT_NE(std::find(plays.begin(), plays.end(), "8/5 6/5"), plays.end());
  }
}

TEST(CliMoves, SecondSideAndDoubles) {
  const CliRun r = run_cli("moves --board " + std::string(kStartBoard) + " --side second --dice 6,6");
  ASSERT_EQ(0, r.status) << r.err;
  const std::vector<std::string> plays = lines(r.out);
  EXPECT_EQ(11u, plays.size());
  // A double gives four moves, and each (2) stands for two equal ones. The second side's checkers
  // leave cells 24 and 13.
  EXPECT_EQ("24/18(2) 13/7(2)", plays.front());
}

TEST(CliMoves, NothingToMove) {
  // First side on the bar facing a closed home board.
  const std::string board = "1,0,0x42,0x42,0x42,0x42,0x42,0x42,0,0,0,0,0x2E,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3";
  // From the bar a 4 enters on cell 4 and a 2 on cell 2. Both hold 0x42, two checkers of the other
  // side, so neither die can be played.
  CliRun r = run_cli("moves --board " + board + " --dice 4,2");
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_EQ("(no move)\n", r.out);
  r = run_cli("moves --board " + board + " --dice 4,2 --json");
  ASSERT_EQ(0, r.status) << r.err;
  const Json::Value json = json_of(r);
  // Having no move is still one result: an empty play with the board unchanged, where 66 is 0x42
  // and 46 is 0x2E, the first side's other 14 checkers.
  ASSERT_EQ(1u, json.size()) << r.out;
  EXPECT_EQ("", json[0]["play"].asString());
  EXPECT_EQ(66, json[0]["board"][2].asInt());
  EXPECT_EQ(46, json[0]["board"][12].asInt());
}

// Each result's Position ID is the result board with the opponent on roll.
TEST(CliMoves, JsonPositionIdsHaveTheOpponentOnRoll) {
  const CliRun r = run_cli("moves --position-id sGfwATDgc/ABMA --dice 6,4 --json");
  ASSERT_EQ(0, r.status) << r.err;
  const Json::Value json = json_of(r);
  int results = 0;
  for (const Json::Value& item : json) {
    ++results;
    int8_t board[kBoardCells];
    ASSERT_EQ(static_cast<unsigned>(kBoardCells), item["board"].size());
    for (int i = 0; i < kBoardCells; ++i) board[i] = static_cast<int8_t>(item["board"][i].asInt());
    int8_t decoded[kBoardCells];
    // The first side has just moved, so the ID is decoded with false for the first side being on
    // roll. An empty string from the decoder means success.
    ASSERT_EQ("", position_id_decode(item["position_id"].asString(), kBlack, kWhite, false, decoded));
    EXPECT_EQ(0, std::memcmp(board, decoded, kBoardCells)) << item["play"].asString();
  }
  // Text and JSON must list the same number of plays; the check after it keeps an almost empty
  // list from passing.
  EXPECT_EQ(lines(run_cli("moves --position-id sGfwATDgc/ABMA --dice 6,4").out).size(), static_cast<size_t>(results));
  EXPECT_GT(results, 5);
}

// A seed lists the rolls the game's dice stream deals from it, opening first.
TEST(CliDice, ASeedListsTheRollsTheGameDraws) {
  // The expected text comes from the same dice functions, run inside the test with the same seed.
  dice_seed(2026);
  std::string expected;
  for (int i = 0; i < 50; ++i) {
    // Declarators in one declaration are evaluated left to right, so a is the earlier draw. As two
    // arguments of one call their order would not be fixed.
    const int a = dice_die(), b = dice_die();
    expected += std::to_string(a) + " " + std::to_string(b) + "\n";
  }
  CliRun r = run_cli("dice --seed 2026 --count 50");
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_EQ(expected, r.out);
  r = run_cli("dice --seed 2026 --count 2 --json");
  ASSERT_EQ(0, r.status) << r.err;
  const Json::Value rolls = json_of(r);
  ASSERT_EQ(2u, rolls.size());
  // A roll takes four characters, such as "3 1" and its newline, so the first eight are the first
  // two rolls.
  EXPECT_EQ(expected.substr(0, 8), rolls[0][0].asString() + " " + rolls[0][1].asString() + "\n" +
                                       rolls[1][0].asString() + " " + rolls[1][1].asString() + "\n");
}

TEST(CliExport, ATraceWithoutAFinishedGameSaysSo) {
  const std::string trace = ::testing::TempDir() + "bg_cli_unfinished.txt";
  // A seed, an opening roll and one move, with nothing that ends the game.
  std::ofstream(trace) << "0 seed 5\n1 opening 3 1\n2 move 17 20\n";
  const CliRun r = run_cli("export --trace " + trace);
  // Status 1 means the trace was read but had nothing to export; status 2 is kept for bad input.
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("", r.out);
  EXPECT_NE(std::string::npos, r.err.find("no finished game")) << r.err;
}

TEST(CliErrors, BadInputIsOneLineAndStatusTwo) {
  const std::string start = kStartBoard;
  // Cell 1 holds 0x23 instead of 0x22, which makes 3+5+3+5 = 16 checkers for that colour.
  const std::string sixteen = "0,0x23,0,0,0,0,0x45,0,0x43,0,0,0,0x25,0x45,0,0,0,0x23,0,0x25,0,0,0,0,0x42,0,0,0";
  // Cell 6 holds 0x65, which has the bits of both colours, 0x20 and 0x40, on one point.
  const std::string mixed = "0,0x22,0,0,0,0,0x65,0,0x43,0,0,0,0x25,0x45,0,0,0,0x23,0,0x25,0,0,0,0,0x42,0,0,0";
  // Each case breaks one rule and leaves the rest of the command usable where it can. The first
  // six characters of the start board are "0,0x22", so substr(6) lets a case put 0x21 there and
  // leave 14 checkers. The seed 4294967296 is one more than 32 bits can hold.
  const std::pair<const char*, std::string> cases[] = {
      {"no subcommand", ""},
      {"unknown subcommand", "hint --dice 3,1"},
      {"27 cells", "moves --dice 3,1 --board 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
      {"not a number", "moves --dice 3,1 --board x,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
      {"sixteen checkers", "moves --dice 3,1 --board " + sixteen},
      {"mixed point", "moves --dice 3,1 --board " + mixed},
      {"die of 7", "moves --dice 7,1"},
      {"die of 0", "moves --dice 0,1"},
      {"three dice", "moves --dice 1,2,3"},
      {"no dice", "moves"},
      {"bad position id", "moves --dice 3,1 --position-id 4HPwATDgc/ABM!"},
      {"board and position id", "moves --dice 3,1 --board " + start + " --position-id 4HPwATDgc/ABMA"},
      {"bad side", "moves --dice 3,1 --side left"},
      {"bad colour", "moves --dice 3,1 --me 0x10"},
      {"same colours", "moves --dice 3,1 --me 0x40 --you 0x40"},
      {"unknown option", "moves --dice 3,1 --fast"},
      {"missing value", "moves --dice"},
      {"empty board", "moves --dice 3,1 --board 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
      {"fourteen checkers", "moves --dice 3,1 --board 0,0x21" + start.substr(6)},
      {"both borne off", "moves --dice 3,1 --board 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,15,15"},
      {"position id of an empty board", "moves --dice 3,1 --position-id AAAAAAAAAAAAAA"},
      {"repeated option", "moves --dice 3,1 --dice 4,2"},
      {"repeated flag", "moves --dice 3,1 --json --json"},
      {"option as a value", "moves --position-id --json --dice 3,1"},
      {"option as an inline value", "selfplay --games 1 --levels=--json"},
      {"flag with a value", "moves --dice 3,1 --json=yes"},
      {"newline in a position id", "moves --dice 3,1 --position-id \"$(printf '4HPw\\nATDgc/ABMA')\""},
      {"escape in a value", "moves --dice \"$(printf '\\033[2J')\""},
      {"seed out of range", "ai --level 1 --dice 3,1 --seed 4294967296"},
      {"dice without a seed", "dice --count 3"},
      {"dice without a count", "dice --seed 3"},
      {"no rolls", "dice --seed 3 --count 0"},
      {"export without a trace", "export"},
      {"export of a missing trace", "export --trace /nonexistent/trace.txt"},
      {"export into a missing folder", "export --trace /dev/null --out /nonexistent/folder"},
  };
  for (const auto& [name, args] : cases) {
    const CliRun r = run_cli(args);
    EXPECT_EQ(2, r.status) << name;
    EXPECT_EQ("", r.out) << name;
    // This holds even for the values with a newline or an escape in them, since the message prints
    // control characters in escaped form.
    EXPECT_EQ(1u, lines(r.err).size()) << name << ": " << r.err;
  }
}

}  // namespace

TEST(CliErrors, MessagesSayWhatIsWrongOnOneLine) {
  // The expected text is a fragment that may stand anywhere in the message. Control characters
  // show as \x and two hex digits: printf's octal \033 comes back as \x1b and a newline as \x0a.
  const std::pair<const char*, const char*> cases[] = {
      {"ai --level 1 --dice 3,1 --seed 4294967296", "--seed: 4294967296 is out of range 0-4294967295"},
      {"ai --level 7 --dice 3,1", "--level: 7 is out of range 0-3"},
      {"ai --level 1x --dice 3,1", "--level: '1x' is not a number"},
      {"moves --dice 3,1 --dice 4,2", "--dice: given more than once"},
      {"moves --dice \"$(printf '3,\\033[2J')\"", "\\x1b[2J' is not a number"},
      {"moves --dice 3,1 --position-id \"$(printf 'AAAA\\nAAAA')\"", "AAAA\\x0aAAAA"},
      {"selfplay --games 1 --levels=--json", "--levels: expected a value, got the option '--json'"},
      {"moves --dice 3,1 --board 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,15,15", "both sides have borne off"},
  };
  for (const auto& [args, expected] : cases) {
    const CliRun r = run_cli(args);
    EXPECT_EQ(2, r.status) << args;
    EXPECT_EQ(1u, lines(r.err).size()) << args << ": " << r.err;
    EXPECT_NE(std::string::npos, r.err.find(expected)) << args << ": " << r.err;
  }
}

// The game's whole seed range, and numbers written in hex with leading zeros.
TEST(CliNumbers, TheGamesRangeAndHex) {
  // The highest seed accepted; the error tables above refuse the number one above it.
  EXPECT_EQ(0, run_cli("ai --level 1 --dice 3,1 --seed 4294967295").status);
  EXPECT_EQ(0, run_cli("selfplay --levels 1,1 --games 1 --seed 1000000000").status);
  // Leading zeros must not change a value: 0x0000000003 is a 3 and 0x0000000022 is the usual cell
  // 1. This is therefore the start position with 3-1, and the 16 plays are the same as there.
  const CliRun hex = run_cli("moves --dice 0x0000000003,1 --board 0,0x0000000022" + std::string(kStartBoard).substr(6));
  EXPECT_EQ(0, hex.status) << hex.err;
  EXPECT_EQ(16u, lines(hex.out).size());
}
