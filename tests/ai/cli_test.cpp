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
  // Equal-valued turns are settled by draws from the generator, so the seed must match the
  // command's 17 and be set before B_Play_ai draws.
  game_seed(17);
  B_Play_ai(3);
  int8_t moves[8];
  const int count = B_Find_AI_Move(moves);
  const Json::Value json = json_of(run);
  // A count mismatch stops the test here, before the loop indexes the JSON by the in-process
  // count.
  ASSERT_EQ(static_cast<unsigned>(count), json["moves"].size()) << run.out;
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(moves[2 * i], json["moves"][i][0].asInt());
    EXPECT_EQ(moves[2 * i + 1], json["moves"][i][1].asInt());
    // Each pair is a source and a die, and the second side moves towards lower cells, so a 6 from
    // 24 lands on 18. Playing the moves here brings g_cBoard to the final position that the board
    // and value checks below compare against.
    B_Set_move(moves[2 * i], moves[2 * i] - moves[2 * i + 1]);
  }
  EXPECT_TRUE(json["play"].isString());
  ASSERT_EQ(static_cast<unsigned>(kBoardCells), json["board"].size());
  for (int cell = 0; cell < kBoardCells; ++cell) EXPECT_EQ(g_cBoard[cell], json["board"][cell].asInt()) << cell;
  EXPECT_EQ(evalute(), json["value"].asInt());
}

TEST(AiCli, TextIsTheNotationAndLevelZeroHasNoValue) {
  // Second side on the bar against a closed 19/20: nothing can move.
  const std::string blocked =
      "--board 0,0,0,0,0,0,0x45,0,0x43,0,0,0,0,0x45,0,0,0,0,0x25,0x23,0x22,0,0,0,0,2,5,0";
  // Entering from cell 25, a 5 lands on 20 and a 6 on 19, held by two and three first-side
  // checkers. Having no move is a normal result with its own text, not an error.
  EXPECT_EQ(cli("ai --level 2 " + blocked + " --dice 5,6").out, "(no move)\n");
  const CliRun randomPlay = cli("ai --level 0 --dice 3,3 --seed 2 --json");
  ASSERT_EQ(randomPlay.status, 0) << randomPlay.err;
  const Json::Value random = json_of(randomPlay);
  EXPECT_FALSE(random.isMember("value"));
  // A double is played as four separate moves, so 3,3 gives four entries when none is blocked.
  EXPECT_EQ(random["moves"].size(), 4u);
}

TEST(AiCli, SelfplayCountsEveryGame) {
  const CliRun run = cli("selfplay --levels 3,0 --games 20 --seed 5 --json");
  ASSERT_EQ(run.status, 0) << run.err;
  const Json::Value json = json_of(run);
  EXPECT_EQ(json["games"].asInt(), 20);
  // The two win counts must add up to the games played, so a game without a winner would show up
  // here.
  EXPECT_EQ(json["wins"][0].asInt() + json["wins"][1].asInt(), 20);
  EXPECT_GE(json["seconds"].asDouble(), 0.0);
  // Only the wins are compared between the two runs, because the elapsed seconds may differ even
  // with the same seed.
  EXPECT_EQ(json_of(cli("selfplay --levels 3,0 --games 20 --seed 5 --json"))["wins"], json["wins"]);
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
    // These checks don't stop the loop, so one run reports every bad command line, each named by
    // its arguments.
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_TRUE(run.out.empty()) << args;
    // Exactly one newline means a single-line message, with no usage text after it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
  }
}

}  // namespace
