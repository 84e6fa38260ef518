// backgammon-cli ai and selfplay, run as a player runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "ai/ai.h"
#include "rules/random.h"
#include "rules/rules.h"
#include "tools/cli_run.h"

namespace {

CliRun cli(const std::string& args) { return run_cli_at(BG_CLI, args); }

TEST(AiCli, JsonHoldsTheSeededChoiceTheBoardAfterItAndItsValue) {
  const CliRun run = cli("ai --level 3 --dice 6,4 --seed 17 --json");
  ASSERT_EQ(run.status, 0) << run.err;
  // The same computation in process: start position, second side to move.
  B_Init_ready(kBlack, kWhite);
  B_Set_first(kWhite);
  B_Set_dice(6, 4, 0, 0);
  game_seed(17);
  // B_Play_ai leaves the board as it found it, so the loop below can still play the chosen moves
  // from the start position.
  B_Play_ai(3);
  int8_t moves[8];
  const int count = B_Find_AI_Move(moves);
  std::string expected = "{\"moves\":[";
  for (int i = 0; i < count; ++i) {
    expected += (i ? ",[" : "[") + std::to_string(moves[2 * i]) + "," + std::to_string(moves[2 * i + 1]) + "]";
    // Pairs are source then die, and the second side moves downwards: 24 with a 6 lands on 18.
    // Playing the moves here also brings g_cBoard to the position that the board and value checks
    // below read.
    B_Set_move(moves[2 * i], moves[2 * i] - moves[2 * i + 1]);
  }
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // check that leaves the notation after "play" open.
  EXPECT_EQ(run.out.rfind(expected + "],\"play\":\"", 0), 0u) << run.out;
  std::string board = "\"board\":[";
  for (int cell = 0; cell < kBoardCells; ++cell) board += (cell ? "," : "") + std::to_string(g_cBoard[cell]);
  EXPECT_NE(run.out.find(board + "],\"value\":" + std::to_string(evalute()) + "}"), std::string::npos) << run.out;
}

TEST(AiCli, TextIsTheNotationAndLevelZeroHasNoValue) {
  // Second side on the bar against a closed 19/20: nothing can move.
  const std::string blocked =
      "--board 0,0,0,0,0,0,0x45,0,0x43,0,0,0,0,0x45,0,0,0,0,0x25,0x23,0x22,0,0,0,0,2,5,0";
  // From the bar at 25 a 5 enters on 20 and a 6 on 19, which hold two and three first-side
  // checkers.
  EXPECT_EQ(cli("ai --level 2 " + blocked + " --dice 5,6").out, "(no move)\n");
  const CliRun randomPlay = cli("ai --level 0 --dice 3,3 --seed 2 --json");
  ASSERT_EQ(randomPlay.status, 0) << randomPlay.err;
  EXPECT_EQ(randomPlay.out.find("\"value\""), std::string::npos);
  EXPECT_EQ(std::count(randomPlay.out.begin(), randomPlay.out.end(), '['), 1 + 4 + 1);  // moves, 4 pairs, board
}

TEST(AiCli, SelfplayCountsEveryGame) {
  const CliRun run = cli("selfplay --levels 3,0 --games 20 --seed 5 --json");
  ASSERT_EQ(run.status, 0) << run.err;
  int games = 0, a = -1, b = -1;
  double seconds = -1;
  ASSERT_EQ(std::sscanf(run.out.c_str(), "{\"games\":%d,\"wins\":[%d,%d],\"seconds\":%lf}", &games, &a, &b, &seconds), 4)
      << run.out;
  EXPECT_EQ(games, 20);
  // Each game must be credited to one side; a game without a winner would leave the sum short.
  EXPECT_EQ(a + b, 20);
  EXPECT_GE(seconds, 0.0);
  // With 20 games the first 30 characters end inside the word "seconds", so both win counts are
  // compared but the run time, which may differ between runs, is not.
  EXPECT_EQ(cli("selfplay --levels 3,0 --games 20 --seed 5 --json").out.substr(0, 30), run.out.substr(0, 30));
}

TEST(AiCli, BadInputGetsOneLineAndStatusTwo) {
  const char* bad[] = {
      "ai --dice 3,1",                         // no level
      "ai --level 4 --dice 3,1",               // level out of range
      "ai --level 1 --dice 0,1",               // die out of range
      "ai --level 1 --dice 3",                 // one die
      "ai --level 1 --dice 3,1 --side first",  // ai always moves the second side
      "ai --level 1 --dice 3,1 --seed x",
      "ai --level 1 --dice 3,1 --board 1,2,3",
      "selfplay --levels 3 --games 2",
      "selfplay --levels 3,9 --games 2",
      "selfplay --levels 3,3,3 --games 2",
      "selfplay --levels 3,3",
      "selfplay --levels 3,3 --games -1",
      "selfplay --levels 3,3 --games 2 --json=yes",
  };
  for (const char* args : bad) {
    const CliRun run = cli(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_TRUE(run.out.empty()) << args;
    // Counting newlines catches both a silent failure and a message that runs over several lines.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
  }
}

}  // namespace
