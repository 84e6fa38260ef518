#include "platform/input.h"

namespace bg {

TouchListener* TouchListener::create() {
  auto* l = new TouchListener;
  l->autorelease();
  return l;
}

KeyListener* KeyListener::create() {
  auto* l = new KeyListener;
  l->autorelease();
  return l;
}

}  // namespace bg
