// The two questions of the pause popup (leave, restart): their answers, the
// back key, the middle advertisement, and a notice arriving while one is open.
#include <cstdio>

#include "dialogs_fixture.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/nine_slice.h"
#include "platform/sprite.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace match;

namespace {

int adState(const std::vector<bg::HostCallRecord>& ads) {
  return ads.empty() ? -1 : ads.back().args.at(0).i;
}

class QuestionsTest : public DialogsTest {
 protected:
  // In play, pause popup open, then the question of the item (2 leave, 3 restart).
  void ask(int pauseTag) {
    startMatch(kPlayTwoOnDevice);
    rollOpening();
    beginWithPlayer1(5, 2);
    tap(probe().pauseButton());
    ASSERT_TRUE(probe().pauseMenu()->isVisible());
    bg::clearRecordedHostCalls();
    tap(probe().pauseItem(pauseTag));
    ASSERT_EQ(layer_->dlgKind(), pauseTag == 2 ? 6 : 7);
    ASSERT_TRUE(probe().dlgWindow()->isVisible());
    EXPECT_EQ(adState(calls("doMiddleAdView")), 1);
    EXPECT_FALSE(probe().pauseMenu()->isEnabled());  // the question is in front
    EXPECT_EQ(probe().popBack()->getLocalZOrder(), 12);
  }
  void expectClosedBackOnPause() {
    EXPECT_EQ(layer_->dlgKind(), kNoDialog);
    EXPECT_FALSE(probe().dlgWindow()->isVisible());
    EXPECT_EQ(adState(calls("doMiddleAdView")), 0);
    EXPECT_TRUE(probe().pauseMenu()->isVisible());
    EXPECT_TRUE(probe().pauseMenu()->isEnabled());
    EXPECT_EQ(probe().popBack()->getLocalZOrder(), 10);
    EXPECT_FALSE(layer_->leaving());
  }
};

TEST_F(QuestionsTest, BackKeyAndNoCloseTheQuestionAndKeepThePopup) {
  ask(2);
  const int tick = layer_->tick();
  backKey();
  expectClosedBackOnPause();
  EXPECT_EQ(layer_->tick(), tick);  // the wait behind the question is not restarted

  tap(probe().pauseItem(3));
  ASSERT_EQ(layer_->dlgKind(), kForfeitRestart);
  tap(probe().noItem());
  expectClosedBackOnPause();
}

TEST_F(QuestionsTest, YesOnLeaveLeavesTheMatchWithoutCountingALocalLoss) {
  ask(2);
  tap(probe().yesItem());
  EXPECT_TRUE(layer_->leaving());
  EXPECT_FALSE(calls("doFullAdView").empty());
  EXPECT_TRUE(calls("doPlayResult").empty());
  // The middle ad the question opened is closed before the full-screen one.
  std::vector<std::string> ads;
  for (const bg::HostCallRecord& c : bg::recordedHostCalls()) {
    if (c.method.name == "doMiddleAdView") ads.push_back("middle " + std::to_string(c.args.at(0).i));
    if (c.method.name == "doFullAdView") ads.push_back("full");
  }
  ASSERT_GE(ads.size(), 2u);
  EXPECT_EQ(ads[ads.size() - 2], "middle 0");
  EXPECT_EQ(ads.back(), "full");
  EXPECT_EQ(ex_nPlayer1Lose, 0);
}

TEST_F(QuestionsTest, YesOnRestartStartsANewGame) {
  ask(3);
  tap(probe().yesItem());
  EXPECT_FALSE(layer_->leaving());
  EXPECT_EQ(layer_->gameState(), kOpeningRoll);
  EXPECT_EQ(layer_->dlgKind(), kFirstPlayer);  // the first-player notice of the new game
  EXPECT_FALSE(probe().pauseMenu()->isVisible());
  EXPECT_EQ(adState(calls("doMiddleAdView")), 0);
  EXPECT_EQ(layer_->board()[1], static_cast<int8_t>(kBlack | 2));  // a fresh board
}

// A checker that finishes its move behind the question can leave a die that
// cannot be played: the no-more-moves notice then replaces the question.
TEST_F(QuestionsTest, ANoticeClosesAnOpenQuestionFirst) {
  ask(2);
  const bg::Rect yes = probe().yesItem()->getWorldBoundingBox();
  probe().viewDlg(kNoMoreMoves);
  EXPECT_EQ(layer_->dlgKind(), kNoMoreMoves);
  EXPECT_TRUE(probe().noticeWindow()->isVisible());
  EXPECT_FALSE(probe().dlgWindow()->isVisible());
  EXPECT_EQ(adState(calls("doMiddleAdView")), 0);
  EXPECT_FALSE(probe().pauseMenu()->isVisible());
  EXPECT_TRUE(probe().pauseBtnMenu()->isEnabled());
  tapAt({yes.minX() + yes.size.width / 2, yes.minY() + yes.size.height / 2});
  EXPECT_FALSE(layer_->leaving());
  ticks(10);  // the notice ends the turn
  EXPECT_EQ(layer_->dlgKind(), kNoDialog);
  EXPECT_EQ(layer_->turnStep(), kWaitingForRoll);
}

// Online, giving up during play is a loss reported at once; before play
// (the opening roll) and after the game has ended nothing is counted.
TEST_F(DialogsTest, OnlineForfeitCountsALossOnlyDuringPlay) {
  for (int state : {1, 0, 2}) {
    SCOPED_TRACE(state);
    ex_nPlayer1Lose = 3;
    bg::clearRecordedHostCalls();
    startMatch(kPlayOnline);
    probe().setGameState(state);
    probe().pauseBtnMenu()->setEnabled(true);
    tap(probe().pauseButton());
    tap(probe().pauseItem(2));
    ASSERT_EQ(layer_->dlgKind(), kForfeit);
    EXPECT_TRUE(calls("doMiddleAdView").empty());  // no advertising in online matches
    tap(probe().yesItem());
    EXPECT_TRUE(layer_->leaving());
    EXPECT_EQ(ex_nPlayer1Lose, state == 1 ? 4 : 3);
    const auto reports = calls("doPlayResult");
    ASSERT_EQ(reports.size(), state == 1 ? 1u : 0u);
    if (state == 1) {
      EXPECT_EQ(reports[0].args.at(1).i, 4);
    }
    EXPECT_FALSE(calls("doMultiPlayEnd").empty());
  }
}

// The online panel: both flags (the neutral one for a code without an image)
// and win counts capped at five digits.
TEST_F(DialogsTest, OnlinePanelShowsFlagsAndCappedWinCounts) {
  std::snprintf(ex_szPlayer1Flag, sizeof ex_szPlayer1Flag, "KR");
  std::snprintf(ex_szPlayer2Flag, sizeof ex_szPlayer2Flag, "ZZ");
  ex_nPlayer1Win = 123456;
  ex_nPlayer2Win = 42;
  startMatch(kPlayOnline);
  ASSERT_NE(probe().flag(1), nullptr);
  ASSERT_NE(probe().flag(2), nullptr);
  EXPECT_EQ(probe().scoreLabel(1)->getString(), "99999");
  EXPECT_EQ(probe().scoreLabel(2)->getString(), "42");
  // Player 1 plays black: its flag stands left, each count 42 to the left of its flag.
  EXPECT_EQ(probe().flag(1)->getPosition(), layer_->centre(186, 187));
  EXPECT_EQ(probe().flag(2)->getPosition(), layer_->centre(306, 187));
  EXPECT_EQ(probe().scoreLabel(2)->getPosition(), layer_->centre(264, 187));
}

}  // namespace
