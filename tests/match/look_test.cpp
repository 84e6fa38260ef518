// What the player reads off the board beyond the position: dice that wait for
// a roll show no numbers, the opening dice stay over the who-begins window, the
// chosen checker rises, and a hit knocks the blot aside before it leaves.
#include <cmath>

#include "match/board_geometry.h"
#include "match/stone_sprite.h"
#include "match_fixture.h"
#include "platform/sprite.h"
#include "rules/rules.h"

using Tap = BoardLayer::Tap;

namespace {
const CStoneSprite* checkerAt(const BoardLayerProbe& p, bool black, int loc, int stackPos) {
  for (int k = 0; k < 15; ++k) {
    const CStoneSprite* s = p.stone(black, k);
    if (s->isVisible() && s->location() == loc && s->stackPos() == stackPos) return s;
  }
  return nullptr;
}
}  // namespace

TEST_F(MatchTest, DiceShowTheirNumbersOnlyFromTheRollAndTheOpeningDiceStayOverTheWindow) {
  startMatch(2);
  ASSERT_TRUE(tickUntil([&] { return onScreen(Tap::Dice1) && layer_->turnStep() == 1; }, 30));
  for (int k = 0; k < 2; ++k) EXPECT_EQ(probe().die(k)->getTextureRect().origin.x, board_geo::kWaitingDieX) << k;
  openWith(5, 2);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(probe().die(k)->getTextureRect().origin.x, 65.0f * (layer_->dice()[k] - 1)) << k;
    EXPECT_GT(probe().die(k)->getLocalZOrder(), 13) << "over the dialog window";
  }
  ASSERT_TRUE(tap(Tap::DialogOk));
  EXPECT_EQ(probe().die(0)->getLocalZOrder(), 5);
  // The opening's roll badges go with the window, clear of the first move's dice.
  EXPECT_FALSE(probe().turnBadge(1)->isVisible());
  EXPECT_FALSE(probe().turnBadge(2)->isVisible());
}

TEST_F(MatchTest, TheChosenCheckerRisesUntilTheChoiceEnds) {
  playerOneToMove(2, boardOf({{5, 2}, {1, 13}, {20, -15}}), 3, 1);
  ASSERT_TRUE(tap(Tap::PointButton, 5));
  const CStoneSprite* top = checkerAt(probe(), true, 5, 2);
  ASSERT_NE(top, nullptr);
  EXPECT_GT(top->getScale(), 1.1f);
  EXPECT_EQ(checkerAt(probe(), true, 5, 1)->getScale(), 1.0f);
  tapAt(layer_->centre(board_geo::pointX(11), 100));  // cancel
  EXPECT_EQ(top->getScale(), 1.0f);
  ASSERT_TRUE(tap(Tap::PointButton, 5));
  ASSERT_TRUE(tap(Tap::Marker, 8));
  for (int k = 0; k < 15; ++k) EXPECT_EQ(probe().stone(true, k)->getScale(), 1.0f) << "moving, nothing lifted";
}

TEST_F(MatchTest, AHitKnocksTheBlotAsideBeforeItFliesToTheBar) {
  playerOneToMove(2, boardOf({{5, 1}, {1, 14}, {8, -1}, {20, -14}}), 3, 1);
  const CStoneSprite* blot = checkerAt(probe(), false, 8, 1);
  ASSERT_NE(blot, nullptr);
  const bg::Vec2 before = blot->getPosition();
  ASSERT_TRUE(tap(Tap::PointButton, 5));
  ASSERT_TRUE(tap(Tap::Marker, 8));
  frames(38);  // the hitter crosses the bar in 0.5 s, the blot leaves 0.2 s later
  const CStoneSprite* hitter = checkerAt(probe(), true, 5, 1);
  ASSERT_NE(hitter, nullptr);
  EXPECT_GT(std::fabs(blot->getPosition().x - hitter->getPosition().x), 10) << "not hidden under the hitter";
  EXPECT_LT(std::fabs(blot->getPosition().y - before.y), 30) << "still on its point";
  ASSERT_TRUE(tickUntil([&] { return !layer_->animating(); }, 20));
  EXPECT_EQ(layer_->board()[25], 1);
}
