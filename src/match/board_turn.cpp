// The match timer: one tick every 0.1 s moves the game from the opening roll
// through the turns to the result. Every wait of a match counts these ticks.
#include "ai/worker.h"
#include "bridge/host_bridge.h"
#include "match/board_layer.h"
#include "platform/menu.h"
#include "platform/sprite.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace bg;
using namespace match;

void BoardLayer::cb_boardTimer(float dt) {
  if (m_bLeaving) return;
  if (ex_bCall) {
    ex_bCall = 0;
    if (!onlineMatch()) {
      if (m_pPauseBtnMenu->isEnabled()) {
        viewPauseButton();
        return;
      }
    } else if (m_nGameState == kPlaying) {
      // Leaving the application during an online game counts as a loss.
      ex_nPlayer1Lose += 1;
      doPlayResult();
    }
  }
  // The pause popup freezes the whole local game, the tick count included.
  if (!onlineMatch() && m_pPauseMenu->isVisible()) return;

  advanceTick();

  if (m_nDlgKind == kFirstPlayer) {
    if (m_nTick == 10) {
      disappearDlg();
      setBoardTouch(true);
    }
    return;
  }
  if (m_nDlgKind == kNoMoreMoves) {
    if (m_nTick == 10 && m_nGameState == kPlaying) player_turn();
    return;
  }
  if (!onlineMatch())
    localCycle();
  else
    onlineCycle(dt);
}

void BoardLayer::localCycle() {
  if ((m_pCourse && m_pCourse->isVisible()) || m_nDlgKind != kNoDialog) return;

  if (m_nTurnStep == kWaitingForRoll) {
    if (m_nTick == 1 && m_nGameState == kPlaying) {
      for (Sprite* d : m_pDice) d->setVisible(false);
      const bool p1 = sideToMoveIsPlayer1();
      m_pTurnBadge1->setVisible(p1);
      m_pTurnBadge2->setVisible(!p1);
    }
    if (m_nTick == 10) {
      rollDice_ready(true);
      if (vsComputer() && m_pFinger && (m_nGameState == kOpeningRoll || sideToMoveIsPlayer1()))
        m_pFinger->setVisible(true);
    }
    if (vsComputer() && m_nGameState == kPlaying && !sideToMoveIsPlayer1() && m_nTick == 20)
      dice_roll(false);
  }

  if (m_nGameState == kPlaying && m_nTurnStep == kDiceSettled && m_nTick == 10) {
    beginMoving();
    if (vsComputer() && !sideToMoveIsPlayer1()) {
      restartWait();
      requestComputerMove();
    } else if (B_Find_allmove(m_cMovable)) {
      m_pPauseBtnMenu->setEnabled(true);
      draw_find_first();
    } else {
      viewDlg(kNoMoreMoves);
    }
    return;
  }

  if (vsComputer() && m_nGameState == kPlaying && (m_nTurnStep == kMoving || m_nTurnStep == kRolling)) {
    if (m_nTick >= 11 && m_bAiPending && m_pWorker && m_pWorker->poll()) takeComputerMove();
  }

  if (m_nGameState == kGameOver) {
    if (!m_pResultBoard->isVisible() && m_nTick == 15) {
      m_pPopBack->setVisible(true);
      setResultWindow(vsComputer() && m_cBoard[26] != 15 ? 1 : 0);
    }
  }

  if (m_nGameState == kOpeningRoll && m_nTurnStep == kDiceSettled && m_nTick == 10) viewDlg(kWhoBegins);
}

void BoardLayer::requestComputerMove() {
  m_bAnimating = 0;
  if (!m_pWorker) return;
  m_bAiPending = true;
  m_pWorker->request(ex_cLevel);
}

void BoardLayer::takeComputerMove() {
  m_bAiPending = false;
  m_nMoveRecIdx = 0;
  m_nMoveQueueIdx = 0;
  const int n = m_pWorker->take(m_cMoveRec);
  m_nMoveRecCnt = n > 0 ? n : 0;
  if (m_nMoveRecCnt > 0)
    player2NextSelect(m_cMoveRec[0]);
  else
    viewDlg(kNoMoreMoves);
}

// Restart or leave while a computation is out: nothing may touch the rules
// state until the worker has reported; its answer is then thrown away.
void BoardLayer::cancelWorker() {
  if (m_pWorker && m_bAiPending) m_pWorker->cancel();
  m_bAiPending = false;
}
