// Online play against a peer's messages: a received record is replayed
// mirrored after the rules have checked it; hostile or out-of-turn messages
// never reach the rules engine.
#include <filesystem>
#include <initializer_list>

#include "bridge/message_queue.h"
#include "bridge/online_protocol.h"
#include "match/match_journal.h"
#include "match_fixture.h"
#include "platform/host_call.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace match;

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
    startMatch(kPlayOnline);
    ASSERT_TRUE(tickUntil([&] { return onScreen(Tap::Dice1); }, 20));
    ASSERT_TRUE(tap(Tap::Dice1));
    probe().setOpeningDice(2, 1);
    send({GOO_FIRST, 5, 2, 0, 0});
    ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kWhoBegins; }, 40));
    ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kNoDialog; }, 40));  // closes by itself
    ASSERT_TRUE(tickUntil([&] { return layer_->turnStep() == kMoving; }, 20));
    ASSERT_EQ(B_Get_currentPlayer(), ex_cPlayer2);
  }
  // The opponent plays its opening move; then player 1 taps its dice.
  void playerOneRollsAfterTheOpponentsFirstMove() {
    opponentToMove();
    send({GOO_MOVE, 1, 2, 12, 5});
    ASSERT_TRUE(tickUntil([&] { return B_Get_currentPlayer() == ex_cPlayer1; }, 40));
    ASSERT_TRUE(tickUntil([&] { return layer_->turnStep() == kWaitingForRoll && layer_->tick() >= 10; }, 20));
    ASSERT_TRUE(tap(Tap::Dice1));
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
  // Online games are never saved: returning counts a loss, it does not resume.
  EXPECT_TRUE(traced("turn").empty());
  EXPECT_FALSE(std::filesystem::exists(match::savedGamePath()));
}

TEST_F(OnlineTest, RecordWithAMarkerReplaysItsMovesThenShowsTheNotice) {
  opponentToMove();
  send({GOO_MOVE, 1, 2, MOVE_NONE, 0});
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kNoMoreMoves; }, 20));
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
                      Hostile{"UnknownKind", {42, 1, 2, 3}, 0},
                      Hostile{"RestartNobodyAskedFor", {GOO_RESTART}, 0},
                      Hostile{"MatchDuringAMatch", {GOO_MATCH, 0x20, 'K', 'R'}, 0},
                      Hostile{"SignOutDuringAMatch", {GOO_SIGNIN, 0}, 0},
                      Hostile{"WaitDuringAMatch", {GOO_WAIT}, 0},
                      Hostile{"CancelDuringAMatch", {GOO_CANCEL}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineTest, OpponentLeavingDuringPlayCountsAWin) {
  opponentToMove();
  send({GOO_LEFT});
  ticks(2);
  EXPECT_EQ(ex_nPlayer1Win, 1);
  EXPECT_EQ(layer_->dlgKind(), kOpponentLeft);
  EXPECT_EQ(layer_->gameState(), kGameOver);
}

namespace {
std::vector<bg::HostCallRecord> callsTo(const std::string& name) {
  std::vector<bg::HostCallRecord> out;
  for (const bg::HostCallRecord& c : bg::recordedHostCalls())
    if (c.method.name == name) out.push_back(c);
  return out;
}
}  // namespace

TEST_F(OnlineTest, UntouchedOpeningCountsDownAndRollsAfterSevenSeconds) {
  startMatch(kPlayOnline);
  // Invitation at tick 10 of the waiting turn, countdown 5..1, the roll at tick 70.
  ASSERT_TRUE(tickUntil([&] { return layer_->tick() == 10 && onScreen(Tap::Dice1); }, 20));
  EXPECT_TRUE(callsTo("doFirstSelect").empty());
  ticks(59);
  EXPECT_TRUE(callsTo("doFirstSelect").empty());
  ticks(1);
  const auto first = callsTo("doFirstSelect");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].args[1].i, 1);  // no opponent's die yet: the set-up value
}

