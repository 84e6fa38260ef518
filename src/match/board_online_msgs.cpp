// The opponent's messages, one per tick. A peer is outside input: every value
// is checked before it reaches the rules engine or the screen, and a message
// that breaks the protocol is handled as an unstable network.
#include "bridge/host_bridge.h"
#include "bridge/message_queue.h"
#include "bridge/online_protocol.h"
#include "match/board_layer.h"
#include "platform/label.h"
#include "platform/sprite.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace bg;
using namespace match;

namespace {
bool isDie(int8_t v) { return v >= 1 && v <= 6; }

// A roll as the peer reports it: two dice, or four equal ones.
bool isRoll(const int8_t* d) {
  if (!isDie(d[0]) || !isDie(d[1])) return false;
  if (d[2] == 0 && d[3] == 0) return true;
  return d[0] == d[1] && d[2] == d[0] && d[3] == d[0];
}
}  // namespace

void BoardLayer::msg_proc() {
  // In play nothing is taken while the dice or a checker move: what comes
  // behind a move (a departure, a give-up) is handled once that move is on the board.
  if (m_bAnimating && m_nGameState != kOpeningRoll) return;
  if (m_bMovePending && (m_nGameState != kOpeningRoll || m_nDlgKind == kWhoBegins)) {
    m_bMovePending = false;
    onOpponentMove(m_cPendingMove);
    return;
  }
  if (m_cHeldFailure && m_nDlgKind == kNoDialog) {
    const int8_t kind = m_cHeldFailure;
    m_cHeldFailure = 0;
    networkFailed(kind);
    return;
  }
  if (m_bFirstHeld && m_nGameState == kOpeningRoll && !m_bFirstRolled[1]) {
    m_bFirstHeld = false;
    takeOpponentFirst(m_cHeldFirst);
    return;
  }
  if (getMessageCount() < 1) return;
  getMessage();
  handleMessage(ex_cGooMsg);
}

void BoardLayer::handleMessage(const int8_t* m) {
  switch (m[0]) {
    case GOO_NETFAIL:
    case GOO_ERROR:
      networkFailed(m[0]);
      return;
    case GOO_FIRST:
      // Late, during play or after the game: nothing to decide any more.
      if (m_nGameState != kOpeningRoll) return;
      if (!isDie(m[1])) {
        protocolBrokenByPeer();  // the opening could never be decided
        return;
      }
      if (m_bFirstRolled[1]) {
        // The peer rolls again after a tie we have not seen yet; a second
        // die in one round is no opening at all.
        if (m_bFirstHeld) {
          protocolBrokenByPeer();
          return;
        }
        for (int k = 0; k < 4; ++k) m_cHeldFirst[k] = m[1 + k];
        m_bFirstHeld = true;
        return;
      }
      takeOpponentFirst(m + 1);
      return;
    case GOO_DICE:
      if (m_nGameState != kPlaying || sideToMoveIsPlayer1() || !isRoll(m + 1)) {
        protocolBrokenByPeer();
        return;
      }
      if (m_nTurnStep == kWaitingForRoll && m_pTurnBadge2->isVisible()) rollDice_ready(false);
      for (int k = 0; k < 4; ++k) m_cDice[k] = m[1 + k];
      dice_roll(true);
      return;
    case GOO_MOVE:
      onOpponentMove(m + 1);
      return;
    case GOO_LEFT:
      onOpponentLeft();
      return;
    case GOO_RETRY:
      onRestartRequest();
      return;
    case GOO_RESTART:
      // Only a side waiting for the new game it asked for starts one.
      if (!m_bRetryAsked) return;
      waitForRoll();
      m_bRetryAsked = 0;
      setBackKey(true);
      m_pWaitLabel->setVisible(false);
      m_pLoading->setVisible(false);
      m_pPopBack->setVisible(false);
      viewDlg(kFirstPlayer);
      return;
    default:
      return;  // not a kind the match scene handles
  }
}

void BoardLayer::takeOpponentFirst(const int8_t* dice) {
  for (int k = 0; k < 4; ++k) m_cOppFirst[k] = dice[k];
  m_cDice[1] = dice[0];
  m_cDice[2] = m_cDice[3] = 0;
  dice_roll_one(false, true);
}

