// YES on a question: give up and leave, give up and start again, or accept
// the online opponent's request for a new game.
#include "bridge/host_bridge.h"
#include "match/board_layer.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/sprite.h"
#include "settings/settings.h"

using namespace bg;
using namespace match;

void BoardLayer::yesTouched() {
  const bool isOnline = onlineMatch();
  if (m_nDlgKind == kForfeit) {
    disappearDlg();
    // The question opened the middle ad; it must not outlive the match.
    if (!isOnline) doMiddleAdOff();
    m_pPauseMenu->setVisible(false);
    if (isOnline && m_nGameState == kPlaying) {
      ex_nPlayer1Lose += 1;
      doPlayResult();
    }
    leaveMatch();
    return;
  }
  if (!isOnline) {
    if (m_nDlgKind != kForfeitRestart) return;
    disappearDlg();
    doMiddleAdOff();
    closePausePopup();
    backgammon_init(1);
    return;
  }
  m_pPauseMenu->setVisible(false);
  if (m_nDlgKind == kRestartRequest) {
    disappearDlg();
    backgammon_init(0);
    waitForNewOnlineGame();
    doMultiPlayStart();
  } else if (m_nDlgKind == kForfeitRestart) {
    ex_nPlayer1Lose += 1;
    doPlayResult();
    ex_nPlayer2Win += 1;
    disappearDlg();
    gamedone_proc();
    backgammon_init(0);
    waitForNewOnlineGame();
    doPlayRetry();
    if (m_pScoreLabel1) m_pScoreLabel1->setString(scoreText(ex_nPlayer1Win));
    if (m_pScoreLabel2) m_pScoreLabel2->setString(scoreText(ex_nPlayer2Win));
    m_bRetryAsked = 1;
  }
}

// Online: the board is set up and the peer's answer is awaited behind a
// please-wait notice.
void BoardLayer::waitForNewOnlineGame() {
  m_pPopBack->setVisible(true);
  if (m_pWaitLabel) m_pWaitLabel->setVisible(true);
  if (m_pLoading) m_pLoading->setVisible(true);
  setBoardTouch(false);
  m_pPauseBtnMenu->setEnabled(false);
}
