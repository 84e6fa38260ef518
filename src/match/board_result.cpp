// The end of a game: gamedone_proc freezes the board, and 1.5 s later the
// match timer opens the result window, which counts the result, sets the
// achievement flags and reports them to the host.
#include "bridge/host_bridge.h"
#include "match/board_layer.h"
#include "match/match_journal.h"
#include "platform/action.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/nine_slice.h"
#include "platform/sprite.h"
#include "platform/trace.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace bg;
using namespace match;

namespace {

// The review prompt is asked for after the second win ever: 0 -> 1 -> 5.
void stepReviewCounter() {
  if (ex_cLocalWin >= 2) return;
  ex_cLocalWin += 1;
  if (ex_cLocalWin == 2) {
    ex_cLocalWin = 5;
    ex_cReviewPopup = 1;
  }
  infoWrite();
}

}  // namespace

void BoardLayer::gamedone_proc() {
  // Every path that ends a game comes here; a second call must not end it again.
  if (m_nGameState == kGameOver) return;
  if (m_pDlgWindow->isVisible()) {
    if (isQuestion(m_nDlgKind)) closeQuestion();
    else disappearDlg();
  }
  if (m_pPauseMenu->isVisible()) m_pPauseMenu->setVisible(false);
  m_pPopBack->setVisible(false);
  m_pPauseBtnMenu->setEnabled(false);
  m_pUndoMenu->setVisible(false);
  m_pUndoSprite->setVisible(true);
  setBoardTouch(false);
  setBackKey(false);
  if (g_cBoard[kMeTray] == 15 || g_cBoard[kYouTray] == 15) m_pJournal->gameWon(g_cBoard[kMeTray] == 15);
  endGame();
}

void BoardLayer::setResultWindow(int lost) {
  restartWait();
  m_pResultBoard->setVisible(true);
  // It grows in from the middle, a little past its size and back, in a quarter of a second.
  m_pResultBoard->stopAllActions();
  m_pResultBoard->setScale(0.5f);
  m_pResultBoard->runAction(Sequence::create({ScaleTo::create(0.16f, 1.06f), ScaleTo::create(0.09f, 1.0f)}));
  stopBackgroundMusic();
  if (onlineMatch()) m_pResultShareItem->setVisible(false);
  const bool blackToMove = B_Get_currentPlayer() == kBlack;
  trace::emit("result", lost ? "lose" : "win");
  if (lost) {
    playEffect("snd/defeat.ogg");
    (blackToMove ? m_pResultStoneW : m_pResultStoneB)->setVisible(true);
    m_pResultLose->setVisible(true);
    if (onlineMatch()) countOnlineResult(true);
    return;
  }
  playEffect("snd/win.ogg");
  (blackToMove ? m_pResultStoneB : m_pResultStoneW)->setVisible(true);
  m_pResultWinAni->setVisible(true);
  stepReviewCounter();
  if (onlineMatch()) {
    countOnlineResult(false);
    return;
  }
  recordWinAchievements();
  doPlayResult();
}

void BoardLayer::countOnlineResult(bool lost) {
  if (m_bGameCounted) return;
  m_bGameCounted = true;
  if (lost) {
    ex_nPlayer1Lose += 1;
    doPlayResult();
    ex_nPlayer2Win += 1;
    if (m_pScoreLabel2) m_pScoreLabel2->setString(scoreText(ex_nPlayer2Win));
    return;
  }
  recordWinAchievements();
  doPlayResult();
}

void BoardLayer::recordWinAchievements() {
  if (twoOnOneDevice()) {
    ex_cAchevement[3] = 1;
  } else if (vsComputer()) {
    ex_cAchevement[2] = 1;
  } else {
    ex_nPlayer1Win += 1;
    if (m_pScoreLabel1) m_pScoreLabel1->setString(scoreText(ex_nPlayer1Win));
  }
  // A two-player game shows the winner, who may be player 2: the flags below
  // are player 1's, so they need player 1's own tray full.
  if (m_cBoard[kMeTray] != 15 && twoOnOneDevice()) return;
  if (m_cBoard[kYouTray] == 0) {
    ex_cAchevement[4] = 1;
    bool deep = m_cBoard[kYouBar] > 0;
    for (int loc = 19; loc <= 24 && !deep; ++loc)
      deep = (m_cBoard[loc] & ex_cPlayer2) != 0 && (m_cBoard[loc] & 0x0F) > 0;
    if (deep) ex_cAchevement[5] = 1;
  }
  if (m_nHitCount > 4) ex_cAchevement[0] = 1;
}

void BoardLayer::disappearResultWindow() {
  m_pResultBoard->setVisible(false);
  m_pResultWinAni->setVisible(false);
  m_pResultLose->setVisible(false);
  m_pResultStoneB->setVisible(false);
  m_pResultStoneW->setVisible(false);
}

void BoardLayer::cb_resultbtn_touched(Node* sender) {
  playEffect("snd/cursor.ogg");
  switch (sender->getTag()) {
    case 0:
      disappearResultWindow();
      leaveMatch();
      break;
    case 1:
      disappearResultWindow();
      if (onlineMatch()) {
        startNewOnlineGame();
      } else {
        backgammon_init(1);
        setBackKey(true);
      }
      break;
    case 2: doEtcLink(); break;
    default: break;
  }
}
