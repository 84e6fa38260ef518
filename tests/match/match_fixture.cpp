/*
 * Drives a real match scene the way a player would and reads or sets its inner state for the
 * tests. A test starts a match, then moves time on in match ticks, while its taps go to the points
 * the layer reports for its controls. The automatic player is built from the same taps: one step
 * either acts or lets a tick pass, and a whole game is that step repeated. Trace lines are
 * gathered from set-up to teardown, so tests can check what happened as well as the final state.
 */
#include "match_fixture.h"
#include "match_scene_env.h"


#include "ai/worker.h"
#include "match/stone_sprite.h"
#include "platform/director.h"
#include "platform/host_call.h"
#include "platform/input.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/sprite.h"
#include "platform/trace.h"
#include "rules/random.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace match;

using namespace bg;
using Tap = BoardLayer::Tap;

// --- probe ---
bool BoardLayerProbe::touchOn() const { return l_->m_pTouchListener && l_->m_pTouchListener->isEnabled(); }
bool BoardLayerProbe::workerThreaded() const { return l_->m_pWorker && l_->m_pWorker->threaded(); }
std::string BoardLayerProbe::offCount(bool black) const {
  return (black ? l_->m_pOffNumLabelB : l_->m_pOffNumLabelW)->getString();
}
// Returns at once unless a request is out, so it can be called before every tick.
void BoardLayerProbe::waitForWorker() const {
  if (l_->m_pWorker && l_->m_bAiPending) l_->m_pWorker->waitIdle();
}
std::string BoardLayerProbe::names() const {
  return l_->m_pNameLabel1->getString() + "/" + l_->m_pNameLabel2->getString();
}
std::string BoardLayerProbe::noMoveText() const { return l_->m_pNoMoveLabel->getString(); }
bool BoardLayerProbe::undoGreyShown() const { return l_->m_pUndoSprite->isVisible(); }
bool BoardLayerProbe::undoOffered() const { return l_->m_pUndoMenu->isVisible(); }

void BoardLayerProbe::setPosition(const int8_t board[28]) {
  B_Set_Board(board);
  l_->draw_stone();
}

// The rules engine and the layer hold separate copies of the dice; both are written so that the
// dice drawn are the dice played.
void BoardLayerProbe::setDice(int8_t a, int8_t b, int8_t c, int8_t d) {
  B_Set_dice(a, b, c, d);
  const int8_t v[4] = {a, b, c, d};
  for (int k = 0; k < 4; ++k) l_->m_cDice[k] = v[k];
  l_->draw_dice();
}

// Changes only the layer's copy and does not redraw, so it has to run before the opening roll's
// result is read.
void BoardLayerProbe::setOpeningDice(int8_t mine, int8_t theirs) {
  l_->m_cDice[0] = mine;
  l_->m_cDice[1] = theirs;
}

// --- fixture ---
void MatchTest::SetUp() {
  dir_ = match_env::open("match_test", pictures_);
  trace_.clear();
  trace::setSink([this](const std::string& k, const std::string& d) { trace_.emplace_back(k, d); });
}

// The sink captures this fixture, so it is removed before the fixture goes; closing the scene
// first still lets teardown lines reach trace_.
void MatchTest::TearDown() {
  match_env::close(dir_);
  trace::setSink(nullptr);
}

// Settings and seed are set before the scene is built. A failed ASSERT here ends only this helper,
// not the calling test.
void MatchTest::startMatch(int playType, int level, uint32_t seed) {
  ex_cPlayType = static_cast<uint8_t>(playType);
  ex_cLevel = static_cast<uint8_t>(level);
  game_seed(seed);
  layer_ = match_env::runMatch();
  ASSERT_NE(layer_, nullptr);
  ASSERT_EQ(layer_->dlgKind(), kFirstPlayer);
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kNoDialog; }, 20));
}

void MatchTest::frames(int n) { match_env::frames(n); }

void MatchTest::ticks(int n) {
  for (int i = 0; i < n; ++i) {
    Scene* running = Director::instance().getRunningScene();
    // A test may have replaced the scene, leaving layer_ dangling; it is only compared as a
    // pointer until it proves to be the running scene's first child.
    const bool ours = layer_ && running && !running->getChildren().empty() &&
                      running->getChildren()[0] == layer_;
    if (ours) probe().waitForWorker();
    Director::instance().step(0.1f);
  }
}

void MatchTest::tapAt(Vec2 design) { match_env::tapAt(design); }

bool MatchTest::tap(Tap what, int index) {
  Vec2 p;
  if (!layer_->tapPoint(what, index, &p)) return false;
  tapAt(p);
  return true;
}

