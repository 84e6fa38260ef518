// The panel the host draws in place of the store's own achievements and
// leaderboard screens: a dimmed screen, a window with a title, rows and a
// close button.
#include "platform/input.h"
#include "platform/label.h"
#include "platform/nine_slice.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "store_panels.h"

namespace host {
namespace {

constexpr bg::Size kWindow{560, 390};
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

void addRows(bg::Node* box, const std::vector<PanelRow>& rows) {
  float y = kRowTop;
  // Ten rows close up to stay clear of the footnote.
  const float step = rows.size() > 7 ? (kRowTop - 56) / static_cast<float>(rows.size() - 1) : kRowStep;
  for (const PanelRow& row : rows) {
    bg::Label* detail = text(row.detail, 20, row.marked ? kMark : kDim, {kWindow.width - kSide, y}, {1, 0.5f});
    bg::Label* name = text(row.text, 20, row.marked ? kText : kDim, {kSide, y}, {0, 0.5f});
    // The name gives way to the detail column.
    const float room = kWindow.width - 2 * kSide - detail->getContentSize().width - 16;
    for (float size = 19; size >= 12 && name->getContentSize().width > room; --size) name->setFontSize(size);
    box->addChild(name);
    box->addChild(detail);
    y -= step;
  }
}

}  // namespace

bg::Node* storePanelNode(const PanelContent& c, std::function<void()> close) {
  auto* back = bg::ColorLayer::create(bg::Color4B{0, 0, 0, 170});
  back->setName("store-panel");
  back->setCascadeOpacity(false);  // only the dimming is see-through
  auto* window = bg::NineSliceSprite::create("popup/window.png", bg::Rect(0, 0, 48, 48), bg::Rect(18, 18, 12, 12));
  bg::Node* box = window ? static_cast<bg::Node*>(window) : bg::Node::create();
  box->setContentSize(kWindow);
  box->setPosition(400, 240);
  back->addChild(box);
  box->addChild(text(c.title, 28, kText, {kWindow.width / 2, kWindow.height - 34}, {0.5f, 0.5f}));
  addRows(box, c.rows);
  if (!c.footnote.empty()) {
    auto* note = bg::Label::create(c.footnote, "Arial", 16, bg::Size(kWindow.width - 2 * kSide, 0), bg::HAlign::Center);
    note->setTextColor(kDim);
    note->setPosition(kWindow.width / 2, 30);
    box->addChild(note);
  }
  bg::Node* closeButton = bg::Sprite::create("popup/close.png");
  if (!closeButton) closeButton = bg::Node::create();
  closeButton->setPosition(kWindow.width - 6, kWindow.height - 6);
  box->addChild(closeButton);

  auto* touch = bg::TouchListener::create();
  touch->setSwallowTouches(true);
  touch->onBegan = [](const bg::Touch&) { return true; };
  touch->onEnded = [box, closeButton, close = std::move(close)](const bg::Touch& t) {
    if (closeButton->hitTest(t.location) || !box->hitTest(t.location)) close();
  };
  back->addTouchListener(touch);
  return back;
}

}  // namespace host
