// Whole games through taps, and the computer's hand-off timing.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "match_fixture.h"
#include "platform/director.h"
#include "platform/node.h"
#include "platform/sprite.h"
#include "rules/random.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace match;

using Tap = BoardLayer::Tap;

namespace {
int countOf(int8_t cell) { return cell & 0x0F; }

// Every checker is somewhere: 15 a side on the board, the bars and the trays.
void expectAllCheckers(const int8_t* b) {
  int black = 0, white = 0;
  for (int p = 1; p <= 24; ++p) ((b[p] & kBlack) ? black : white) += countOf(b[p]);
  const bool p1Black = ex_cPlayer1 == kBlack;
  (p1Black ? black : white) += b[0] + b[26];
  (p1Black ? white : black) += b[25] + b[27];
  EXPECT_EQ(black, 15);
  EXPECT_EQ(white, 15);
}

// Nodes in the scene below n: the match builds them all at the start and only
// shows, hides and moves them afterwards.
int nodesBelow(const bg::Node* n) {
  int count = 0;
  for (const bg::Node* c : n->getChildren()) count += 1 + nodesBelow(c);
  return count;
}
}  // namespace

TEST_F(MatchTest, TwoLocalPlayersPlayAWholeGameByTapsOnly) {
  startMatch(kPlayTwoOnDevice, 1, 11);
  const int nodes = nodesBelow(layer_);
  ASSERT_TRUE(playToEnd()) << "state " << layer_->gameState() << " step " << layer_->turnStep()
                           << " dlg " << layer_->dlgKind() << " sel " << layer_->selectLoc()
                           << " anim " << layer_->animating() << " touch " << probe().touchOn()
                           << " player " << int(B_Get_currentPlayer()) << " dice "
                           << int(g_cDice[0]) << int(g_cDice[1]) << int(g_cDice[2]) << int(g_cDice[3]);
  const int8_t* b = layer_->board();
  EXPECT_TRUE(b[26] == 15 || b[27] == 15);
  expectAllCheckers(b);
  ASSERT_TRUE(tickUntil([&] { return !traced("result").empty(); }, 20));
  EXPECT_EQ(traced("result").back(), "win");  // two players: the window shows the winner
  EXPECT_GT(traced("move").size(), 30u);
  EXPECT_EQ(nodesBelow(layer_), nodes);
}

// The state lines of a whole game go round the turn cycle: from the opening's
// end, every turn rolls, settles, moves and passes, until the game ends.
TEST_F(MatchTest, TraceShowsEveryTurnGoingRoundTheCycle) {
  startMatch(kPlayTwoOnDevice, 1, 11);
  ASSERT_TRUE(playToEnd());
  std::vector<std::string> steps;  // transition names, the tick restarts left out
  for (const std::string& line : traced("state")) {
    const std::string name = line.substr(0, line.find(' '));
    if (name != "wait") steps.push_back(name);
  }
  const std::map<std::string, std::vector<std::string>> next = {
      {"beginPlay", {"beginMoving"}},
      {"beginMoving", {"waitForRoll", "endGame"}},
      {"waitForRoll", {"startRoll"}},
      {"startRoll", {"diceSettled"}},
      {"diceSettled", {"beginMoving"}},
  };
  auto from = std::find(steps.begin(), steps.end(), "beginPlay");
  ASSERT_NE(from, steps.end());
  ASSERT_EQ(steps.back(), "endGame");
  int turns = 0;
  for (auto it = from; it + 1 != steps.end(); ++it) {
    const auto& allowed = next.at(*it);
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), *(it + 1)), allowed.end())
        << *it << " then " << *(it + 1) << " at " << (it - steps.begin());
    turns += *it == "waitForRoll";
  }
  EXPECT_GT(turns, 10);
}

struct GameCase {
  int level;        // ex_cLevel
  uint8_t colour;   // player 1's checkers
};

class ComputerGame : public MatchTest, public ::testing::WithParamInterface<GameCase> {};

TEST_P(ComputerGame, ReachesTheResultWithEveryCheckerAccountedFor) {
  ex_cPlayer1 = GetParam().colour;
  ex_cPlayer2 = GetParam().colour == kBlack ? kWhite : kBlack;
  startMatch(kPlayVsComputer, GetParam().level, 5);
  ASSERT_TRUE(probe().workerThreaded());
  const int nodes = nodesBelow(layer_);
  ASSERT_TRUE(playToEnd());
  expectAllCheckers(layer_->board());
  ASSERT_TRUE(tickUntil([&] { return !traced("result").empty(); }, 20));
  EXPECT_EQ(nodesBelow(layer_), nodes);
  const bool p1Won = layer_->board()[26] == 15;
  EXPECT_EQ(traced("result").back(), p1Won ? "win" : "lose");
  // Retry starts a fresh game on the same scene.
  ASSERT_TRUE(tap(Tap::ResultRetry));
  EXPECT_EQ(layer_->gameState(), kOpeningRoll);
  EXPECT_EQ(layer_->dlgKind(), kFirstPlayer);
}

// The lowest level runs the tutorial; player 1 plays either colour.
INSTANTIATE_TEST_SUITE_P(Levels, ComputerGame,
                         ::testing::Values(GameCase{0, kBlack}, GameCase{1, kWhite},
                                           GameCase{2, kBlack}, GameCase{3, kWhite}));

