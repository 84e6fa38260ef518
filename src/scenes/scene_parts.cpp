#include "scenes/scene_parts.h"

#include "platform/label.h"
#include "platform/nine_slice.h"
#include "platform/sprite.h"

using namespace bg;

namespace scene_parts {
namespace {
constexpr Rect kWindowSource{0, 0, 48, 48};
constexpr Rect kWindowCentre{18, 18, 12, 12};
constexpr float kMinFontSize = 14;
constexpr uint8_t kDimOpacity = 208;

bool fits(const Size& text, const Size& box) { return text.width <= box.width && text.height <= box.height; }
}  // namespace

Sprite* sprite(const std::string& file) {
  if (Sprite* s = Sprite::create(file)) return s;
  return Sprite::create();
}

MenuItem* item(const std::string& file, int tag, const MenuCallback& cb, bool tintPressed) {
  Sprite* normal = sprite(file);
  Sprite* pressed = normal->getTexture() ? Sprite::createWithTexture(normal->getTexture()) : Sprite::create();
  if (tintPressed) pressed->setColor(colors::kGrey);
  MenuItem* it = MenuItem::create(normal, pressed, nullptr, cb);
  it->setTag(tag);
  return it;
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
  label->setDimensions(Size(0, 0));
  label->setAlignment(HAlign::Center, VAlign::Center);
  float size = fontSize;
  label->setFontSize(size);
  while (size > kMinFontSize && !fits(label->getContentSize(), box)) label->setFontSize(--size);
  if (!fits(label->getContentSize(), box)) label->setDimensions(Size(box.width, 0));
  label->setPosition(at);
}

}  // namespace scene_parts
