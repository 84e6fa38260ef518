// The title timer: the waiting view's time-out call and the host's pre-match
// messages, one per tick.
#include "bridge/host_bridge.h"
#include "bridge/language.h"
#include "bridge/message_queue.h"
#include "bridge/online_protocol.h"
#include "bridge/shared_texts.h"
#include "platform/input.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/nine_slice.h"
#include "platform/scene_routes.h"
#include "rules/rules.h"
#include "platform/sprite.h"
#include "scenes/title_layer.h"
#include "settings/settings.h"

using namespace bg;

namespace {
constexpr int kConnectTimeOutTicks = 300;  // about 30 s
}  // namespace

bool TitleLayer::waiting() const { return m_pWaitLabel->isVisible(); }

void TitleLayer::cb_TitleTimer(float) {
  if (waiting()) {
    if (m_nWaitCount >= kConnectTimeOutTicks) {
      m_nWaitCount = 0;
      doConnectTimeOut();
    } else {
      ++m_nWaitCount;
    }
  }
  if (getMessageCount() > 0) {
    getMessage();
    handleMessage();
  }
  ex_bCall = 0;
}

void TitleLayer::handleMessage() {
  switch (ex_cGooMsg[0]) {
    case GOO_CANCEL: takeWaitDown(true); break;
    case GOO_MATCH: startOnlineMatch(); break;
    case GOO_NETFAIL:
      if (!waiting()) break;
      doToastMessage(texts::kNetworkFailToast.get(ex_cLanguage));
      takeWaitDown(true);
      break;
    case GOO_ERROR:
      if (!waiting()) break;
      doToastMessage(texts::kErrorToast.get(ex_cLanguage));
      takeWaitDown(true);
      break;
    case GOO_SIGNIN:
      ex_cGooPlay = static_cast<uint8_t>(ex_cGooMsg[1]);
      showSignedIn(ex_cGooPlay == 1);
      if (ex_cGooPlay != 1) takeWaitDown(false);
      break;
    case GOO_LEFT:
      doToastMessage(texts::kOpponentLeftToast.get(ex_cLanguage));
      takeWaitDown(true);
      break;
    case GOO_WAIT: showWaitingView(); break;
    default: break;
  }
}

void TitleLayer::startOnlineMatch() {
  const uint8_t colour = static_cast<uint8_t>(ex_cGooMsg[1]);
  // Any other byte would give both sides one colour: the arrangement failed.
  if (colour != kBlack && colour != kWhite) {
    doToastMessage(texts::kErrorToast.get(ex_cLanguage));
    takeWaitDown(true);
    return;
  }
  m_nWaitCount = 0;
  ex_cPlayer1 = colour;
  ex_cPlayer2 = colour == kWhite ? kBlack : kWhite;
  // Letters only; anything else shows no flag.
  copyCountryCode(ex_szPlayer2Flag, &ex_cGooMsg[2], 2);
  ex_cPlayType = 3;
  stopBackgroundMusic();
  routes::replaceWith(routes::kMatch);
}

void TitleLayer::showWaitingView() {
  if (waiting()) return;
  dimForDialog();
  m_pTouchListener->setEnabled(false);
  m_pMainMenu->setEnabled(false);
  m_pBottomMenu->setEnabled(false);
  m_pSlideMenu->setEnabled(false);
  m_nWaitCount = 0;
  m_pWaitLabel->setVisible(true);
  m_pLoading->setVisible(true);
}

void TitleLayer::takeWaitDown(bool banner) {
  if (!waiting()) return;
  m_pWaitLabel->setVisible(false);
  m_pLoading->setVisible(false);
  if (m_nDlgKind != kDlgNone) {
    // A dialog was open under the waiting view: it keeps its dimmer, and only
    // its own buttons answer.
    m_pPopBack->setVisible(true);
  } else {
    m_pPopBack->setVisible(false);
    if (slideOpen()) {
      dimForPanel();  // the open panel keeps its own dimmer
      m_pSlideMenu->setEnabled(true);
      m_pTouchListener->setEnabled(true);
    } else {
      m_pMainMenu->setEnabled(true);
    }
    m_pBottomMenu->setEnabled(true);
  }
  if (banner) doBannerAdOn();
}
