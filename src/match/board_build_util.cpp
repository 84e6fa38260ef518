#include "match/board_build_util.h"

#include "platform/action.h"
#include "platform/button.h"
#include "platform/sprite.h"

namespace board_build {

bg::Action* blinkForever() {
  return bg::RepeatForever::create(
      bg::Sequence::create({bg::FadeIn::create(0.5f), bg::FadeOut::create(0.5f)}));
}

bg::Sprite* sprite(const std::string& file) { return bg::Sprite::createOrEmpty(file); }

bg::Button* button(const std::string& file) {
  if (bg::Button* b = bg::Button::create(file)) return b;
  return bg::Button::createBlank();
}

bg::MenuItem* menuItem(const std::string& file, bg::MenuCallback cb) {
  if (bg::MenuItem* item = bg::MenuItem::createFromFile(file, cb)) return item;
  // The callback is moved only here: createFromFile above gets it unmoved, so it is still whole
  // when that call returns null.
  return bg::MenuItem::create(bg::Sprite::create(), nullptr, nullptr, std::move(cb));
}

bg::Sprite* copyOf(const bg::Sprite* sprite) {
  if (bg::Sprite* copy = bg::Sprite::createWithTexture(sprite->getTexture())) return copy;
  return bg::Sprite::create();
}

}  // namespace board_build
