// The pause popup: the sound switch, the two questions (leave, restart) and
// continue. While it is open in a local game the match timer stands still.
#include "match/board_layer.h"
#include "platform/menu.h"
#include "platform/sprite.h"
#include "settings/settings.h"

using namespace bg;
using namespace match;

void BoardLayer::viewPauseButton() {
  m_pPopBack->setVisible(true);
  m_pPauseMenu->setVisible(true);
  m_pPauseMenu->setEnabled(true);
  m_pSoundOnItem->setVisible(ex_cSound == 1);
  m_pSoundOffItem->setVisible(ex_cSound != 1);
  m_pPauseBtnMenu->setEnabled(false);
  if (m_pUndoMenu->isVisible()) m_pUndoMenu->setEnabled(false);
}

// Continue: back to the board as it was.
void BoardLayer::closePausePopup() {
  if (m_pUndoMenu->isVisible()) m_pUndoMenu->setEnabled(true);
  m_pPauseBtnMenu->setEnabled(true);
  m_pPauseMenu->setVisible(false);
  m_pPopBack->setVisible(false);
}

void BoardLayer::cb_pausebtn_touched(Node* sender) {
  playEffect("snd/cursor.ogg");
  switch (sender->getTag()) {
    case 0:  // sound on -> off
      ex_cSound = 0;
      m_pSoundOnItem->setVisible(false);
      m_pSoundOffItem->setVisible(true);
      stopBackgroundMusic();
      infoWrite();
      break;
    case 1:  // sound off -> on
      ex_cSound = 1;
      m_pSoundOnItem->setVisible(true);
      m_pSoundOffItem->setVisible(false);
      playBackgroundMusic("snd/ingame.ogg");
      infoWrite();
      break;
    case 2: viewDlg(kForfeit); break;
    case 3: viewDlg(kForfeitRestart); break;
    case 4: closePausePopup(); break;
    default: break;
  }
}
