// What each control of the title scene does.
#include "bridge/host_bridge.h"
#include "bridge/message_queue.h"
#include "platform/director.h"
#include "platform/menu.h"
#include "platform/nine_slice.h"
#include "platform/scene_routes.h"
#include "rules/rules.h"
#include "platform/sprite.h"
#include "promotion/more_manager.h"
#include "scenes/title_layer.h"
#include "settings/settings.h"

using namespace bg;

// The play type must be set before the scene is replaced. 1 goes through the setup scene; 2 goes
// straight to the match, so both colours are set here; startOnlineMatch() uses 3.
void TitleLayer::cb_mainmenu_touched(MenuItem* item) {
  playEffect("snd/cursor.ogg");
  switch (item->getTag()) {
    case 0:
      stopBackgroundMusic();
      ex_cPlayType = 1;
      routes::replaceWith(routes::kSetup);
      break;
    case 1:
      stopBackgroundMusic();
      ex_cPlayType = 2;
      ex_cPlayer1 = kBlack;
      ex_cPlayer2 = kWhite;
      routes::replaceWith(routes::kMatch);
      break;
    case 2: doAchievement(); break;
    case 3: doLeaderboards(); break;
    case 4: moreGames(); break;
    case 5: viewDlg(kDlgQuit); break;
    case 6: viewDlg(kDlgSettings); break;
    default: break;
  }
}

void TitleLayer::cb_bottommenu_touched(MenuItem* item) {
  playEffect("snd/cursor.ogg");
  // Must come before the switch. With the panel open this starts its way out and sets
  // m_nSlideMoving, so openSlide() in case 4 returns at once; with the panel closed it does
  // nothing and case 4 opens it.
  closeSlide();
  switch (item->getTag()) {
    case 0: moreGames(); break;
    case 1: doEtcLink(); break;
    case 2: doFacebookQuellark(); break;
    case 3: doYoutubeQuellark(); break;
    case 4: openSlide(); break;  // a panel on its way out stays closed
    default: break;
  }
}

void TitleLayer::cb_slidemenu_touched(MenuItem* item) {
  playEffect("snd/cursor.ogg");
  switch (item->getTag()) {
    case 0: doLeaderboards(); break;
    case 1: doAchievement(); break;
    case 2:
      // Empties the queue before the request, so the timer doesn't take an older message for the
      // answer. The result arrives later as GOO_SIGNIN in handleMessage().
      messageClear();
      doGooPlayLogin();
      break;
    case 3:
      // Signing out doesn't wait for a message: the state and the items change at once, and a
      // waiting view is taken down.
      doGooPlayLogout();
      ex_cGooPlay = 0;
      showSignedIn(false);
      takeWaitDown(false);
      break;
    default: break;
  }
}

// Just tags 1 and 6 close the dialog; the sound, link, info and privacy buttons leave it open.
void TitleLayer::cb_dlgmenu_touched(MenuItem* item) {
  playEffect("snd/cursor.ogg");
  switch (item->getTag()) {
    case 0: quitGame(); break;
    case 1:
      doMiddleAdOff();
      disappearDlg();
      break;
    // The items show the present state, so tapping "sound on" turns it off.
    case 3: setSound(false); break;
    case 4: setSound(true); break;
    case 5: doGameCall(kGamePackage); break;
    case 6:
      disappearDlg();
      doGameCall(kGamePackage);
      break;
    case 7: doFacebookQuellark(); break;
    case 8: doInfo(); break;
    case 9: ump_showPrivacyOptions(); break;
    default: break;
  }
}

// Falls back to doRecommand() when the view isn't ready or has no route, and the music then plays
// on.
void TitleLayer::moreGames() {
  if (!MoreManager::getInstance()->isMoreViewOk() || !routes::has(routes::kMore)) {
    doRecommand();
    return;
  }
  stopBackgroundMusic();
  routes::replaceWith(routes::kMore);
}

// Swaps the two items in place, so the open settings dialog shows the new state at once.
// infoWrite() comes last, when ex_cSound already holds it.
void TitleLayer::setSound(bool on) {
  ex_cSound = on ? 1 : 0;
  m_pSoundOnItem->setVisible(on);
  m_pSoundOffItem->setVisible(!on);
  if (on)
    playBackgroundMusic("snd/titlemenu.ogg");
  else
    stopBackgroundMusic();
  infoWrite();
}

void TitleLayer::quitGame() {
  stopBackgroundMusic();
  releaseAllEffect();
  Director::instance().end();
}

void TitleLayer::showSignedIn(bool in) {
  m_pSignInItem->setVisible(!in);
  m_pSignOutItem->setVisible(in);
}

// Undoes the topmost thing first: the dialog, then the panel, and with neither open it asks
// whether to quit. While waiting or during a panel move the key does nothing.
void TitleLayer::onKeyReleased(Key key) {
  if (key != Key::Back || waiting() || m_nSlideMoving) return;
  if (m_pDlgWindow->isVisible()) {
    doMiddleAdOff();
    disappearDlg();
  } else if (slideOpen()) {
    closeSlide();
  } else {
    viewDlg(kDlgQuit);
  }
}
