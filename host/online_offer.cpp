#include "online_offer.h"

#include "online/session.h"
#include "overlay.h"
#include "platform/director.h"
#include "platform/input.h"
#include "platform/label.h"
#include "platform/nine_slice.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "scenes/title_layer.h"
#include "settings/settings.h"

namespace host {
namespace {

constexpr bg::Size kWindow{380, 200};
constexpr bg::Color3B kText{40, 28, 18};
constexpr bg::Color3B kPlay{40, 140, 60};

TitleLayer* idleTitle() {
  bg::Scene* scene = bg::Director::instance().getRunningScene();
  if (!scene) return nullptr;
  for (bg::Node* n : scene->getChildren())
    if (auto* t = dynamic_cast<TitleLayer*>(n)) return t->waiting() ? nullptr : t;
  return nullptr;
}

bg::Label* text(const std::string& s, float size, bg::Color3B colour, bg::Vec2 at) {
  auto* l = bg::Label::create(s, "Arial", size);
  l->setTextColor(colour);
  l->setPosition(at);
  return l;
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
  auto* back = bg::ColorLayer::create(bg::Color4B{0, 0, 0, 150});
  back->setName("online-offer");
  back->setCascadeOpacity(false);
  auto* window = bg::NineSliceSprite::create("popup/window.png", bg::Rect(0, 0, 48, 48), bg::Rect(18, 18, 12, 12));
  bg::Node* box = window ? static_cast<bg::Node*>(window) : bg::Node::create();
  box->setContentSize(kWindow);
  box->setPosition(400, 240);
  back->addChild(box);
  box->addChild(text("Play online", 28, kText, {kWindow.width / 2, kWindow.height - 36}));
  box->addChild(text("Signed in as " + session_.address().name, 18, kText, {kWindow.width / 2, kWindow.height - 80}));
  bg::Label* play = text("Look for an opponent", 24, kPlay, {kWindow.width / 2, 52});
  box->addChild(play);
  bg::Node* closeButton = bg::Sprite::create("popup/close.png");
  if (!closeButton) closeButton = bg::Node::create();
  closeButton->setPosition(kWindow.width - 6, kWindow.height - 6);
  box->addChild(closeButton);

  auto* touch = bg::TouchListener::create();
  touch->setSwallowTouches(true);
  touch->onBegan = [](const bg::Touch&) { return true; };
  touch->onEnded = [this, box, play, closeButton](const bg::Touch& t) {
    if (play->hitTest(t.location)) {
      hide();
      session_.seek(ex_nPlayer1Win);
    } else if (closeButton->hitTest(t.location) || !box->hitTest(t.location)) {
      dismissedOn_ = idleTitle();
      hide();
    }
  };
  back->addTouchListener(touch);
  shown_ = back;
  overlay_.setPanel(back, true);
}

void OnlineOffer::hide() {
  if (overlay_.panel() == shown_) overlay_.setPanel(nullptr);
  shown_ = nullptr;
}

}  // namespace host
