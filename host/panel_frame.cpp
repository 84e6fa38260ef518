/*
 * Builds the node tree that panels are drawn in and decides which touches dismiss it. popupPanel
 * starts from panelShade, which swallows touches, then hangs the window on the shade and the
 * button on the window. The frame holds plain pointers into that tree, and touches->onEnded is
 * left for the caller to set, with closes() as the test to ask.
 */
#include "panel_frame.h"

#include "platform/input.h"
#include "platform/label.h"
#include "platform/nine_slice.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace host {

bool PanelFrame::closes(const bg::Touch& t) const {
  // With the shade alone both pointers are null and no touch closes it.
  return (closeButton && closeButton->hitTest(t.location)) || (window && !window->hitTest(t.location));
}

PanelFrame panelShade(const std::string& name, uint8_t alpha) {
  PanelFrame f;
  f.shade = bg::ColorLayer::create(bg::Color4B{0, 0, 0, alpha});
  f.shade->setName(name);
  f.shade->setCascadeOpacity(false);
  f.touches = bg::TouchListener::create();
  f.touches->setSwallowTouches(true);
  f.touches->onBegan = [](const bg::Touch&) { return true; };
  f.shade->addTouchListener(f.touches);
  return f;
}

PanelFrame popupPanel(const std::string& name, uint8_t alpha, bg::Size size) {
  PanelFrame f = panelShade(name, alpha);
  auto* art = bg::NineSliceSprite::create("popup/window.png", bg::Rect(0, 0, 48, 48), bg::Rect(18, 18, 12, 12));
  f.window = art ? static_cast<bg::Node*>(art) : bg::Node::create();
  f.window->setContentSize(size);
  f.window->setPosition(400, 240);
  f.shade->addChild(f.window);
  f.closeButton = bg::Sprite::create("popup/close.png");
  // Without the art an empty node keeps closeButton non-null for the calls that follow.
  if (!f.closeButton) f.closeButton = bg::Node::create();
  f.closeButton->setPosition(size.width - 6, size.height - 6);
  f.window->addChild(f.closeButton, 1);  // over whatever the panel puts in its window
  return f;
}

bg::Label* panelText(const std::string& s, float size, bg::Color3B colour, bg::Vec2 at, bg::Vec2 anchor) {
  auto* l = bg::Label::create(s, "Arial", size);
  l->setTextColor(colour);
  l->setAnchorPoint(anchor);
  l->setPosition(at);
  return l;
}

}  // namespace host
