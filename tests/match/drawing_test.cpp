// The position as drawn: stacks, count badges, bars, trays and their counts;
// screenshots of the key moments for people to look at.
#include "match/board_geometry.h"
#include "match/stone_sprite.h"
#include "match_fixture.h"
#include "platform/sprite.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace match;

using Tap = BoardLayer::Tap;
namespace geo = board_geo;

namespace {
// Counts a colour's checkers that are both visible and placed at loc, so a hidden sprite with a
// stale location is not counted.
int visibleAt(const BoardLayerProbe& p, bool black, int loc) {
  int n = 0;
  for (int k = 0; k < 15; ++k) {
    const CStoneSprite* s = p.stone(black, k);
    if (s->isVisible() && s->location() == loc) ++n;
  }
  return n;
}
}  // namespace

TEST_F(MatchPictureTest, StacksBadgesBarsAndTraysFollowTheBoard) {
  playerOneToMove(2, boardOf({{12, 7}, {19, 5}, {0, 2}, {13, -10}, {6, -4}, {25, 1}}), 3, 1);
  std::vector<int8_t> board = boardOf({{12, 7}, {19, 5}, {0, 2}, {13, -10}, {6, -4}, {25, 1}});
  // Black has 7 + 5 + 2 = 14 checkers on the board and the bar, and this one in the tray makes 15.
  // White's 10 + 4 + 1 is already complete.
  board[kMeTray] = 1;
  probe().setPosition(board.data());
  const bg::Vec2 c = layer_->centre(0, 0);

  // Five sprites on a stack of seven, the badge "7" on the fifth place.
  EXPECT_EQ(visibleAt(probe(), true, 12), 7);
  const CStoneSprite* badge = probe().badge(true, 0);
  ASSERT_TRUE(badge->isVisible());
  EXPECT_EQ(badge->location(), 12);
  EXPECT_EQ(badge->getPosition(), c + bg::Vec2(geo::pointX(12), 18));
  // The digits lie 8 apart in the texture, so the 7 begins at 56.
  EXPECT_EQ(badge->getTextureRect().origin.x, 8 * 7);
  // A count below ten needs a single digit, so the second badge sprite stays hidden.
  EXPECT_FALSE(probe().badge(true, 1)->isVisible());
  // Ten white on 13: the digits 1 and 0 side by side.
  EXPECT_EQ(probe().badge(false, 0)->getPosition(), c + bg::Vec2(geo::pointX(13) - 5, -95));
  EXPECT_EQ(probe().badge(false, 1)->getPosition(), c + bg::Vec2(geo::pointX(13) + 3, -95));
  EXPECT_EQ(probe().badge(false, 1)->getTextureRect().origin.x, 0);
  EXPECT_TRUE(probe().badge(false, 0)->isVisible());
  EXPECT_TRUE(probe().badge(false, 1)->isVisible());
  // Bars: player 1's two checkers above the middle, player 2's one below.
  EXPECT_EQ(visibleAt(probe(), true, 0), 2);
  EXPECT_EQ(visibleAt(probe(), false, 25), 1);
  // Every sprite off the board is hidden and nowhere.
  for (bool black : {true, false}) {
    for (int k = 0; k < 15; ++k) {
      const CStoneSprite* s = probe().stone(black, k);
      if (!s->isVisible()) {
        // A hidden sprite must also give up its location, or code that searches by location would
        // still find it.
        EXPECT_EQ(s->location(), -1);
      }
    }
  }
  // Tray counts are padded to two digits, so a single checker reads "01" and an empty tray "00".
  EXPECT_EQ(probe().offCount(true), "01");
  EXPECT_EQ(probe().offCount(false), "00");
  EXPECT_TRUE(onScreen(Tap::BarButton));
  screenshot("midgame_badges_and_bar", true);
}

TEST_F(MatchTest, WhitePlayerOneTakesTheLowerTrayAndBlackStaysOnTheLeftOfThePanel) {
  ex_cPlayer1 = kWhite;
  ex_cPlayer2 = kBlack;
  // Negative numbers are white checkers. Each colour has 12 on the board and 3 in its tray, 15 in
  // all.
  std::vector<int8_t> board = boardOf({{24, -12}, {1, 12}});
  board[kMeTray] = 3;   // white, player 1
  board[kYouTray] = 3;  // black
  playerOneToMove(2, board, 3, 1);
  const bg::Vec2 c = layer_->centre(0, 0);
  EXPECT_EQ(probe().offStone(false, 0)->getPosition(), c + bg::Vec2(geo::kTrayX, geo::kLowerTrayY));
  EXPECT_EQ(probe().offStone(true, 0)->getPosition(), c + bg::Vec2(geo::kTrayX, geo::kUpperTrayY));
  // The tray sprites fill from index 0: with three checkers off, 0 to 2 are visible and 3 is not.
  EXPECT_TRUE(probe().offStone(false, 2)->isVisible());
  EXPECT_FALSE(probe().offStone(false, 3)->isVisible());
  EXPECT_EQ(probe().offCount(false), "03");
  EXPECT_EQ(probe().offCount(true), "03");
  // Player 1 moves up from 1 towards 24 whatever its colour: white's 24 is its home.
  EXPECT_TRUE(onScreen(Tap::PointButton, 24) || layer_->dlgKind() == kNoMoreMoves);
}

