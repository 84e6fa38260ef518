// The buttons of the online dialogs. Online play is driven by the peer's
// messages, so each case opens its dialog directly, as the protocol would.
#include "dialogs_fixture.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/nine_slice.h"
#include "platform/sprite.h"
#include "settings/settings.h"

namespace {

struct Answer {
  const char* name;
  int kind;
  int button;  // 0 OK, 1 YES, 2 NO
  bool leaves;
  const char* hostCall;  // expected once, or ""
};

class OnlineAnswerTest : public DialogsTest, public ::testing::WithParamInterface<Answer> {};

void PrintTo(const Answer& a, std::ostream* os) { *os << a.name; }

TEST_P(OnlineAnswerTest, Button) {
  const Answer& a = GetParam();
  startMatch(3);
  probe().setGameState(1);
  probe().viewDlg(a.kind);
  DialogsProbe p = probe();
  tap(a.button == 0 ? p.okItem() : a.button == 1 ? p.yesItem() : p.noItem());
  EXPECT_EQ(layer_->leaving(), a.leaves);
  EXPECT_EQ(layer_->dlgKind(), 0);
  EXPECT_FALSE(p.dlgWindow()->isVisible());
  if (*a.hostCall) {
    EXPECT_EQ(calls(a.hostCall).size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Online, OnlineAnswerTest,
    ::testing::Values(Answer{"same_dice_ok", 4, 0, false, ""},
                      Answer{"opponent_left_ok", 8, 0, true, "doMultiPlayEnd"},
                      Answer{"network_ok", 9, 0, true, "doMultiPlayEnd"},
                      Answer{"error_ok", 10, 0, true, "doMultiPlayEnd"},
                      Answer{"new_game_yes", 11, 1, false, "doMultiPlayStart"},
                      Answer{"new_game_no", 11, 2, true, "doMultiPlayEnd"},
                      Answer{"restart_no", 7, 2, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Giving up to ask for a new game: one loss for player 1, one win for the
// opponent, both shown, and the board waits for the peer's answer.
TEST_F(DialogsTest, OnlineGiveUpAndRetryCountsTheGameAndWaitsForThePeer) {
  ex_nPlayer1Win = 7;
  ex_nPlayer1Lose = 2;
  ex_nPlayer2Win = 4;
  startMatch(3);
  probe().setGameState(1);
  probe().viewDlg(7);
  tap(probe().yesItem());
  EXPECT_FALSE(layer_->leaving());
  EXPECT_EQ(ex_nPlayer1Lose, 3);
  EXPECT_EQ(ex_nPlayer2Win, 5);
  ASSERT_EQ(calls("doPlayResult").size(), 1u);
  EXPECT_EQ(calls("doPlayResult")[0].args.at(1).i, 3);
  EXPECT_EQ(calls("doPlayRetry").size(), 1u);
  EXPECT_EQ(probe().scoreLabel(1)->getString(), "7");
  EXPECT_EQ(probe().scoreLabel(2)->getString(), "5");
  EXPECT_EQ(layer_->gameState(), 0);
  EXPECT_TRUE(probe().popBack()->isVisible());
  EXPECT_FALSE(probe().touchOn());
  EXPECT_FALSE(probe().pauseBtnMenu()->isEnabled());
}

}  // namespace