TEST_F(OnlineTest, LocalTurnIsSentAsDiceThenTheMoveRecord) {
  playerOneRollsAfterTheOpponentsFirstMove();
  const auto dice = callsTo("doDice");
  ASSERT_EQ(dice.size(), 1u);
  EXPECT_EQ(dice[0].args[0].i, layer_->dice()[0]);
  // Play the turn by taps; its record goes out when the turn passes.
  ASSERT_TRUE(tickUntil([&] {
    playerAct();
    return B_Get_currentPlayer() == ex_cPlayer2;
  }));
  const auto moves = callsTo("doMove");
  ASSERT_EQ(moves.size(), 1u);
  ASSERT_EQ(moves[0].args[0].bytes.size(), 8u);
  EXPECT_EQ(moves[0].args[1].i, 8);
  const auto played = traced("move");
  // Our steps after the opponent's two, in our own numbering.
  ASSERT_GE(played.size(), 3u);
  const std::vector<int8_t>& rec = moves[0].args[0].bytes;
  EXPECT_EQ(std::to_string(rec[0]) + " " + std::to_string(rec[0] + rec[1]), played[2]);
}

TEST_F(OnlineTest, MoveTimeRunningOutLosesTheGame) {
  playerOneRollsAfterTheOpponentsFirstMove();
  ASSERT_TRUE(tickUntil([&] { return layer_->turnStep() == kMoving; }, 30));
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kTimeOut; }, 420));
  const auto moves = callsTo("doMove");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].args[0].bytes, std::vector<int8_t>{MOVE_TIMEOUT});
  EXPECT_EQ(layer_->gameState(), kGameOver);
  ASSERT_TRUE(tickUntil([&] { return !traced("result").empty(); }, 60));
  EXPECT_EQ(traced("result").back(), "lose");
  // A result window left alone online leaves the match 6.1 s after it appeared.
  ticks(60);
  EXPECT_FALSE(layer_->leaving());
  ticks(2);
  EXPECT_TRUE(layer_->leaving());
}

TEST_F(OnlineTest, UnansweredRestartRequestLeavesTheMatch) {
  opponentToMove();
  send({GOO_RETRY});
  ticks(2);
  EXPECT_EQ(layer_->dlgKind(), kRestartRequest);
  EXPECT_EQ(ex_nPlayer1Win, 1);  // the opponent gave the game up
  ticks(58);
  EXPECT_FALSE(layer_->leaving());
  ticks(3);
  EXPECT_TRUE(layer_->leaving());
}

TEST_F(OnlineTest, EachReturnToTheForegroundDuringPlayCountsALoss) {
  opponentToMove();
  for (int back = 1; back <= 2; ++back) {
    ex_bCall = 1;
    ticks(1);
    EXPECT_EQ(ex_bCall, 0);
    EXPECT_EQ(ex_nPlayer1Lose, back);
    EXPECT_EQ(callsTo("doPlayResult").size(), size_t(back));
  }
  EXPECT_EQ(layer_->gameState(), kPlaying);  // the game itself goes on
  EXPECT_FALSE(onScreen(Tap::PauseItem, 4));
}

// --- a peer's messages that once miscounted a result or stalled the match ---

TEST_F(OnlineTest, RepeatedGiveUpsCountOneWin) {
  opponentToMove();
  for (int i = 0; i < 3; ++i) send({GOO_RETRY});
  ticks(5);
  EXPECT_EQ(ex_nPlayer1Win, 1);
  EXPECT_EQ(callsTo("doPlayResult").size(), 1u);
  EXPECT_EQ(layer_->dlgKind(), kRestartRequest);
}

TEST_F(OnlineTest, AMoveRightBehindTheOpeningDieWaitsForTheOpening) {
  startMatch(kPlayOnline);
  ASSERT_TRUE(tickUntil([&] { return onScreen(Tap::Dice1); }, 20));
  ASSERT_TRUE(tap(Tap::Dice1));
  probe().setOpeningDice(2, 1);
  // The peer won the opening and moved at once; both arrive in one tick.
  send({GOO_FIRST, 5, 2, 0, 0});
  send({GOO_MOVE, 1, 2, 12, 5});
  ASSERT_TRUE(tickUntil([&] { return B_Get_currentPlayer() == ex_cPlayer1; }, 120));
  EXPECT_EQ((std::vector<std::string>{"24 22", "13 8"}), traced("move"));
  EXPECT_NE(layer_->dlgKind(), kUnstableNetwork);
}

TEST_F(OnlineTest, ARerollAfterATieThatComesBeforeOurTieIsKeptForTheNextRound) {
  startMatch(kPlayOnline);
  ASSERT_TRUE(tickUntil([&] { return onScreen(Tap::Dice1); }, 20));
  ASSERT_TRUE(tap(Tap::Dice1));
  probe().setOpeningDice(3, 1);
  send({GOO_FIRST, 3, 1, 0, 0});
  send({GOO_FIRST, 6, 3, 0, 0});  // the peer saw the tie first and rolled again
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kSameDice; }, 60));
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kNoDialog && layer_->tick() >= 10; }, 80));
  ASSERT_TRUE(tap(Tap::Dice1));
  probe().setOpeningDice(2, 6);
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kWhoBegins; }, 60));
  EXPECT_EQ(B_Get_currentPlayer(), ex_cPlayer2);
}

