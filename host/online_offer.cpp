/*
 * Reconciles a popup on the title scene with the session's state: each frame() works out whether
 * the offer is wanted, and show() or hide() closes the gap. The overlay holds the panel, so shown_
 * is compared with overlay_.panel() to notice that it was closed or replaced elsewhere. A tap on
 * the play label takes the panel down and starts the seek.
 */
#include "online_offer.h"

#include "online/session.h"
#include "overlay.h"
#include "panel_frame.h"
#include "platform/director.h"
#include "platform/input.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "scenes/title_layer.h"
#include "settings/settings.h"

namespace host {
namespace {

constexpr bg::Size kWindow{380, 200};
constexpr bg::Color3B kText{40, 28, 18};
constexpr bg::Color3B kPlay{40, 140, 60};

// A title layer that is waiting counts as no title, so the offer goes away during a seek.
TitleLayer* idleTitle() {
  bg::Scene* scene = bg::Director::instance().getRunningScene();
  if (!scene) return nullptr;
  for (bg::Node* n : scene->getChildren())
    if (auto* t = dynamic_cast<TitleLayer*>(n)) return t->waiting() ? nullptr : t;
  return nullptr;
}

}  // namespace

void OnlineOffer::frame() {
  TitleLayer* title = idleTitle();
  if (shown_ && overlay_.panel() != shown_) {
    shown_ = nullptr;  // closed with the back key, or another panel took its place
    dismissedOn_ = title;
  }
  if (!title) dismissedOn_ = nullptr;  // shown again the next time the title is idle
  const bool wanted = title && title != dismissedOn_ && session_.state() == online::SessionState::SignedIn &&
                      (!overlay_.panel() || overlay_.panel() == shown_);
  if (wanted && !shown_) {
    show();
  } else if (!wanted && shown_) {
    hide();
  }
}

void OnlineOffer::show() {
  PanelFrame f = popupPanel("online-offer", 150, kWindow);
  f.window->addChild(panelText("Play online", 28, kText, {kWindow.width / 2, kWindow.height - 36}));
  f.window->addChild(
      panelText("Signed in as " + session_.address().name, 18, kText, {kWindow.width / 2, kWindow.height - 80}));
  bg::Label* play = panelText("Look for an opponent", 24, kPlay, {kWindow.width / 2, 52});
  f.window->addChild(play);
  // hide() runs inside the panel's own touch handler; setPanel() keeps the replaced panel alive
  // until the overlay's next frame, so the handler can finish.
  f.touches->onEnded = [this, f, play](const bg::Touch& t) {
    if (play->hitTest(t.location)) {
      hide();
      session_.seek(ex_nPlayer1Win);
    } else if (f.closes(t)) {
      dismissedOn_ = idleTitle();
      hide();
    }
  };
  shown_ = f.shade;
  overlay_.setPanel(f.shade, true);
}

void OnlineOffer::hide() {
  // Another panel may have taken the place; that one must stay.
  if (overlay_.panel() == shown_) overlay_.setPanel(nullptr);
  shown_ = nullptr;
}

}  // namespace host
