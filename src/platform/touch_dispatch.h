// Internal: delivering touches and keys to the listeners of the running scene.
#pragma once
#include "platform/input.h"

namespace bg {
class Scene;
namespace touch_dispatch {
void touch(Scene* scene, TouchPhase phase, int id, Vec2 location);
void key(Scene* scene, Key key, bool pressed);
// Forgets claimed touches (scene change, shutdown).
void reset();
}  // namespace touch_dispatch
}  // namespace bg