TEST_F(MatchTest, ComputerMovesNoSoonerThanTwoPointOneSecondsAfterItsDiceSettle) {
  startMatch(kPlayVsComputer, 1, 3);
  openWith(2, 5);  // the computer begins with the opening dice
  ASSERT_TRUE(tap(Tap::DialogOk));
  const double settled = bg::Director::instance().totalTime();
  const size_t before = traced("move").size();
  ASSERT_TRUE(tickUntil([&] { return traced("move").size() > before; }, 100));
  // 1.0 s before the request, at least 1.1 s after it (less the tap's two frames).
  EXPECT_GE(bg::Director::instance().totalTime() - settled, 2.1 - 2.5 / 60);
}

TEST_F(MatchTest, ComputerRollsTwoSecondsIntoItsTurn) {
  startMatch(kPlayVsComputer, 1, 3);
  openWith(6, 1);  // player 1 begins
  ASSERT_TRUE(tap(Tap::DialogOk));
  EXPECT_TRUE(probe().turnMark()->isVisible());
  EXPECT_EQ(probe().turnMark()->getPositionX(), layer_->centre(146, 0).x);  // over black
  ASSERT_TRUE(tickUntil([&] {
    playerAct();
    return B_Get_currentPlayer() == ex_cPlayer2;
  }));
  // The turn began `tick()` ticks ago; the roll comes on its 20th tick.
  int sinceTurn = layer_->tick();
  bool computersBadge = false;  // shown from the turn's first tick until the dice invite
  while (layer_->turnStep() == kWaitingForRoll && sinceTurn < 40) {
    ticks(1);
    ++sinceTurn;
    if (sinceTurn == 5)
      computersBadge = probe().turnBadge(2)->isVisible() && !probe().turnBadge(1)->isVisible();
  }
  EXPECT_EQ(layer_->turnStep(), kRolling);
  EXPECT_EQ(sinceTurn, 20);
  EXPECT_TRUE(computersBadge);
  EXPECT_EQ(probe().turnMark()->getPositionX(), layer_->centre(265, 0).x);  // over white
}

TEST_F(MatchTest, PausePopupStopsTheComputersClock) {
  startMatch(kPlayVsComputer, 1, 3);
  openWith(2, 5);  // the computer begins
  ASSERT_TRUE(tap(Tap::DialogOk));
  ticks(4);
  ASSERT_TRUE(tap(Tap::PauseButton));
  const int frozen = layer_->tick();
  ticks(50);
  EXPECT_EQ(layer_->tick(), frozen);
  EXPECT_FALSE(probe().aiPending());
  ASSERT_TRUE(tap(Tap::PauseItem, 4));  // continue
  // The worker is asked on the 10th tick after the dice settled, pause or not.
  int more = 0;
  while (!probe().aiPending() && more < 20) {
    ticks(1);
    ++more;
  }
  EXPECT_TRUE(probe().aiPending());
  EXPECT_EQ(frozen + more, 10);
}

TEST_F(MatchTest, TickCountWrapsToZeroAfterTenMillion) {
  playerOneToMove(2, boardOf({{5, 2}, {1, 13}, {20, -15}}), 3, 1);
  probe().setTick(9999999);
  ticks(1);
  EXPECT_EQ(layer_->tick(), 10000000);
  ticks(1);
  EXPECT_EQ(layer_->tick(), 0);
}

TEST_F(MatchTest, ReturnToTheForegroundOpensThePausePopupInALocalGame) {
  playerOneToMove(2, boardOf({{5, 2}, {1, 13}, {20, -15}}), 3, 1);
  ex_bCall = 1;
  ticks(1);
  EXPECT_EQ(ex_bCall, 0);
  EXPECT_TRUE(onScreen(Tap::PauseItem, 4));
  const int frozen = layer_->tick();
  ticks(5);
  EXPECT_EQ(layer_->tick(), frozen);
  EXPECT_EQ(ex_nPlayer1Lose, 0);
}

// Every die of a match comes from the rules engine's seeded generator.
TEST_F(MatchTest, TheSameSeedPlaysTheSameGameAgain) {
  startMatch(kPlayTwoOnDevice, 1, 21);
  ASSERT_TRUE(playToEnd());
  const std::vector<std::string> first = traced("move");
  ASSERT_TRUE(tickUntil([&] { return onScreen(Tap::ResultRetry); }, 40));
  game_seed(21);
  ASSERT_TRUE(tap(Tap::ResultRetry));
  trace_.clear();
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kNoDialog; }, 20));
  // The dice shown are the dice the rules engine plays, every turn.
  int settled = 0;
  for (int guard = 0; layer_->gameState() != kGameOver && guard < 20000; ++guard) {
    if (layer_->gameState() == kPlaying && layer_->turnStep() == kDiceSettled) {
      ++settled;
      for (int k = 0; k < 4; ++k) ASSERT_EQ(layer_->dice()[k], g_cDice[k]) << "turn " << settled;
      ticks(10 - layer_->tick());
      continue;
    }
    playerAct();
  }
  EXPECT_GT(settled, 20);
  EXPECT_EQ(traced("move"), first);
}
