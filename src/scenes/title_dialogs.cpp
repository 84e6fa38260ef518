// The title scene's one dialog window, set up as the quit dialog, the settings
// dialog or the review request.
#include <string>

#include "bridge/host_bridge.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/nine_slice.h"
#include "platform/sprite.h"
#include "scenes/scene_parts.h"
#include "scenes/title_layer.h"
#include "scenes/title_texts.h"
#include "settings/settings.h"

using namespace bg;

namespace {
constexpr float kTextSize = 24;
constexpr float kSideMargin = 20;
constexpr float kTopMargin = 14;  // inside the frame
constexpr float kButtonGap = 6;

// The text in the middle of the free part of the window: the whole width inside
// the frame, from just above the buttons' row up to the frame.
void placeText(Label* label, const std::string& text, const Size& window, const MenuItem* button) {
  // If the button's box ends at 74 in the 330 x 260 window, the text gets y 80 to 246: centred at
  // 163, 166 high and 290 wide.
  const float bottom = button->getBoundingBox().maxY() + kButtonGap, top = window.height - kTopMargin;
  scene_parts::fitText(label, text, kTextSize, Vec2(window.width / 2, (bottom + top) / 2),
                       Size(window.width - 2 * kSideMargin, top - bottom));
}
}  // namespace

// Hides each item before showing those of the new kind, so one dialog can replace another without
// disappearDlg() in between.
void TitleLayer::viewDlg(int kind) {
  // Stops swipes behind the dialog. disappearDlg() doesn't turn this back on; cb_slidemove_done()
  // does so once the panel has opened.
  m_pTouchListener->setEnabled(false);
  m_pMainMenu->setEnabled(false);
  m_pBottomMenu->setEnabled(false);
  m_nDlgKind = kind;
  dimForDialog();
  m_pDlgWindow->setVisible(true);

  for (MenuItem* it : {m_pYesItem, m_pNoItem, m_pCloseItem, m_pSoundOnItem, m_pSoundOffItem, m_pFacebookItem,
                       m_pInfoItem, m_pReviewItem, m_pOkItem, m_pPrivacyItem})
    if (it) it->setVisible(false);
  m_pDlgLabel->setVisible(false);

  switch (kind) {
    case kDlgQuit: {
      doMiddleAdOn();
      const Size size(330, 260);
      m_pDlgWindow->setPreferredSize(size);
      // Size and place are set for each kind, because the window still has those of the last
      // dialog shown.
      m_pDlgWindow->setPosition(centre(226, -40));
      m_pYesItem->setVisible(true);
      m_pNoItem->setVisible(true);
      placeText(m_pDlgLabel, title_texts::kQuit.get(ex_cLanguage), size, m_pYesItem);
      m_pDlgLabel->setVisible(true);
      break;
    }
    case kDlgSettings:
      m_pDlgWindow->setPreferredSize(Size(400, 370));
      m_pDlgWindow->setPosition(centre(0, -45));
      // The close button sits 5 right of and 4 above the window's corner: (405, 374) for 400 x
      // 370, and (405, 344) for the 340 high review window. Change it with the size.
      m_pCloseItem->setPosition(405, 374);
      m_pCloseItem->setVisible(true);
      // Any value other than 1 counts as off, so one of the two items is always shown.
      m_pSoundOnItem->setVisible(ex_cSound == 1);
      m_pSoundOffItem->setVisible(ex_cSound != 1);
      m_pFacebookItem->setVisible(true);
      m_pInfoItem->setVisible(true);
      m_pReviewItem->setVisible(true);
      if (m_pPrivacyItem) m_pPrivacyItem->setVisible(true);
      break;
    case kDlgReview: {
      const Size size(400, 340);
      m_pDlgWindow->setPreferredSize(size);
      m_pDlgWindow->setPosition(centre(0, -30));
      m_pCloseItem->setPosition(405, 344);
      m_pCloseItem->setVisible(true);
      m_pOkItem->setVisible(true);
      placeText(m_pDlgLabel, title_texts::kReview.get(ex_cLanguage), size, m_pOkItem);
      m_pDlgLabel->setVisible(true);
      break;
    }
    default: break;
  }
}

// Returns the dimmer to 3, below the panel. The ad the quit dialog puts up isn't touched here; the
// close button and the back key call doMiddleAdOff() first.
void TitleLayer::disappearDlg() {
  m_pMainMenu->setEnabled(true);
  m_pBottomMenu->setEnabled(true);
  m_pDlgWindow->setVisible(false);
  m_pPopBack->setVisible(false);
  m_nDlgKind = kDlgNone;
  m_pPopBack->setLocalZOrder(3);
}

// Puts the scene in its plain state first, then lets viewDlg() switch the controls off again if a
// review request is due.
void TitleLayer::checkPopupProcess() {
  m_pPopBack->setLocalZOrder(3);
  m_pPopBack->setVisible(false);
  m_pMainMenu->setEnabled(true);
  m_pBottomMenu->setEnabled(true);
  doMiddleAdOff();
  if (ex_cReviewPopup == 1) {
    // Cleared before showing, so one request gives one dialog, however often the scene is rebuilt.
    ex_cReviewPopup = 0;
    viewDlg(kDlgReview);
  }
}
