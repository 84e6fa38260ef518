// The panel the host draws in place of the store's own achievements and
// leaderboard screens: a dimmed screen, a window with a title, rows and a
// close button, above the scene and below the toasts.
#include "overlay.h"
#include "platform/director.h"
#include "platform/input.h"
#include "platform/label.h"
#include "platform/nine_slice.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace host {
namespace {

constexpr bg::Size kWindow{560, 390};
// Rows run downwards in the window's own units: the seventh lies at 292 - 6 * 38 = 64, still above
// the footnote at 30.
constexpr float kRowTop = 292;
constexpr float kRowStep = 38;
constexpr float kSide = 34;
constexpr bg::Color3B kText{40, 28, 18};
constexpr bg::Color3B kDim{150, 140, 128};
constexpr bg::Color3B kMark{40, 140, 60};

bg::Label* text(const std::string& s, float size, bg::Color3B colour, bg::Vec2 at, bg::Vec2 anchor) {
  auto* l = bg::Label::create(s, "Arial", size);
  l->setTextColor(colour);
  l->setAnchorPoint(anchor);
  l->setPosition(at);
  return l;
}

}  // namespace

// Content and request are stored before the attempt, because attachPanel gives up while there is
// no root and then leaves panelWanted_ set.
void Overlay::showPanel(const PanelContent& content) {
  pendingPanel_ = content;
  panelWanted_ = true;
  attachPanel();
}

void Overlay::attachPanel() {
  ensureAttached();
  if (!root_) return;  // no scene yet: shown on the next frame
  panelWanted_ = false;
  // The old panel must go before the new one is built: closePanel clears panelClose_, which is
  // assigned halfway down, as well as the fields set at the end.
  closePanel();
  const PanelContent& c = pendingPanel_;
  auto* back = bg::ColorLayer::create(bg::Color4B{0, 0, 0, 170});
  back->setCascadeOpacity(false);  // only the dimming is see-through
  auto* touch = bg::TouchListener::create();
  touch->setSwallowTouches(true);
  touch->onBegan = [](const bg::Touch&) { return true; };
  // The press is accepted wherever it lands and only the place of release decides, so a finger
  // that slides from outside into the window leaves the panel open.
  touch->onEnded = [this](const bg::Touch& t) {
    if (panelTouched(t.location.x, t.location.y)) closePanel();
  };
  back->addTouchListener(touch);

  auto* window = bg::NineSliceSprite::create("popup/window.png", bg::Rect(0, 0, 48, 48), bg::Rect(18, 18, 12, 12));
  bg::Node* box = window ? static_cast<bg::Node*>(window) : bg::Node::create();
  box->setContentSize(kWindow);
  box->setPosition(400, 240);
  back->addChild(box);
  box->addChild(text(c.title, 28, kText, {kWindow.width / 2, kWindow.height - 34}, {0.5f, 0.5f}));
  float y = kRowTop;
  for (const PanelRow& row : c.rows) {
    const bg::Color3B colour = row.marked ? kText : kDim;
    // The detail is built first because its measured width sets the room left for the name: a
    // detail 100 wide leaves 560 - 68 - 100 - 16 = 376.
    bg::Label* detail = text(row.detail, 20, row.marked ? kMark : kDim, {kWindow.width - kSide, y}, {1, 0.5f});
    bg::Label* name = text(row.text, 20, colour, {kSide, y}, {0, 0.5f});
    // The name gives way to the detail column.
    const float room = kWindow.width - 2 * kSide - detail->getContentSize().width - 16;
    for (float size = 19; size >= 12 && name->getContentSize().width > room; --size) name->setFontSize(size);
    box->addChild(name);
    box->addChild(detail);
    y -= kRowStep;
  }
  if (!c.footnote.empty()) {
    auto* note = bg::Label::create(c.footnote, "Arial", 16, bg::Size(kWindow.width - 2 * kSide, 0), bg::HAlign::Center);
    note->setTextColor(kDim);
    note->setPosition(kWindow.width / 2, 30);
    box->addChild(note);
  }
  bg::Sprite* close = bg::Sprite::create("popup/close.png");
  panelClose_ = close ? static_cast<bg::Node*>(close) : bg::Node::create();
  panelClose_->setPosition(kWindow.width - 6, kWindow.height - 6);
  box->addChild(panelClose_);

  root_->addChild(back, -1);  // toasts stay on top
  panel_ = back;
  panelWindow_ = box;
  panelTitle_ = c.title;
  if (keys_) keys_->setSwallowKeys(true);
}

// The button needs its own test because part of it lies over the window, where the second test
// alone would keep the panel open.
bool Overlay::panelTouched(float x, float y) {
  const bg::Vec2 p{x, y};
  if (panelClose_ && panelClose_->hitTest(p)) return true;
  return panelWindow_ && !panelWindow_->hitTest(p);
}

// Does nothing when no panel is up, which attachPanel relies on. The window and button live under
// the removed panel, so their pointers are cleared with it.
void Overlay::closePanel() {
  if (!panel_) return;
  panel_->removeFromParent();
  panel_ = panelWindow_ = panelClose_ = nullptr;
  panelTitle_.clear();
  if (keys_) keys_->setSwallowKeys(false);
}

}  // namespace host