void MatchTest::backKey() { match_env::backKey(); }

// False means no tap was made. After game over the clock is not advanced either, so a waiting loop
// needs its own limit or ticks.
bool MatchTest::playerAct() {
  BoardLayer& l = *layer_;
  if (l.gameState() == kGameOver) return false;
  if (l.dlgKind() == kWhoBegins && tap(Tap::DialogOk)) return true;
  // The second opening die may be rolled while the first still shows.
  if (l.dlgKind() == kNoDialog && (!l.animating() || l.gameState() == kOpeningRoll) && act()) return true;
  ticks(1);
  return false;
}

bool MatchTest::act() {
  const BoardLayer& l = *layer_;
  const bool twoPlayers = ex_cPlayType == kPlayTwoOnDevice;
  const bool p1 = B_Get_currentPlayer() == ex_cPlayer1;
  if (probe().touchOn() && l.gameState() == kOpeningRoll) {
    if (!twoPlayers) return l.turnStep() == kWaitingForRoll && tap(Tap::Dice1);
    if (!probe().firstRolled(0)) return tap(Tap::Dice1);
    if (!probe().firstRolled(1)) return tap(Tap::Dice2);
  }
  if (probe().touchOn() && l.gameState() == kPlaying && l.turnStep() == kWaitingForRoll)
    return p1 ? tap(Tap::Dice1) : twoPlayers && tap(Tap::Dice2);
  if (l.gameState() != kPlaying || l.turnStep() != kMoving || !(p1 || twoPlayers)) return false;
  // With nothing picked, the lowest point on offer is taken, then the bar. The fixed order makes a
  // seeded game repeatable.
  if (l.selectLoc() == -1) {
    for (int loc = 1; loc <= 24; ++loc)
      if (tap(Tap::PointButton, loc)) return true;
    return tap(Tap::BarButton);
  }
  for (int loc = 1; loc <= 27; ++loc)
    if (tap(Tap::Marker, loc)) return true;
  return false;
}

bool MatchTest::playToEnd(int limitTicks) {
  // The limit is virtual time, since taps use up frames too: 20000 ticks give 2000 s.
  const double end = Director::instance().totalTime() + 0.1 * limitTicks;
  while (layer_->gameState() != kGameOver) {
    if (Director::instance().totalTime() > end) return false;
    playerAct();
  }
  return true;
}

void MatchTest::openWith(int8_t p1Die, int8_t p2Die) {
  // The opening dice are read when both roll animations end.
  ASSERT_TRUE(tickUntil([&] { return onScreen(Tap::Dice1) && layer_->turnStep() == kWaitingForRoll; }, 30));
  ASSERT_TRUE(tap(Tap::Dice1));
  if (ex_cPlayType == kPlayTwoOnDevice) {
    ASSERT_TRUE(tap(Tap::Dice2));
  }
  probe().setOpeningDice(p1Die, p2Die);
  ASSERT_TRUE(tickUntil([&] { return layer_->dlgKind() == kWhoBegins; }, 40));
}

void MatchTest::playerOneToMove(int playType, const std::vector<int8_t>& board, int8_t a, int8_t b,
                                int8_t c, int8_t d) {
  startMatch(playType);
  // 5 against 2 makes player 1 begin; the wanted position and dice then replace the opening ones.
  openWith(5, 2);
  ASSERT_TRUE(tap(Tap::DialogOk));
  ASSERT_EQ(B_Get_currentPlayer(), ex_cPlayer1);
  probe().setPosition(board.data());
  probe().setDice(a, b, c, d);
  ASSERT_TRUE(tickUntil([&] { return layer_->turnStep() == kMoving || layer_->dlgKind() != kNoDialog; }, 20));
}

void MatchTest::screenshot(const std::string& name, bool alsoAt2x) {
  match_env::screenshot("match", name);
  if (alsoAt2x) match_env::screenshotAt2x("match", name);
}

std::vector<std::string> MatchTest::traced(const std::string& kind) const {
  std::vector<std::string> out;
  for (const auto& [k, d] : trace_)
    if (k == kind) out.push_back(d);
  return out;
}

std::vector<int8_t> boardOf(std::initializer_list<std::pair<int, int>> cells) {
  std::vector<int8_t> b(kBoardCells, 0);
  for (auto [loc, n] : cells) {
    if (loc >= 1 && loc <= 24) {
      // {5, 2} stores kBlack | 2 and {20, -15} stores kWhite | 15. A location given twice keeps
      // its last count.
      b[loc] = static_cast<int8_t>(n > 0 ? (kBlack | n) : (kWhite | -n));
    } else {
      b[loc] = static_cast<int8_t>(n);
    }
  }
  return b;
}
