// The frame every panel of the host's own is drawn in: a dimmed screen over the
// game that takes every touch, so the scene waits under it, and for the popup
// panels the game's window art in the middle with its close button.
#pragma once
#include <cstdint>
#include <string>

#include "platform/geometry.h"

namespace bg {
class ColorLayer;
class Label;
class Node;
class TouchListener;
struct Touch;
}  // namespace bg

namespace host {

struct PanelFrame {
  bg::ColorLayer* shade = nullptr;     // the panel itself, for the overlay
  bg::TouchListener* touches = nullptr;  // on the shade; accepts and swallows every touch
  bg::Node* window = nullptr;          // popup frames: centred, children in its own units
  bg::Node* closeButton = nullptr;     // popup frames: in the window's top-right corner
  // A touch let go on the close button or outside the window.
  bool closes(const bg::Touch& t) const;
};

// The shade alone, named `name`, dimmed to `alpha`; only the dimming is see-through.
PanelFrame panelShade(const std::string& name, uint8_t alpha);
// The shade with a popup window of `size` and its close button.
PanelFrame popupPanel(const std::string& name, uint8_t alpha, bg::Size size);

// A line of text in a panel, placed by `anchor` at `at`.
bg::Label* panelText(const std::string& s, float size, bg::Color3B colour, bg::Vec2 at,
                     bg::Vec2 anchor = {0.5f, 0.5f});

}  // namespace host