TEST_F(MatchTest, MiniDiceShowTheDiceOfEachDestination) {
  playerOneToMove(2, boardOf({{1, 1}, {20, 14}, {23, -15}}), 3, 1);
  ASSERT_TRUE(tap(Tap::PointButton, 1));
  // Destinations 4 (3), 2 (1) and 5 (3 then 1): four mini dice in marker order.
  const bg::Vec2 c = layer_->centre(0, 0);
  const float y = geo::kMiniDiceUpperY;
  const bg::Vec2 expected[4] = {{geo::pointX(4), y}, {geo::pointX(2), y},
                                {geo::pointX(5) - 6.5f, y}, {geo::pointX(5) + 6.5f, y}};
  // The 3 gives 12 x 2 = 24 and the 1 gives 0. The last two faces belong to point 5, whose pair
  // stands 6.5 to either side of its middle.
  const float face[4] = {24, 0, 24, 0};  // 12 x (value - 1)
  for (int k = 0; k < 4; ++k) {
    ASSERT_TRUE(probe().miniDie(k)->isVisible()) << k;
    EXPECT_EQ(probe().miniDie(k)->getPosition(), c + expected[k]) << k;
    EXPECT_EQ(probe().miniDie(k)->getTextureRect().origin.x, face[k]) << k;
  }
  // Point 5 can be reached as 3 then 1 or as 1 then 3, but only one order is drawn, so a fifth
  // mini die must not appear.
  EXPECT_FALSE(probe().miniDie(4)->isVisible());
}

struct DiceCase {
  const char* name;
  bool player1Moves;
  int8_t dice[4];
  float firstX, step, scale;  // where die 1 stands, the step to the next, their size
  int shown;
};

class DiceFaces : public MatchTest, public ::testing::WithParamInterface<DiceCase> {};

TEST_P(DiceFaces, StandInFrontOfTheSideToMove) {
  const DiceCase d = GetParam();
  startMatch(kPlayTwoOnDevice);
  // The higher opening die begins, so swapping 5 and 2 chooses the side to move. The assertion
  // below confirms it before any position is checked.
  openWith(d.player1Moves ? 5 : 2, d.player1Moves ? 2 : 5);
  ASSERT_TRUE(tap(Tap::DialogOk));
  ASSERT_EQ(B_Get_currentPlayer() == ex_cPlayer1, d.player1Moves);
  probe().setDice(6, 6, 6, 6);  // a double first: a plain roll must hide dice 3 and 4 again
  probe().setDice(d.dice[0], d.dice[1], d.dice[2], d.dice[3]);
  const bg::Vec2 c = layer_->centre(0, 0);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const bg::Sprite* die = probe().die(k);
    ASSERT_EQ(die->isVisible(), k < d.shown);
    if (k >= d.shown) continue;
    // The dice run from right to left. Player 1's plain roll stands at 250 and 180, and a double
    // at 260, 225, 190 and 155.
    EXPECT_EQ(die->getPosition(), c + bg::Vec2(d.firstX - d.step * k, geo::kDiceY));
    EXPECT_FLOAT_EQ(die->getScaleX(), d.scale);
    // The faces are 65 apart in the texture, so a 3 begins at 65 x 2 = 130.
    EXPECT_EQ(die->getTextureRect().origin.x, 65 * (d.dice[k] - 1));
  }
}

// Player 2's dice stand 360 to the left of player 1's: 250 becomes -110 and 260 becomes -100.
// Doubles are drawn at half size with half the step.
INSTANTIATE_TEST_SUITE_P(
    Rolls, DiceFaces,
    ::testing::Values(DiceCase{"player1_plain", true, {3, 1, 0, 0}, 250, 70, 1.0f, 2},
                      DiceCase{"player2_plain", false, {2, 6, 0, 0}, -110, 70, 1.0f, 2},
                      DiceCase{"player1_double", true, {4, 4, 4, 4}, 260, 35, 0.5f, 4},
                      DiceCase{"player2_double", false, {1, 1, 1, 1}, -100, 35, 0.5f, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchPictureTest, ScreenshotsOfTheOpeningAndOfBearingOff) {
  startMatch(kPlayVsComputer, 1, 9);
  ASSERT_TRUE(tickUntil([&] { return onScreen(Tap::Dice1); }, 20));
  screenshot("opening_roll");
  ASSERT_TRUE(tap(Tap::Dice1));
  // Replaces the random opening roll, so the pictures and the side that begins are the same in
  // each run.
  probe().setOpeningDice(5, 3);
  ASSERT_TRUE(tickUntil([&] { return layer_->turnStep() == kDiceSettled; }, 20));
  screenshot("opening_dice");
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kWhoBegins; }, 20));
  screenshot("opening_who_begins", true);

  // Player 1's six remaining checkers all stand on 20 or above, so bearing off is allowed. With
  // the nine in each tray both sides have 15.
  std::vector<int8_t> board = boardOf({{20, 2}, {22, 3}, {24, 1}, {3, -2}, {1, -4}});
  board[kMeTray] = 9;
  board[kYouTray] = 9;
  ASSERT_TRUE(tap(Tap::DialogOk));
  probe().setPosition(board.data());
  // From 20 a checker needs only 5 to leave the board. A 6 may be used because no checker stands
  // further back, on 19.
  probe().setDice(6, 6, 6, 6);
  ASSERT_TRUE(tickUntil([&] { return onScreen(Tap::PointButton, 20); }, 20));
  ASSERT_TRUE(tap(Tap::PointButton, 20));
  screenshot("bearoff_markers", true);
  ASSERT_TRUE(tap(Tap::Marker, 26));
  // The tray count and the last picture are taken only after the checker has finished moving.
  ASSERT_TRUE(tickUntil([&] { return !layer_->animating(); }, 20));
  // One checker was borne off, so the tray goes from 9 to 10 although the double leaves more sixes
  // to play.
  EXPECT_EQ(layer_->board()[kMeTray], 10);
  screenshot("bearoff_done");
}
