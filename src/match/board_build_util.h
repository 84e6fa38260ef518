// Small pieces shared by the construction files of the match scene.
#pragma once
#include <string>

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

}  // namespace board_build
