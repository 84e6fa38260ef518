/*
 * Builds buttons, popup pieces and fitted texts out of image files, and finds where a button lies
 * on the screen. Both button makers finish in tagged(), so one callback can tell its items apart
 * by tag, and the wide one draws its picture through widened() once for each state. The dimmer and
 * the window start hidden; showing them is left to the caller.
 */
#include "scenes/scene_parts.h"

#include "platform/label.h"
#include "platform/nine_slice.h"
#include "platform/sprite.h"
#include "platform/texture.h"

using namespace bg;

namespace scene_parts {
namespace {
constexpr Rect kWindowSource{0, 0, 48, 48};
// A border of 18 on each side keeps its size: 18 + 12 + 18 makes up the 48 of the source.
constexpr Rect kWindowCentre{18, 18, 12, 12};
constexpr float kMinFontSize = 14;
constexpr uint8_t kDimOpacity = 208;

bool fits(const Size& text, const Size& box) { return text.width <= box.width && text.height <= box.height; }

MenuItem* tagged(MenuItem* it, int tag) {
  it->setTag(tag);
  return it;
}

// Two halves, each stretching a thin column a quarter of the picture in from
// its end: clear of the rounded corners and of an icon in the middle.
Node* widened(const std::string& file, float width, Color3B tint) {
  const Texture* t = texture_cache::get(file);
  // The picture is only ever widened; a smaller width leaves it at its own size.
  if (!t || width <= t->width()) {
    Sprite* s = sprite(file);
    s->setColor(tint);
    return s;
  }
  const float w = float(t->width()), h = float(t->height()), half = w / 2;
  // Measured within one half, so it serves both. A picture 120 wide drawn at 280 has halves of 60
  // stretched to 140: 28 fixed, the column grown from 4 to 84, 28 fixed.
  const Rect column(w / 4 - 2, 0, 4, h);
  Node* wide = Node::create();
  wide->setContentSize(Size(width, h));
  for (int side = 0; side < 2; ++side) {
    NineSliceSprite* part = NineSliceSprite::create(file, Rect(side * half, 0, half, h), column);
    if (!part) return sprite(file);
    part->setColor(tint);
    part->setPreferredSize(Size(width / 2, h));
    part->setAnchorPoint(Vec2(0, 0));
    part->setPosition(side * width / 2, 0);
    wide->addChild(part);
  }
  return wide;
}
}  // namespace

Sprite* sprite(const std::string& file) { return Sprite::createOrEmpty(file); }

MenuItem* item(const std::string& file, int tag, const MenuCallback& cb, bool tintPressed) {
  Sprite* normal = sprite(file);
  // A second sprite on the same texture, so that the grey tint leaves the normal state alone.
  Sprite* pressed = normal->getTexture() ? Sprite::createWithTexture(normal->getTexture()) : Sprite::create();
  if (tintPressed) pressed->setColor(colors::kGrey);
  return tagged(MenuItem::create(normal, pressed, nullptr, cb), tag);
}

MenuItem* wideItem(const std::string& file, float width, int tag, const MenuCallback& cb, bool tintPressed) {
  Node* pressed = widened(file, width, tintPressed ? colors::kGrey : colors::kWhite);
  return tagged(MenuItem::create(widened(file, width, colors::kWhite), pressed, nullptr, cb), tag);
}

Sprite* dimmer(Vec2 centre, float scaleY) {
  Sprite* s = sprite("popup/pop_back.png");
  s->setPosition(centre);
  s->setScale(25, scaleY);
  s->setOpacity(kDimOpacity);
  s->setVisible(false);
  return s;
}

NineSliceSprite* dialogWindow(Size size, Vec2 centre) {
  NineSliceSprite* w = NineSliceSprite::create("popup/window.png", kWindowSource, kWindowCentre);
  w->setPreferredSize(size);
  w->setPosition(centre);
  w->setVisible(false);
  return w;
}

bool itemCentre(const Menu* menu, int tag, Vec2* where) {
  if (!menu || !menu->isVisibleInTree()) return false;
  for (Node* child : menu->getChildren()) {
    if (child->getTag() != tag || !child->isVisible()) continue;
    const Size s = child->getContentSize();
    if (where) *where = child->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
    return true;
  }
  return false;
}

void fitText(Label* label, const std::string& text, float fontSize, Vec2 at, Size box) {
  label->setString(text);
  // Drops a wrap width left by an earlier call, so the loop measures the text unwrapped.
  label->setDimensions(Size(0, 0));
  label->setAlignment(HAlign::Center, VAlign::Center);
  float size = fontSize;
  label->setFontSize(size);
  while (size > kMinFontSize && !fits(label->getContentSize(), box)) label->setFontSize(--size);
  if (!fits(label->getContentSize(), box)) label->setDimensions(Size(box.width, 0));
  label->setPosition(at);
}

}  // namespace scene_parts
