// Moving checkers by taps: hits and undo, entering from the bar, bearing off,
// a turn without a legal move, cancelling a selection, the count badge, and
// taps that arrive while a checker moves or after its dice are gone.
#include <algorithm>

#include "match/board_geometry.h"
#include "match/stone_sprite.h"
#include "match_fixture.h"
#include "platform/director.h"
#include "platform/sprite.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace match;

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
  EXPECT_EQ(layer_->dlgKind(), kNoMoreMoves);
  EXPECT_FALSE(onScreen(Tap::BarButton));
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kNoDialog; }, 12));
  EXPECT_EQ(B_Get_currentPlayer(), ex_cPlayer2);
  EXPECT_EQ(layer_->turnStep(), kWaitingForRoll);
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

TEST_F(MatchTest, TapOutsideTheButtonsCancelsTheSelection) {
  playerOneToMove(2, boardOf({{5, 2}, {1, 13}, {20, -15}}), 3, 1);
  ASSERT_TRUE(tap(Tap::PointButton, 5));
  ASSERT_TRUE(onScreen(Tap::Marker, 8));
  ASSERT_TRUE(probe().miniDie(0)->isVisible());
  const Vec2 emptyPoint = layer_->centre(board_geo::pointX(11), 100);
  tapAt(emptyPoint);
  EXPECT_EQ(layer_->selectLoc(), -1);
  for (int loc : {6, 8, 9}) EXPECT_FALSE(onScreen(Tap::Marker, loc)) << loc;
  EXPECT_FALSE(probe().miniDie(0)->isVisible());
  EXPECT_TRUE(onScreen(Tap::PointButton, 1));  // every movable checker blinks again
  EXPECT_TRUE(onScreen(Tap::PointButton, 5));
  EXPECT_FALSE(probe().touchOn());
  tapAt(emptyPoint);  // with nothing selected the tap does nothing
  EXPECT_TRUE(onScreen(Tap::PointButton, 5));
  EXPECT_TRUE(traced("move").empty());
  ASSERT_TRUE(tap(Tap::PointButton, 1));  // and another checker can be chosen
  EXPECT_TRUE(onScreen(Tap::Marker, 4));
}

TEST_F(MatchTest, StackOfTenLosingACheckerShowsNineInTheSingleDigitPlace) {
  playerOneToMove(2, boardOf({{1, 10}, {20, 4}, {21, 1}, {13, -15}}), 3, 1);
  const auto badgesOn1 = [&] {
    std::vector<const CStoneSprite*> out;
    for (int k = 0; k < 3; ++k)
      if (probe().badge(true, k)->isVisible() && probe().badge(true, k)->location() == 1)
        out.push_back(probe().badge(true, k));
    return out;
  };
  ASSERT_EQ(badgesOn1().size(), 2u);  // "1" and "0"
  ASSERT_TRUE(tap(Tap::PointButton, 1));
  ASSERT_TRUE(tap(Tap::Marker, 4));
  ASSERT_TRUE(layer_->animating());  // the badge changes as the checker leaves
  const auto shown = badgesOn1();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->getTextureRect().origin.x, 8 * 9);
  EXPECT_EQ(shown[0]->getPositionX(), layer_->centre(board_geo::pointX(1), 0).x);
}

// A marker left over from dice that are no longer to play (the engine then
// applies nothing) moves nothing and records nothing.
TEST_F(MatchTest, MarkerWhoseDieIsNoLongerToPlayMovesNothing) {
  playerOneToMove(2, boardOf({{5, 2}, {1, 13}, {20, -15}}), 3, 1);
  ASSERT_TRUE(tap(Tap::PointButton, 5));
  probe().setDice(2, 4);
  ASSERT_TRUE(tap(Tap::Marker, 8));
  EXPECT_FALSE(layer_->animating());
  ticks(10);
  EXPECT_TRUE(traced("move").empty());
  EXPECT_TRUE(sameBoard(layer_->board()));
  EXPECT_EQ(layer_->board()[5], int8_t(kBlack | 2));
}

TEST_F(MatchTest, DieThatCannotBePlayedAfterAMoveShowsTheNoticeWithoutUndo) {
  // 6-5: the 6 is blocked from 1 and from 6, and bearing off is not yet allowed.
  playerOneToMove(2, boardOf({{1, 1}, {20, 14}, {7, -2}, {12, -2}, {13, -11}}), 6, 5);
  ASSERT_TRUE(tap(Tap::PointButton, 1));
  EXPECT_FALSE(onScreen(Tap::Marker, 7));
  ASSERT_TRUE(tap(Tap::Marker, 6));
  ASSERT_TRUE(tickUntil([&] { return !layer_->animating(); }, 20));
  EXPECT_EQ(layer_->dlgKind(), kNoMoreMoves);
  EXPECT_FALSE(probe().undoOffered());
  EXPECT_NE(probe().die(1)->getColor(), probe().diceColour());  // the 5, used
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kNoDialog; }, 12));
  EXPECT_EQ(B_Get_currentPlayer(), ex_cPlayer2);
}

// The computer kept on the bar by a closed board meets the notice turn after
// turn; the third time in a row earns player 1 its achievement.
TEST_F(MatchTest, ComputerWithoutAMoveThreeTurnsRunningSetsTheAchievement) {
  for (auto& a : ex_cAchevement) a = 0;
  std::vector<int8_t> board =
      boardOf({{1, 3}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {25, 1}});
  board[kYouTray] = 14;
  playerOneToMove(1, board, 2, 1);
  const auto computerNotices = [&] {
    int n = 0;
    for (const std::string& k : traced("dialog")) n += k == "3";
    return n;
  };
  ASSERT_TRUE(tickUntil([&] {
    playerAct();
    return computerNotices() == 2;
  }, 800));
  EXPECT_EQ(ex_cAchevement[1], 0);
  ASSERT_TRUE(tickUntil([&] {
    playerAct();
    return computerNotices() == 3;
  }, 800));
  EXPECT_EQ(ex_cAchevement[1], 1);
  EXPECT_EQ(layer_->board()[25], 1);  // it never entered
}