// Once per game: a game in play is won; one that ended on the board keeps the
// result it had; between games the departure counts only if nothing else did.
void BoardLayer::onOpponentLeft() {
  if (m_pResultBoard->isVisible()) disappearResultWindow();
  if (!m_bGameCounted) {
    if (m_nGameState == kPlaying) {
      ex_nPlayer1Win += 1;
      m_bGameCounted = true;
      doPlayResult();
    } else if (resultDue()) {
      countOnlineResult(lostOnBoard());
    } else if (ex_nPlayer1Win == m_nWinAtStart && ex_nPlayer1Lose == m_nLoseAtStart && !m_bRetryAsked) {
      ex_nPlayer1Win = m_nWinAtStart + 1;
      m_bGameCounted = true;
      doPlayResult();
    }
  }
  gamedone_proc();
  viewDlg(kOpponentLeft);
}

// The peer gave up and asks for a new game: a win only for a game in play, once.
void BoardLayer::onRestartRequest() {
  // Asked already, or we asked first: the new game follows without a question.
  if (m_nDlgKind == kRestartRequest || m_bRetryAsked) return;
  if (m_nGameState == kPlaying && !m_bGameCounted) {
    ex_nPlayer1Win += 1;
    m_bGameCounted = true;
    doPlayResult();
  }
  gamedone_proc();
  viewDlg(kRestartRequest);
}

void BoardLayer::networkFailed(int8_t kind) {
  // The leaving dialogs end the match anyway.
  if (m_nDlgKind == kOpponentLeft || m_nDlgKind == kUnstableNetwork || m_nDlgKind == kError) return;
  if (m_nDlgKind != kNoDialog) {
    if (!m_cHeldFailure) m_cHeldFailure = kind;
    return;
  }
  gamedone_proc();
  viewDlg(kind == GOO_ERROR ? kError : kUnstableNetwork);
}

bool BoardLayer::resultDue() const {
  return m_nGameState == kGameOver && !m_bGameCounted && !m_pResultBoard->isVisible() &&
         (m_nDlgKind == kNoDialog || m_nDlgKind == kTimeOut);
}

// The opponent's move record, in its own numbering; replayed mirrored.
void BoardLayer::onOpponentMove(const int8_t* rec) {
  if (m_nDlgKind == kWhoBegins) {
    // As the who-begins dialog's OK would.
    beginPlay();
    showDiceForSideToMove();
    disappearDlg();
  }
  if (m_nGameState == kOpeningRoll && !m_bMovePending) {
    // Right behind the peer's opening die: it waits until the opening is decided.
    for (int k = 0; k < 8; ++k) m_cPendingMove[k] = rec[k];
    m_bMovePending = true;
    return;
  }
  if (m_nGameState != kPlaying || sideToMoveIsPlayer1()) {
    protocolBrokenByPeer();
    return;
  }
  if (m_bAnimating) {
    for (int k = 0; k < 8; ++k) m_cPendingMove[k] = rec[k];
    m_bMovePending = true;
    return;
  }
  if (rec[0] == MOVE_NONE) {
    viewDlg(kNoMoreMoves);
    return;
  }
  if (rec[0] == MOVE_TIMEOUT) {
    m_pMoveTimeGage->setVisible(false);
    viewDlg(kTimeOut);
    gamedone_proc();
    return;
  }
  for (int8_t& c : m_cMoveRec) c = 0;
  int pairs = 0;
  for (; pairs < 4; ++pairs) {
    const int8_t from = rec[2 * pairs], die = rec[2 * pairs + 1];
    if (from == 0 && die == 0) break;
    if (die < 0 || die > 6) {
      protocolBrokenByPeer();
      return;
    }
    m_cMoveRec[2 * pairs] = static_cast<int8_t>(25 - from);
    m_cMoveRec[2 * pairs + 1] = die;
  }
  m_nMoveRecCnt = pairs;
  m_nMoveRecIdx = 0;
  beginMoving();
  // The engine plays the roll the peer showed, not the dice its record
  // claims: a step with a die that was not rolled fails the rules check below.
  B_Set_dice(m_cDice[0], m_cDice[1], m_cDice[2], m_cDice[3]);
  // Each pair is checked against the rules before it is applied.
  player2NextSelect(pairs > 0 ? m_cMoveRec[0] : -1);
}

void BoardLayer::protocolBrokenByPeer() { networkFailed(GOO_NETFAIL); }
