// The online half of the match timer: the opponent's messages (one per tick),
// the roll countdown and the 40 s move time. The protocol is the peer's word,
// so every received move is checked by the rules engine before it is replayed.
#include <algorithm>

#include "bridge/host_bridge.h"
#include "bridge/online_protocol.h"
#include "match/board_layer.h"
#include "platform/action.h"
#include "platform/menu.h"
#include "platform/sprite.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace bg;
using namespace match;

namespace {
constexpr float kMoveSeconds = 40.0f;
}

void BoardLayer::onlineCycle(float dt) {
  msg_proc();
  if (!onlineDialogWait()) return;
  if (m_nTurnStep == kWaitingForRoll) onlineRollStep();
  if (m_nGameState == kPlaying && m_nTurnStep == kDiceSettled && m_nTick >= 10 && !onlineTurnStart()) return;
  if (m_nGameState == kPlaying && (m_nTurnStep == kMoving || m_nTurnStep == kRolling) && m_pMoveTime->isVisible())
    onlineMoveTime(dt);
  if (m_nGameState == kGameOver) onlineGameOverStep();
  if (m_nGameState == kOpeningRoll && m_nTurnStep == kDiceSettled && m_nTick >= 10 && m_cOppFirst[0] && m_cOppFirst[1])
    onlineOpeningDecided();
}

// The dialogs that time themselves out; true when the turn cycle may run this tick.
bool BoardLayer::onlineDialogWait() {
  switch (m_nDlgKind) {
    case 0: case 6: case 7:
      return !m_bAnimating;
    case 2:
      if (m_nTick == 30) {
        beginPlay();
        m_pPauseBtnMenu->setEnabled(true);
        showDiceForSideToMove();
        if (sideToMoveIsPlayer1()) setBoardTouch(true);
        disappearDlg();
      }
      return false;
    case 4:
      if (m_nTick == 30) {
        waitForRoll();
        disappearDlg();
      }
      return false;
    case 5:
      if (m_nTick == 20) disappearDlg();
      return false;
    case 11:
      if (m_nTick >= 61) {
        leaveMatch();
        disappearDlg();
      }
      return false;
    default:
      return false;
  }
}

// The roll invitation and the countdown that rolls for a player who waits.
void BoardLayer::onlineRollStep() {
  if (m_nTick == 10) rollDice_ready(true);
  if (m_nTick == 1 && m_nGameState == kPlaying) {
    for (Sprite* d : m_pDice) d->setVisible(false);
    m_pTurnBadge1->setVisible(sideToMoveIsPlayer1());
    m_pTurnBadge2->setVisible(!sideToMoveIsPlayer1());
  }
  if ((m_nGameState == kPlaying && sideToMoveIsPlayer1()) || m_nGameState == kOpeningRoll) {
    if (m_nTick >= 10 && m_nTick <= 60) dice_countdown();
    if (m_nTick == 70) {
      if (m_nGameState == kPlaying)
        dice_roll(false);
      else
        dice_roll_one(true, false);
    }
  }
}

// The dice have settled: the turn starts with its move time, or the no-move
// notice is shown (false: nothing more this tick).
bool BoardLayer::onlineTurnStart() {
  beginMoving();
  if (sideToMoveIsPlayer1() && !B_Find_allmove(m_cMovable)) {
    m_cMoveRec[0] = MOVE_NONE;
    viewDlg(kNoMoreMoves);
    return false;
  }
  m_pPauseBtnMenu->setEnabled(true);
  if (sideToMoveIsPlayer1()) draw_find_first();
  restartWait();
  m_fMoveElapsed = 0;
  m_pMoveTime->setPositionX(centre(sideToMoveIsPlayer1() ? 64 : -296, 0).x);
  m_pMoveTime->setVisible(true);
  m_pMoveTimeGage->setVisible(true);
  m_pMoveTimeGage->setTextureRect(Rect(0, 0, 112, 20));
  m_pMoveTimeGage->setPositionX(m_moveTimeSize.width * 0.5f);
  return true;
}

// After the game: the result window, then back out 6 s later.
void BoardLayer::onlineGameOverStep() {
  if (m_pResultBoard->isVisible()) {
    if (m_nTick >= 61) {
      m_pResultMenu->setEnabled(false);
      leaveMatch();
    }
  } else if (m_nTick == 15) {
    m_pPopBack->setVisible(true);
    setResultWindow(lostOnBoard() ? 1 : 0);
  }
}

// Player 1 has not borne off all 15, and player 2 has, or player 1's time ran out.
bool BoardLayer::lostOnBoard() const {
  return m_cBoard[26] != 15 && (m_cBoard[27] == 15 || sideToMoveIsPlayer1());
}

// Both opening dice are known: a tie is rolled again, otherwise the higher die begins.
void BoardLayer::onlineOpeningDecided() {
  if (m_cDice[0] == m_cDice[1]) {
    m_bFirstRolled[0] = m_bFirstRolled[1] = 0;
    viewDlg(kSameDice);
  } else {
    B_Set_dice(m_cDice[0], m_cDice[1], 0, 0);
    B_Set_first(m_cDice[0] > m_cDice[1] ? ex_cPlayer1 : ex_cPlayer2);
    viewDlg(kWhoBegins);
  }
  std::fill(std::begin(m_cOppFirst), std::end(m_cOppFirst), 0);
}

void BoardLayer::onlineMoveTime(float dt) {
  m_fMoveElapsed += dt;
  const float remaining = kMoveSeconds - m_fMoveElapsed;
  if (remaining > 0) {
    const int s = static_cast<int>(remaining);
    if (s < 10) {
      if (s != m_nBeepSec) {
        m_nBeepSec = s;
        m_nBlink = 0;
        playEffect("snd/time.ogg");
      }
      m_nBlink += 1;
      m_pMoveTimeGage->setVisible(m_nBlink < 5);
    }
    const float w = 112.0f * remaining / kMoveSeconds;
    m_pMoveTimeGage->setTextureRect(Rect(0, 0, w, 20));
    m_pMoveTimeGage->setPositionX(m_moveTimeSize.width * 0.5f + w * 0.5f - 56);
    return;
  }
  if (sideToMoveIsPlayer1()) {
    m_cMoveRec[0] = MOVE_TIMEOUT;
    doMove(m_cMoveRec, 1);
    m_pMoveTimeGage->setVisible(false);
    viewDlg(kTimeOut);
    gamedone_proc();
  } else {
    // Only the opponent's own device ends its turn; here the display starts over.
    m_fMoveElapsed = 0;
    m_pMoveTime->setVisible(true);
    m_pMoveTimeGage->setVisible(true);
  }
}

void BoardLayer::dice_countdown() {
  int shown = -1;
  if (m_nTick % 10 == 0 && m_nTick >= 10 && m_nTick <= 50) shown = (m_nTick - 10) / 10;
  if (m_nTick % 10 != 0) return;
  for (int k = 0; k < 5; ++k) {
    Sprite* s = m_pDiceTime[k];
    if (!s) continue;
    const bool on = k == 4 - shown && shown >= 0;
    if (on && !s->isVisible()) {
      s->setScale(1.0f);
      s->runAction(ScaleBy::create(0.5f, 0.9f));
    }
    s->setVisible(on);
  }
}

// The roll countdown's five images exist only online (null otherwise).
void BoardLayer::hideRollCountdown() {
  for (Sprite* s : m_pDiceTime)
    if (s) s->setVisible(false);
}

void BoardLayer::resetRollCountdown() {
  for (Sprite* s : m_pDiceTime)
    if (s) s->setScale(1.0f);
}
