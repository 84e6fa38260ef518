/*
 * Builds an endlessly repeating fade and loads sprites, trying the named image first and falling
 * back to a sprite created without one.
 */
#include "match/board_build_util.h"

#include "platform/action.h"
#include "platform/sprite.h"

namespace board_build {

bg::Action* blinkForever() {
  return bg::RepeatForever::create(
      bg::Sequence::create({bg::FadeIn::create(0.5f), bg::FadeOut::create(0.5f)}));
}

bg::Sprite* sprite(const std::string& file) {
  if (bg::Sprite* s = bg::Sprite::create(file)) return s;
  return bg::Sprite::create();
}

}  // namespace board_build
