// The scene's life: teardown with the computer's worker busy, leaving while it
// computes, and leaving while a checker is still flying.
#include "match_fixture.h"
#include "platform/director.h"
#include "platform/host_call.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/texture.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace match;

using Tap = BoardLayer::Tap;
using bg::Director;

namespace {
int settledLiveCount() {
  Director::instance().advance(2);
  bg::texture_cache::clear();
  return bg::Object::liveCount();
}
}  // namespace

TEST_F(MatchTest, TeardownWhileTheComputerComputesReleasesEverything) {
  Director::instance().runWithScene(bg::Scene::create());
  const int before = settledLiveCount();
  startMatch(kPlayVsComputer, 3);
  openWith(2, 5);  // the computer begins
  ASSERT_TRUE(tap(Tap::DialogOk));
  ASSERT_TRUE(tickUntil([&] { return probe().aiPending(); }, 15));
  layer_ = nullptr;
  Director::instance().replaceScene(bg::Scene::create());
  EXPECT_EQ(settledLiveCount(), before);
}

TEST_F(MatchTest, LeavingWhileTheComputerComputesWaitsForItBeforeTheNextMatch) {
  int leaves = 0;
  BoardLayer::setLeaveHandler([&] {
    ++leaves;
    Director::instance().replaceScene(BoardLayer::createScene());
  });
  startMatch(kPlayVsComputer, 3);
  openWith(2, 5);
  ASSERT_TRUE(tap(Tap::DialogOk));
  ASSERT_TRUE(tickUntil([&] { return probe().aiPending(); }, 15));
  ASSERT_TRUE(tap(Tap::PauseButton));
  ASSERT_TRUE(tap(Tap::PauseItem, 2));  // menu: the forfeit question
  ASSERT_EQ(layer_->dlgKind(), kForfeit);
  ASSERT_TRUE(tap(Tap::DialogYes));
  EXPECT_TRUE(layer_->leaving());
  EXPECT_FALSE(probe().aiPending());
  ticks(6);
  EXPECT_EQ(leaves, 1);
  // The next match set up its own game on a quiet rules state.
  auto* next = static_cast<BoardLayer*>(Director::instance().getRunningScene()->getChildren()[0]);
  EXPECT_NE(next, layer_);
  EXPECT_EQ(next->dlgKind(), kFirstPlayer);
  EXPECT_EQ(g_cBoard[1], int8_t(ex_cPlayer1 | 2));
}

TEST_F(MatchTest, RestartWhileTheComputerComputesDropsItsAnswer) {
  startMatch(kPlayVsComputer, 3);
  openWith(2, 5);  // the computer begins
  ASSERT_TRUE(tap(Tap::DialogOk));
  ASSERT_TRUE(tickUntil([&] { return probe().aiPending(); }, 15));
  ASSERT_TRUE(tap(Tap::PauseButton));
  ASSERT_TRUE(tap(Tap::PauseItem, 3));  // retry: the forfeit-and-restart question
  ASSERT_EQ(layer_->dlgKind(), kForfeitRestart);
  ASSERT_TRUE(tap(Tap::DialogYes));
  EXPECT_FALSE(probe().aiPending());
  EXPECT_EQ(layer_->gameState(), kOpeningRoll);
  EXPECT_EQ(B_Get_currentPlayer(), 0);
  EXPECT_EQ(g_cBoard[1], int8_t(ex_cPlayer1 | 2));
  // The old turn's answer is never replayed; the new game's computer still moves.
  const size_t moves = traced("move").size();
  openWith(2, 5);
  EXPECT_EQ(traced("move").size(), moves);
  ASSERT_TRUE(tap(Tap::DialogOk));
  EXPECT_TRUE(tickUntil([&] { return traced("move").size() > moves; }, 60));
}

TEST_F(MatchTest, LeavingWhileACheckerMovesRunsNoEndCallBack) {
  int leaves = 0;
  BoardLayer::setLeaveHandler([&] { ++leaves; });
  playerOneToMove(2, boardOf({{5, 2}, {1, 13}, {20, -15}}), 3, 1);
  ASSERT_TRUE(tap(Tap::PointButton, 5));
  ASSERT_TRUE(tap(Tap::Marker, 8));
  ASSERT_TRUE(layer_->animating());
  backKey();  // opens the pause popup, the checker still flies
  ASSERT_TRUE(tap(Tap::PauseItem, 2));
  ASSERT_TRUE(tap(Tap::DialogYes));
  ASSERT_TRUE(layer_->leaving());
  const size_t sounds = traced("sound").size();
  ticks(3);
  EXPECT_EQ(leaves, 0);  // the next scene follows 0.4 s after the leave began
  ticks(7);
  EXPECT_EQ(traced("sound").size(), sounds);  // no landing sound, no redraw
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(traced("music").back(), "stop");
  int adCalls = 0;
  for (const bg::HostCallRecord& c : bg::recordedHostCalls()) adCalls += c.method.name == "doFullAdView";
  EXPECT_EQ(adCalls, 1);
  EXPECT_FALSE(probe().touchOn());
  // A second tap on the way out starts nothing.
  EXPECT_FALSE(onScreen(Tap::PauseButton));
}

TEST_F(MatchTest, RestartWhileACheckerMovesStartsACleanGame) {
  playerOneToMove(2, boardOf({{5, 2}, {1, 13}, {20, -15}}), 3, 1);
  ASSERT_TRUE(tap(Tap::PointButton, 5));
  ASSERT_TRUE(tap(Tap::Marker, 8));
  ASSERT_TRUE(layer_->animating());
  ASSERT_TRUE(tap(Tap::PauseButton));
  ASSERT_TRUE(tap(Tap::PauseItem, 3));  // retry: the forfeit-and-restart question
  ASSERT_EQ(layer_->dlgKind(), kForfeitRestart);
  ASSERT_TRUE(tap(Tap::DialogYes));
  const size_t before = traced("sound").size();
  ticks(8);
  // The old checker's landing does not run in the new game's opening.
  const std::vector<std::string> sounds = traced("sound");
  for (size_t i = before; i < sounds.size(); ++i) EXPECT_NE(sounds[i], "snd/move.ogg");
  EXPECT_EQ(layer_->gameState(), kOpeningRoll);
  EXPECT_EQ(B_Get_currentPlayer(), 0);
  EXPECT_EQ(g_cBoard[1], int8_t(kBlack | 2));
  EXPECT_FALSE(onScreen(Tap::PointButton, 1));
}
