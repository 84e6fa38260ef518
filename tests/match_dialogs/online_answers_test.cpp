// The buttons of the online dialogs. Online play is driven by the peer's
// messages: each case plays into an online game and opens its dialog the way
// the protocol does, by a message from the peer (or, for the question, from
// the pause popup).
#include <initializer_list>

#include "bridge/message_queue.h"
#include "bridge/online_protocol.h"
#include "dialogs_fixture.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/nine_slice.h"
#include "platform/sprite.h"
#include "settings/settings.h"

using namespace match;

namespace {

struct Answer {
  const char* name;
  int kind;
  int button;  // 0 OK, 1 YES, 2 NO
  bool leaves;
  const char* hostCall;  // expected once, or ""
};

void send(std::initializer_list<int> bytes) {
  int8_t m[16] = {};
  int i = 0;
  for (int b : bytes) m[i++] = static_cast<int8_t>(b);
  setGooPlayMessage(m);
}

class OnlineAnswerTest : public DialogsTest, public ::testing::WithParamInterface<Answer> {
 protected:
  void TearDown() override {
    messageClear();
    DialogsTest::TearDown();
  }
  bool tickUntil(int kind, int limit = 80) {
    for (int i = 0; i < limit && layer_->dlgKind() != kind; ++i) ticks(1);
    return layer_->dlgKind() == kind;
  }
  // An online match through its opening: player 1 rolls its die, the peer's
  // comes as a message (the same value for a tie), and unless tied the
  // who-begins dialog closes by itself and play begins.
  void playIntoOnlineGame(bool tie = false) {
    messageClear();
    startMatch(kPlayOnline);
    ticks(11);  // the dice invite a roll
    tapAt(layer_->centre(215, -37));
    ticks(1);
    const int mine = layer_->dice()[0];
    ASSERT_GE(mine, 1);
    const int theirs = tie ? mine : mine == 1 ? 2 : mine - 1;
    send({GOO_FIRST, theirs, mine, 0, 0});
    if (tie) return;
    ASSERT_TRUE(tickUntil(kWhoBegins));
    ASSERT_TRUE(tickUntil(kNoDialog));
    ASSERT_EQ(layer_->gameState(), kPlaying);
  }
  // Opens the kind as the peer or the player would.
  void open(int kind) {
    switch (kind) {
      case kSameDice:
        playIntoOnlineGame(true);
        break;
      case kForfeitRestart:
        playIntoOnlineGame();
        for (int i = 0; i < 20 && !probe().pauseBtnMenu()->isEnabled(); ++i) ticks(1);
        tap(probe().pauseButton());
        tap(probe().pauseItem(3));
        break;
      default:
        playIntoOnlineGame();
        if (kind == kOpponentLeft) send({GOO_LEFT});
        if (kind == kUnstableNetwork) send({GOO_NETFAIL});
        if (kind == kError) send({GOO_ERROR});
        if (kind == kRestartRequest) send({GOO_RETRY});
        break;
    }
    ASSERT_TRUE(tickUntil(kind));
  }
};

void PrintTo(const Answer& a, std::ostream* os) { *os << a.name; }

TEST_P(OnlineAnswerTest, Button) {
  const Answer& a = GetParam();
  open(a.kind);
  DialogsProbe p = probe();
  tap(a.button == 0 ? p.okItem() : a.button == 1 ? p.yesItem() : p.noItem());
  EXPECT_EQ(layer_->leaving(), a.leaves);
  EXPECT_EQ(layer_->dlgKind(), kNoDialog);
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
TEST_F(OnlineAnswerTest, GiveUpAndRetryCountsTheGameAndWaitsForThePeer) {
  ex_nPlayer1Win = 7;
  ex_nPlayer1Lose = 2;
  ex_nPlayer2Win = 4;
  open(kForfeitRestart);
  tap(probe().yesItem());
  EXPECT_FALSE(layer_->leaving());
  EXPECT_EQ(ex_nPlayer1Lose, 3);
  EXPECT_EQ(ex_nPlayer2Win, 5);
  ASSERT_EQ(calls("doPlayResult").size(), 1u);
  EXPECT_EQ(calls("doPlayResult")[0].args.at(1).i, 3);
  EXPECT_EQ(calls("doPlayRetry").size(), 1u);
  EXPECT_EQ(probe().scoreLabel(1)->getString(), "7");
  EXPECT_EQ(probe().scoreLabel(2)->getString(), "5");
  EXPECT_EQ(layer_->gameState(), kOpeningRoll);
  EXPECT_TRUE(probe().popBack()->isVisible());
  EXPECT_FALSE(probe().touchOn());
  EXPECT_FALSE(probe().pauseBtnMenu()->isEnabled());
}

}  // namespace
