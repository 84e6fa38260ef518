// Small pieces shared by the construction files of the match scene.
#pragma once
#include <string>

#include "platform/menu.h"
#include "platform/node.h"
#include "platform/object.h"

namespace bg {
class Action;
class Button;
class Sprite;
}  // namespace bg

namespace board_build {

// Fade in 0.5 s, fade out 0.5 s, for ever: the mark of a selectable place.
bg::Action* blinkForever();
// A sprite of the image, or an empty sprite when the image is missing, so a
// lost file shows nothing instead of bringing the match down.
bg::Sprite* sprite(const std::string& file);
// The same for a button: a blank one, which takes no taps, when the image is missing.
bg::Button* button(const std::string& file);
// A menu item of the image, or of an empty sprite (no size, no taps).
bg::MenuItem* menuItem(const std::string& file, bg::MenuCallback cb);
// A copy sharing the sprite's texture, or an empty sprite when it has none.
bg::Sprite* copyOf(const bg::Sprite* sprite);

// What a factory made, or an empty node of the same type when its image was
// missing: the empty one draws nothing.
template <class T>
T* orEmpty(T* made) {
  return made ? made : bg::createAutoreleased(new T);
}

// Two pools of copies: element 0 of each loads its image, the others share its
// texture. Added pairwise (a[0], b[0], a[1], b[1], ...) at z, in drawing order.
template <class T>
void buildPoolPair(bg::Node* parent, T** a, const char* fileA, T** b, const char* fileB, int n, int z,
                   bool hidden) {
  a[0] = orEmpty(T::create(fileA));
  b[0] = orEmpty(T::create(fileB));
  for (int k = 1; k < n; ++k) {
    a[k] = orEmpty(T::createWithTexture(a[0]->getTexture()));
    b[k] = orEmpty(T::createWithTexture(b[0]->getTexture()));
  }
  for (int k = 0; k < n; ++k) {
    for (T* s : {a[k], b[k]}) {
      s->setVisible(!hidden);
      parent->addChild(s, z);
    }
  }
}

}  // namespace board_build
