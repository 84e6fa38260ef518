/*
 * Makes touch and key listeners as autoreleased objects, which a node retains when they are
 * attached.
 */
#include "platform/input.h"

namespace bg {

TouchListener* TouchListener::create() { return autoreleased(new TouchListener); }
KeyListener* KeyListener::create() { return autoreleased(new KeyListener); }

}  // namespace bg
