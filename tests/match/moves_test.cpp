// Moving checkers by taps: hits and undo, entering from the bar, bearing off,
// a turn without a legal move, and taps that arrive while a checker moves.
#include <algorithm>

#include "match/stone_sprite.h"
#include "match_fixture.h"
#include "platform/director.h"
#include "platform/sprite.h"
#include "rules/rules.h"
#include "settings/settings.h"

using Tap = BoardLayer::Tap;
using bg::Vec2;

namespace {
bool sameBoard(const int8_t* a) {
  int8_t engine[kBoardCells];
  B_Get_Board(engine);
  return std::equal(engine, engine + kBoardCells, a);
}
}  // namespace

TEST_F(MatchTest, UndoAfterAHitPutsTheBlotBackAndReturnsTheDie) {
  playerOneToMove(2, boardOf({{5, 1}, {1, 14}, {8, -1}, {20, -14}}), 3, 1);
  ASSERT_TRUE(tap(Tap::PointButton, 5));
  ASSERT_TRUE(tap(Tap::Marker, 8));
  ASSERT_TRUE(tickUntil([&] { return !layer_->animating() && probe().undoOffered(); }, 20));
  EXPECT_EQ(layer_->board()[8], int8_t(kBlack | 1));
  EXPECT_EQ(layer_->board()[25], 1);
  EXPECT_EQ(traced("move"), std::vector<std::string>{"5 8"});
  const bg::Color3B grey = probe().die(0)->getColor();
  EXPECT_NE(grey, probe().diceColour());  // the 3 was used

  ASSERT_TRUE(tap(Tap::UndoButton));
  EXPECT_EQ(layer_->board()[5], int8_t(kBlack | 1));
  EXPECT_EQ(layer_->board()[8], int8_t(kWhite | 1));
  EXPECT_EQ(layer_->board()[25], 0);
  EXPECT_EQ(probe().die(0)->getColor(), probe().diceColour());
  EXPECT_FALSE(probe().undoOffered());  // nothing left to take back
  EXPECT_TRUE(sameBoard(layer_->board()));
  EXPECT_TRUE(onScreen(Tap::PointButton, 5));  // the checker can be chosen again
}

TEST_F(MatchTest, CheckerOnTheBarMustEnterFirst) {
  playerOneToMove(2, boardOf({{0, 1}, {12, 14}, {20, -15}}), 3, 5);
  for (int p = 1; p <= 24; ++p) EXPECT_FALSE(onScreen(Tap::PointButton, p)) << p;
  ASSERT_TRUE(tap(Tap::BarButton));
  EXPECT_TRUE(onScreen(Tap::Marker, 3));
  EXPECT_TRUE(onScreen(Tap::Marker, 5));
  EXPECT_TRUE(onScreen(Tap::Marker, 8));
  ASSERT_TRUE(tap(Tap::Marker, 3));
  ASSERT_TRUE(tickUntil([&] { return !layer_->animating(); }, 20));
  EXPECT_EQ(layer_->board()[0], 0);
  EXPECT_EQ(layer_->board()[3], int8_t(kBlack | 1));
  EXPECT_EQ(traced("move"), std::vector<std::string>{"0 3"});
}

TEST_F(MatchTest, BearingOffWithALargerDieLandsOnTheNextFreeTraySlot) {
  std::vector<int8_t> board = boardOf({{22, 1}, {23, 2}, {5, -15}});
  board[kMeTray] = 12;
  playerOneToMove(2, board, 6, 1);
  ASSERT_TRUE(tap(Tap::PointButton, 22));
  ASSERT_TRUE(tap(Tap::Marker, 26));
  // Find the flying checker and let it reach its target (0.4 s), not the call-back (0.2 s later).
  CStoneSprite* flying = nullptr;
  for (int k = 0; k < 15; ++k)
    if (probe().stone(true, k)->getLocalZOrder() == 6) flying = probe().stone(true, k);
  ASSERT_NE(flying, nullptr);
  ticks(4);
  ASSERT_TRUE(layer_->animating());
  EXPECT_EQ(flying->getPosition(), probe().offStone(true, 12)->getPosition());
  ASSERT_TRUE(tickUntil([&] { return !layer_->animating(); }, 10));
  EXPECT_EQ(layer_->board()[kMeTray], 13);
  EXPECT_EQ(probe().offCount(true), "13");
  EXPECT_TRUE(probe().offStone(true, 12)->isVisible());
  EXPECT_EQ(traced("move"), std::vector<std::string>{"22 28"});
}

