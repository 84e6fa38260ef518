// Small pieces shared by the construction files of the match scene.
#pragma once
#include <string>

#include "platform/node.h"

namespace bg {
class Action;
class MenuItem;
class Sprite;
}  // namespace bg

namespace board_build {

// Fade in 0.5 s, fade out 0.5 s, for ever: the mark of a selectable place.
bg::Action* blinkForever();
// A sprite of the image, or an empty sprite when the image is missing, so a
// lost file shows nothing instead of bringing the match down.
bg::Sprite* sprite(const std::string& file);

// Two pools of copies: element 0 of each loads its image, the others share its
// texture. Added pairwise (a[0], b[0], a[1], b[1], ...) at z, in drawing order.
template <class T>
void buildPoolPair(bg::Node* parent, T** a, const char* fileA, T** b, const char* fileB, int n, int z,
                   bool hidden) {
  a[0] = T::create(fileA);
  b[0] = T::create(fileB);
  for (int k = 1; k < n; ++k) {
    a[k] = T::createWithTexture(a[0]->getTexture());
    b[k] = T::createWithTexture(b[0]->getTexture());
  }
  for (int k = 0; k < n; ++k) {
    for (T* s : {a[k], b[k]}) {
      s->setVisible(!hidden);
      parent->addChild(s, z);
    }
  }
}

}  // namespace board_build
