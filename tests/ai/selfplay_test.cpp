// Whole games, computer against computer: the rules invariants hold after every
// move, and the strongest level beats the random player clearly.
#include <gtest/gtest.h>

#include "ai/selfplay.h"
#include "positions.h"
#include "rules/random.h"

namespace {

// 15 checkers a side, no mixed or empty-coloured points, rearmost cells current.
::testing::AssertionResult invariants_hold() {
  int first = g_cBoard[kMeBar] + g_cBoard[kMeTray];
  int second = g_cBoard[kYouBar] + g_cBoard[kYouTray];
  int8_t meLast = g_cBoard[kMeBar] > 0 ? 0 : 26;
  int8_t youLast = g_cBoard[kYouBar] > 0 ? 25 : 27;
  for (int point = 1; point <= 24; ++point) {
    const int8_t cell = g_cBoard[point];
    if (cell == 0) continue;
    const bool me = (cell & g_cMe) != 0, you = (cell & g_cYou) != 0;
    if (me == you || (cell & 0x0F) == 0) return ::testing::AssertionFailure() << "cell " << point;
    (me ? first : second) += cell & 0x0F;
    if (me && meLast == 26) meLast = static_cast<int8_t>(point);
    if (you && youLast != 25) youLast = static_cast<int8_t>(point);
  }
  if (first != 15 || second != 15) return ::testing::AssertionFailure() << first << " v " << second;
  if (meLast != g_cMeLastLoc || youLast != g_cYouLastLoc)
    return ::testing::AssertionFailure() << "rearmost cells";
  return ::testing::AssertionSuccess();
}

struct Match {
  uint8_t first, second;
  int games;
  double minFirstShare, maxFirstShare;
};

// Level 4 (ex_cLevel 3) against the random player, from both sides, and equal levels.
const Match kMatches[] = {
    {3, 0, 200, 0.65, 1.0},
    {0, 3, 200, 0.0, 0.35},
    {3, 3, 100, 0.25, 0.75},
};

TEST(SelfPlay, StrongLevelWinsAndNoInvariantBreaks) {
  game_seed(1234);
  for (const Match& m : kMatches) {
    SCOPED_TRACE(testing::Message() << int(m.first) << " v " << int(m.second));
    int firstWins = 0;
    for (int game = 0; game < m.games; ++game) {
      bool broken = false;
      const int winner = play_selfplay_game(m.first, m.second, [&] {
        if (!broken && !invariants_hold()) broken = true;
      });
      ASSERT_FALSE(broken) << "game " << game;
      ASSERT_GE(winner, 0) << "game " << game << " did not end";
      firstWins += winner == 0;
    }
    const double share = static_cast<double>(firstWins) / m.games;
    EXPECT_GE(share, m.minFirstShare);
    EXPECT_LE(share, m.maxFirstShare);
  }
}

}  // namespace
