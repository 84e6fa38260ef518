// Online play against a peer's messages: a received record is replayed
// mirrored after the rules have checked it; hostile or out-of-turn messages
// never reach the rules engine.
#include <initializer_list>

#include "bridge/message_queue.h"
#include "bridge/online_protocol.h"
#include "match_fixture.h"
#include "rules/rules.h"
#include "settings/settings.h"

using Tap = BoardLayer::Tap;

namespace {
void send(std::initializer_list<int> bytes) {
  int8_t m[16] = {};
  int i = 0;
  for (int b : bytes) m[i++] = static_cast<int8_t>(b);
  setGooPlayMessage(m);
}
}  // namespace

class OnlineTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    messageClear();
  }
  void TearDown() override {
    messageClear();
    MatchTest::TearDown();
  }
  // An online match where the opponent won the opening (its 5 against our 2)
  // and is now to move with those two dice.
  void opponentToMove() {
    startMatch(3);
    ASSERT_TRUE(tickUntil([&] { return onScreen(Tap::Dice1); }, 20));
    ASSERT_TRUE(tap(Tap::Dice1));
    probe().setOpeningDice(2, 1);
    send({GOO_FIRST, 5, 2, 0, 0});
    ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == 2; }, 40));
    ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == 0; }, 40));  // closes by itself
    ASSERT_TRUE(tickUntil([&] { return layer_->turnStep() == 0; }, 20));
    ASSERT_EQ(B_Get_currentPlayer(), ex_cPlayer2);
  }
  void expectStartPosition() {
    int8_t b[kBoardCells];
    B_Get_Board(b);
    EXPECT_EQ(b[24], int8_t(kWhite | 2));
    EXPECT_EQ(b[13], int8_t(kWhite | 5));
    EXPECT_EQ(b[8], int8_t(kWhite | 3));
  }
};

TEST_F(OnlineTest, OpponentsRecordIsReplayedMirrored) {
  opponentToMove();
  send({GOO_MOVE, 1, 2, 12, 5});  // its 1 and 12 are our 24 and 13
  ASSERT_TRUE(tickUntil([&] { return B_Get_currentPlayer() == ex_cPlayer1; }, 40));
  EXPECT_EQ((std::vector<std::string>{"24 22", "13 8"}), traced("move"));
  int8_t b[kBoardCells];
  B_Get_Board(b);
  EXPECT_EQ(b[22], int8_t(kWhite | 1));
  EXPECT_EQ(b[8], int8_t(kWhite | 4));
}

TEST_F(OnlineTest, RecordWithAMarkerReplaysItsMovesThenShowsTheNotice) {
  opponentToMove();
  send({GOO_MOVE, 1, 2, MOVE_NONE, 0});
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == 3; }, 20));
  EXPECT_EQ(traced("move"), std::vector<std::string>{"24 22"});
  ASSERT_TRUE(tickUntil([&] { return B_Get_currentPlayer() == ex_cPlayer1; }, 20));
}

struct Hostile {
  const char* name;
  std::vector<int> message;
  int dialog;  // what the player sees: 9 unstable network, 3 the notice, 0 nothing
};

class HostileMessage : public OnlineTest, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileMessage, NeverChangesTheBoard) {
  opponentToMove();
  int8_t m[16] = {};
  for (size_t i = 0; i < GetParam().message.size(); ++i) m[i] = static_cast<int8_t>(GetParam().message[i]);
  setGooPlayMessage(m);
  ticks(3);
  EXPECT_EQ(layer_->dlgKind(), GetParam().dialog);
  EXPECT_TRUE(traced("move").empty());
  expectStartPosition();
}

INSTANTIATE_TEST_SUITE_P(
    Messages, HostileMessage,
    ::testing::Values(Hostile{"BlockedPoint", {GOO_MOVE, 1, 5}, 3},   // 24 -> 19 is black's
                      Hostile{"UnrolledDie", {GOO_MOVE, 1, 4}, 3},    // no 4 was rolled
                      Hostile{"DieOutOfRange", {GOO_MOVE, 1, 9}, 9},
                      Hostile{"NegativeSource", {GOO_MOVE, -128, 2}, 3},
                      Hostile{"SourceOffTheBoard", {GOO_MOVE, 60, 2}, 3},
                      Hostile{"DiceOutOfRange", {GOO_DICE, 0, 7, 0, 0}, 9},
                      Hostile{"FalseDouble", {GOO_DICE, 3, 3, 5, 0}, 9},
                      Hostile{"OpeningDieDuringPlay", {GOO_FIRST, 6, 0, 0, 0}, 0},
                      Hostile{"UnknownKind", {42, 1, 2, 3}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineTest, OpponentLeavingDuringPlayCountsAWin) {
  opponentToMove();
  send({GOO_LEFT});
  ticks(2);
  EXPECT_EQ(ex_nPlayer1Win, 1);
  EXPECT_EQ(layer_->dlgKind(), 8);
  EXPECT_EQ(layer_->gameState(), 2);
}
