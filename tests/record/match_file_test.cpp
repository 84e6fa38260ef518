#include <gtest/gtest.h>

#include "record/dice_stats.h"
#include "record/match_file.h"

namespace {

using bg::record::GameRecord;

// The second side opens: the first line's left column stays empty; a roll that could not
// be played keeps its dice and nothing after them; the winner's line sits under their column.
TEST(MatchFile, SecondSideOpensAndWinsInTheRightColumn) {
  GameRecord game;
  game.firstName = "Player1";
  game.secondName = "Computer";
  game.beginTurn(false, 3, 1);
  game.addStep(8, 5, false);
  game.addStep(6, 5, false);
  game.beginTurn(true, 6, 4);
  game.addStep(1, 7, false);
  game.addStep(7, 11, false);
  game.beginTurn(false, 5, 5);
  game.addStep(13, 8, false);
  game.addStep(13, 8, false);
  game.addStep(6, 1, true);
  game.addStep(6, 1, false);
  game.beginTurn(true, 6, 2);
  game.winner = 2;
  EXPECT_EQ(
      " 1 point match\n"
      "\n"
      " Game 1\n"
      " Player1 : 0                     Computer : 0\n"
      "  1)                             31: 8/5 6/5\n"
      "  2) 64: 24/14                   55: 13/8(2) 6/1* 6/1\n"
      "  3) 62:\n"
      "                                  Wins 1 point and the match\n",
      bg::record::matchFileText(game));
}

TEST(MatchFile, FirstSideOpensAndAnUndoneMoveIsGone) {
  GameRecord game;
  game.firstName = "Ann Lee";
  game.secondName = "Bo:b\n";
  game.beginTurn(true, 3, 1);
  game.addStep(17, 20, false);
  game.addStep(19, 20, false);
  game.undoStep();
  game.addStep(12, 13, false);
  game.winner = 1;
  EXPECT_EQ(
      " 1 point match\n"
      "\n"
      " Game 1\n"
      " Ann_Lee : 0                     Bob : 0\n"
      "  1) 31: 13/12 8/5\n"
      "      Wins 1 point and the match\n",
      bg::record::matchFileText(game));
}

TEST(DiceStats, CountsAndChiSquare) {
  bg::record::DiceStats stats;
  EXPECT_EQ(0.0, stats.chiSquare());
  for (int face = 1; face <= 6; ++face) stats.addRoll(face, face);
  stats.addDie(7);  // not a die: ignored
  stats.addRoll(0, 3);
  EXPECT_EQ(12, stats.dice());
  EXPECT_EQ(6, stats.rolls);
  EXPECT_EQ(0.0, stats.chiSquare());
  for (int k = 0; k < 6; ++k) EXPECT_EQ(1, stats.doubles[k]);

  bg::record::DiceStats loaded;
  for (int i = 0; i < 60; ++i) loaded.addDie(6);
  // 60 sixes: expected 10 a face, (50^2 + 5 * 10^2) / 10.
  EXPECT_DOUBLE_EQ(300.0, loaded.chiSquare());
  loaded.addRoll(2, 5);
  EXPECT_EQ(0, loaded.doubles[1]);
  const std::string text = bg::record::diceStatsText(loaded, 4242);
  EXPECT_NE(std::string::npos, text.find("Seed 4242"));
  EXPECT_NE(std::string::npos, text.find("6:60"));
}

}  // namespace
