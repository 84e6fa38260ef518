// The match's state machine. Game state, turn step and tick change only here,
// through these named transitions; each writes a "state" trace line with the
// transition's name and the state it leads to:
//
//   game state    turn step         left by
//   opening roll  waiting for roll  startRoll (a die is rolled)
//   opening roll  rolling           diceSettled (end of the roll animation)
//   opening roll  dice settled      beginPlay (who-begins OK, or 3 s online);
//                                   online tie: waitForRoll
//   playing       waiting for roll  startRoll
//   playing       rolling           diceSettled
//   playing       dice settled      beginMoving, 1 s later
//   playing       moving            waitForRoll, the turn passed to the other side
//   game over     any               newGame, or leaving the match
//
// A local game's turn starts (beginPlay, and waitForRoll while playing) are saved;
// resumeTurn carries a saved game on at one of them.
//
// newGame sets up any game; endGame ends one from any state. restartWait only
// resets the tick every wait of the timer counts from; advanceTick is the clock.
#include <string>

#include "match/board_layer.h"
#include "platform/trace.h"
#include "settings/settings.h"

using namespace match;

namespace {
constexpr int kTickWrap = 9999999;

const char* gameStateName(int s) {
  switch (s) {
    case kOpeningRoll: return "opening";
    case kPlaying: return "playing";
    case kGameOver: return "over";
    default: return "unknown";
  }
}

const char* turnStepName(int s) {
  switch (s) {
    case kMoving: return "moving";
    case kWaitingForRoll: return "waiting";
    case kRolling: return "rolling";
    case kDiceSettled: return "settled";
    default: return "unknown";
  }
}
}  // namespace

bool BoardLayer::vsComputer() { return ex_cPlayType == kPlayVsComputer; }
bool BoardLayer::twoOnOneDevice() { return ex_cPlayType == kPlayTwoOnDevice; }
bool BoardLayer::onlineMatch() { return !vsComputer() && !twoOnOneDevice(); }

void BoardLayer::traceState(const char* transition) const {
  if (!bg::trace::enabled()) return;
  bg::trace::emit("state", std::string(transition) + " " + gameStateName(m_nGameState) + " " +
                               turnStepName(m_nTurnStep));
}

void BoardLayer::advanceTick() { m_nTick = m_nTick > kTickWrap ? 0 : m_nTick + 1; }

void BoardLayer::restartWait() {
  m_nTick = 0;
  traceState("wait");
}

void BoardLayer::newGame(int step) {
  m_nTick = 0;
  m_nTurnStep = step;
  m_nGameState = kOpeningRoll;
  traceState("newGame");
}

void BoardLayer::startRoll() {
  m_nTick = 0;
  m_nTurnStep = kRolling;
  traceState("startRoll");
}

void BoardLayer::diceSettled() {
  m_nTick = 0;
  m_nTurnStep = kDiceSettled;
  traceState("diceSettled");
}

void BoardLayer::beginPlay() {
  m_nTick = 0;
  m_nTurnStep = kDiceSettled;
  m_nGameState = kPlaying;
  traceState("beginPlay");
  saveTurnStart();  // the first turn starts with the opening dice
}

// The tick is left alone: the computer's wait and the online move time restart it themselves.
void BoardLayer::beginMoving() {
  m_nTurnStep = kMoving;
  traceState("beginMoving");
}

void BoardLayer::waitForRoll() {
  m_nTick = 0;
  m_nTurnStep = kWaitingForRoll;
  traceState("waitForRoll");
  if (m_nGameState == kPlaying) saveTurnStart();
}

// A saved game carried on at the turn start it was saved at.
void BoardLayer::resumeTurn(int step) {
  m_nTick = 0;
  m_nTurnStep = step;
  m_nGameState = kPlaying;
  traceState("resumeTurn");
}

void BoardLayer::endGame() {
  m_nTick = 0;
  m_nGameState = kGameOver;
  traceState("endGame");
}
