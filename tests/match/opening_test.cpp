// The opening roll: one die a side, the higher begins with both dice, and a
// tie never stands between local sides.
#include "match_fixture.h"
#include "rules/random.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace match;

using Tap = BoardLayer::Tap;

struct ComputerTie {
  int8_t both;
  int8_t computerGets;
  bool player1Begins;
};

class OpeningTieAgainstComputer : public MatchTest, public ::testing::WithParamInterface<ComputerTie> {};

TEST_P(OpeningTieAgainstComputer, ComputerDieIsMovedOffTheTie) {
  const ComputerTie c = GetParam();
  startMatch(kPlayVsComputer);
  openWith(c.both, c.both);
  EXPECT_EQ(layer_->dice()[0], c.both);
  EXPECT_EQ(layer_->dice()[1], c.computerGets);
  EXPECT_EQ(B_Get_currentPlayer() == ex_cPlayer1, c.player1Begins);
  // The first move uses the two opening dice, never a double.
  EXPECT_EQ(g_cDice[0], c.both);
  EXPECT_EQ(g_cDice[1], c.computerGets);
  EXPECT_EQ(g_cDice[2], 0);
  EXPECT_EQ(g_cDice[3], 0);
}

INSTANTIATE_TEST_SUITE_P(Ties, OpeningTieAgainstComputer,
                         ::testing::Values(ComputerTie{6, 5, true}, ComputerTie{2, 3, false},
                                           ComputerTie{4, 3, true}));

// A seed whose first two single dice are equal: to `value`, or below 6 for 0.
static uint32_t seedForTie(int value) {
  for (uint32_t s = 1; s < 100000; ++s) {
    game_seed(s);
    int8_t a = 0, b = 0;
    B_Get_dice_one(&a);
    B_Get_dice_one(&b);
    if (a == b && (value == 0 ? a < 6 : a == value)) return s;
  }
  return 0;
}

struct LocalTie {
  int value;           // the tied roll
  bool player1First;   // who taps first
};

class OpeningTieTwoPlayers : public MatchTest, public ::testing::WithParamInterface<LocalTie> {};

TEST_P(OpeningTieTwoPlayers, SecondRollIsChangedAndTheHigherBegins) {
  const LocalTie t = GetParam();
  const uint32_t seed = seedForTie(t.value);
  ASSERT_NE(seed, 0u);
  startMatch(kPlayTwoOnDevice, 1, seed);
  ASSERT_TRUE(tickUntil([&] { return onScreen(Tap::Dice1) && layer_->turnStep() == kWaitingForRoll; }, 30));
  game_seed(seed);  // the two taps now roll the tied pair
  ASSERT_TRUE(tap(t.player1First ? Tap::Dice1 : Tap::Dice2));
  ASSERT_TRUE(tap(t.player1First ? Tap::Dice2 : Tap::Dice1));
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kWhoBegins; }, 40));
  const int8_t p1 = layer_->dice()[0], p2 = layer_->dice()[1];
  const int8_t first = t.player1First ? p1 : p2;
  const int8_t second = t.player1First ? p2 : p1;
  ASSERT_NE(p1, p2);
  if (t.value == 6)
    EXPECT_TRUE(second >= 1 && second <= 5) << int(second);
  else
    EXPECT_EQ(second, first + 1);
  EXPECT_EQ(B_Get_currentPlayer(), p1 > p2 ? ex_cPlayer1 : ex_cPlayer2);
  // OK starts play with the winner's dice in front of the winner.
  ASSERT_TRUE(tap(Tap::DialogOk));
  EXPECT_EQ(layer_->gameState(), kPlaying);
  EXPECT_EQ(layer_->turnStep(), kDiceSettled);
}

INSTANTIATE_TEST_SUITE_P(Ties, OpeningTieTwoPlayers,
                         ::testing::Values(LocalTie{6, true}, LocalTie{6, false}, LocalTie{0, true},
                                           LocalTie{0, false}));
