// YES on a question: give up and leave, or give up and start again (the
// online answers are in board_dialogs_online.cpp).
#include "bridge/host_bridge.h"
#include "match/board_layer.h"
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
    if (isOnline && m_nGameState == kPlaying && !m_bGameCounted) {
      m_bGameCounted = true;
      ex_nPlayer1Lose += 1;
      doPlayResult();
    }
    leaveMatch();
    return;
  }
  if (isOnline) {
    onlineYesTouched();
    return;
  }
  if (m_nDlgKind != kForfeitRestart) return;
  disappearDlg();
  doMiddleAdOff();
  closePausePopup();
  backgammon_init(1);
}