TEST_F(OnlineTest, AnOpeningDieOutOfRangeIsAnUnstableNetwork) {
  for (int die : {0, 7, -3}) {
    startMatch(kPlayOnline);
    messageClear();
    ASSERT_TRUE(tickUntil([&] { return onScreen(Tap::Dice1); }, 20));
    send({GOO_FIRST, die, 1, 0, 0});
    ticks(2);
    EXPECT_EQ(layer_->dlgKind(), kUnstableNetwork) << die;
  }
}

TEST_F(OnlineTest, ANetworkFailureBehindADialogWaitsForItToClose) {
  const std::pair<int, int> cases[] = {{GOO_NETFAIL, kUnstableNetwork}, {GOO_ERROR, kError}};
  for (const auto& [kind, expected] : cases) {
    const int dialog = expected;  // clang 14 cannot capture a structured binding
    startMatch(kPlayOnline);
    messageClear();
    ASSERT_TRUE(tickUntil([&] { return onScreen(Tap::Dice1); }, 20));
    ASSERT_TRUE(tap(Tap::Dice1));
    probe().setOpeningDice(2, 1);
    send({GOO_FIRST, 5, 2, 0, 0});
    ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kWhoBegins; }, 60));
    send({kind});
    ticks(3);
    EXPECT_EQ(layer_->dlgKind(), kWhoBegins) << "the dialog stays until it closes";
    EXPECT_TRUE(tickUntil([&] { return layer_->dlgKind() == dialog; }, 60)) << kind;
  }
}

TEST_F(OnlineTest, ThePeersWinningMoveWithItsDepartureRightBehindCountsOneLoss) {
  opponentToMove();
  // White (the peer) has one checker left, on our 2; its 2 bears it off.
  probe().setPosition(boardOf({{2, -1}, {12, 15}, {kYouTray, 14}}).data());
  send({GOO_MOVE, 23, 2});
  send({GOO_LEFT});
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kOpponentLeft; }, 60));
  EXPECT_EQ(ex_nPlayer1Win, 0);
  EXPECT_EQ(ex_nPlayer1Lose, 1);
  ticks(80);
  EXPECT_EQ(ex_nPlayer1Lose, 1);
  EXPECT_EQ(ex_nPlayer1Win, 0);
  EXPECT_EQ(callsTo("doPlayResult").size(), 1u);
}

TEST_F(OnlineTest, AcceptingARestartThenTheDepartureCountsNothingMoreAndTheBackKeyLeavesTheWait) {
  opponentToMove();
  send({GOO_RETRY});
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kRestartRequest; }, 10));
  ASSERT_TRUE(tap(Tap::DialogYes));
  EXPECT_EQ(callsTo("doMultiPlayStart").size(), 1u);
  send({GOO_LEFT});
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kOpponentLeft; }, 10));
  EXPECT_EQ(ex_nPlayer1Win, 1) << "the give-up's win, and no second one";

  // Waiting for a new game that never comes: the back key leaves.
  startMatch(kPlayOnline);
  opponentToMove();
  send({GOO_RETRY});
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kRestartRequest; }, 10));
  ASSERT_TRUE(tap(Tap::DialogYes));
  ticks(100);
  EXPECT_FALSE(layer_->leaving());
  backKey();
  ticks(1);
  EXPECT_TRUE(layer_->leaving());
}

TEST_F(OnlineTest, ANewGameAskedForBeginsWhenTheRestartComes) {
  opponentToMove();
  send({GOO_RETRY});
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kRestartRequest; }, 10));
  ASSERT_TRUE(tap(Tap::DialogYes));
  ticks(5);
  EXPECT_EQ(layer_->dlgKind(), kNoDialog) << "waiting behind the please-wait text";
  send({GOO_RESTART});
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kFirstPlayer; }, 5));
  EXPECT_EQ(layer_->gameState(), kOpeningRoll);
  expectStartPosition();
  // The opening of the new game runs as the first one did.
  ASSERT_TRUE(tickUntil([&] { return onScreen(Tap::Dice1) && layer_->dlgKind() == kNoDialog; }, 40));
}
