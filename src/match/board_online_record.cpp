// What the peer of an online match is told of the local side's play: its rolls
// and the record of its turn, built step by step as the checkers move. Every
// call is a no-op outside an online match, so the rest of the scene calls
// these unconditionally.
#include <algorithm>

#include "bridge/host_bridge.h"
#include "bridge/online_protocol.h"
#include "match/board_layer.h"

void BoardLayer::sendRoll() {
  if (onlineMatch()) doDice(m_cDice[0], m_cDice[1], m_cDice[2], m_cDice[3]);
}

void BoardLayer::sendOpeningDie() {
  if (onlineMatch()) doFirstSelect(m_cDice[0], m_cDice[1], m_cDice[2], m_cDice[3]);
}

// Player 1's turn is over: the peer gets its record.
void BoardLayer::sendTurnRecord() {
  if (onlineMatch() && sideToMoveIsPlayer1()) doMove(m_cMoveRec, 8);
}

// One step of player 1's, as the peer replays it.
void BoardLayer::recordStep(int from, int8_t die) {
  if (!onlineMatch() || !sideToMoveIsPlayer1() || m_nMoveRecIdx >= 4) return;
  m_cMoveRec[2 * m_nMoveRecIdx] = static_cast<int8_t>(from);
  m_cMoveRec[2 * m_nMoveRecIdx + 1] = die;
  ++m_nMoveRecIdx;
}

// Undo took the last step back.
void BoardLayer::unrecordStep() {
  if (!onlineMatch()) return;
  m_nMoveRecIdx = std::max(m_nMoveRecIdx - 1, 0);
  if (m_nMoveRecIdx <= 3) m_cMoveRec[2 * m_nMoveRecIdx] = m_cMoveRec[2 * m_nMoveRecIdx + 1] = 0;
}

// Player 1 is stuck with dice left: the record says so after its last step.
void BoardLayer::recordNoMoreMoves() {
  if (onlineMatch() && sideToMoveIsPlayer1() && m_nMoveRecIdx <= 3)
    m_cMoveRec[2 * m_nMoveRecIdx] = MOVE_NONE;
}
