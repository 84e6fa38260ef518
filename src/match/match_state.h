// The values of the match scene's three state integers. The fields stay plain
// ints (m_nGameState, m_nTurnStep, m_nDlgKind); these names say what they hold.
// Every write of the game state, the turn step and the tick is in board_state.cpp.
#pragma once

namespace match {

// m_nGameState
enum GameState : int {
  kOpeningRoll = 0,
  kPlaying = 1,
  kGameOver = 2,
};

// m_nTurnStep
enum TurnStep : int {
  kMoving = 0,          // the local player selects, the computer thinks, or the peer's moves replay
  kWaitingForRoll = 1,
  kRolling = 2,
  kDiceSettled = 3,
};

// m_nDlgKind: the dialog or notice shown, 0 for none.
enum DlgKind : int {
  kNoDialog = 0,
  kFirstPlayer = 1,       // notice, closes after 1 s
  kWhoBegins = 2,         // OK
  kNoMoreMoves = 3,       // notice, ends the turn after 1 s
  kSameDice = 4,          // online, OK or 3 s
  kTimeOut = 5,           // online notice, 2 s
  kForfeit = 6,           // YES / NO
  kForfeitRestart = 7,    // YES / NO
  kOpponentLeft = 8,      // online, OK
  kUnstableNetwork = 9,   // online, OK
  kError = 10,            // online, OK
  kRestartRequest = 11,   // online: the opponent asks for a new game, YES / NO
};

// The questions keep the tick running behind them; the notices have no window of their own.
inline bool isQuestion(int kind) { return kind == kForfeit || kind == kForfeitRestart; }
inline bool isNotice(int kind) { return kind == kNoMoreMoves || kind == kTimeOut; }

}  // namespace match