TEST_F(MatchTest, TurnWithoutALegalMoveShowsTheNoticeAndPasses) {
  playerOneToMove(2, boardOf({{0, 1}, {12, 14}, {1, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2},
                              {6, -2}, {24, -3}}),
                  3, 5);
  EXPECT_EQ(layer_->dlgKind(), 3);
  EXPECT_FALSE(onScreen(Tap::BarButton));
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == 0; }, 12));
  EXPECT_EQ(B_Get_currentPlayer(), ex_cPlayer2);
  EXPECT_EQ(layer_->turnStep(), 1);
  EXPECT_TRUE(traced("move").empty());
}

TEST_F(MatchTest, SecondFingerOnAnotherMarkerWhileACheckerMovesIsRefused) {
  playerOneToMove(2, boardOf({{5, 2}, {1, 13}, {20, -15}}), 3, 1);
  ASSERT_TRUE(tap(Tap::PointButton, 5));
  Vec2 a, b;
  ASSERT_TRUE(layer_->tapPoint(Tap::Marker, 8, &a));
  ASSERT_TRUE(layer_->tapPoint(Tap::Marker, 6, &b));
  auto& d = bg::Director::instance();
  d.queueTouch(bg::TouchPhase::Began, a, 0);
  d.queueTouch(bg::TouchPhase::Began, b, 1);
  d.queueTouch(bg::TouchPhase::Ended, a, 0);
  d.queueTouch(bg::TouchPhase::Ended, b, 1);
  frames(2);
  ASSERT_TRUE(tickUntil([&] { return !layer_->animating(); }, 20));
  EXPECT_EQ(traced("move"), std::vector<std::string>{"5 8"});
  EXPECT_TRUE(sameBoard(layer_->board()));
  EXPECT_EQ(g_cDice[1], 1);  // the 1 is still to play
}

TEST_F(MatchTest, FourDiceMoveAfterUndoingTwoHitsPlaysOnlyItsOwnSteps) {
  // 2-2-2-2: the checker on 1 hits on 3 and 5 on its way to 7, then all is taken back.
  playerOneToMove(2, boardOf({{1, 1}, {10, 1}, {20, 13}, {3, -1}, {5, -1}, {23, -13}}), 2, 2, 2, 2);
  ASSERT_TRUE(tap(Tap::PointButton, 1));
  ASSERT_TRUE(tap(Tap::Marker, 7));
  ASSERT_TRUE(tickUntil([&] { return !layer_->animating() && probe().undoOffered(); }, 40));
  EXPECT_EQ(layer_->board()[25], 2);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(tap(Tap::UndoButton));
  EXPECT_EQ(layer_->board()[25], 0);
  // The other checker's four steps; nothing of the earlier queue may follow them.
  const auto moveSounds = [&] {
    int n = 0;
    for (const std::string& s : traced("sound")) n += s == "snd/move.ogg";
    return n;
  };
  const int before = moveSounds();
  ASSERT_TRUE(tap(Tap::PointButton, 10));
  ASSERT_TRUE(tap(Tap::Marker, 18));
  ASSERT_TRUE(tickUntil([&] { return B_Get_currentPlayer() == ex_cPlayer2; }, 40));
  EXPECT_EQ(moveSounds() - before, 4);
  EXPECT_EQ(layer_->board()[3], int8_t(kWhite | 1));
  EXPECT_EQ(layer_->board()[5], int8_t(kWhite | 1));
  EXPECT_EQ(layer_->board()[18], int8_t(kBlack | 1));
}
