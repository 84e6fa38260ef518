// Pieces the title and setup scenes build alike: image items, the dimmer, the
// nine-slice dialog window and a text that keeps inside its box.
#pragma once
#include <string>

#include "platform/geometry.h"
#include "platform/menu.h"

namespace bg {
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace bg

namespace scene_parts {

// How wide the settings dialogs' rows are (the review, social and info buttons).
constexpr float kSettingsRowWidth = 280;

// The image, or an empty sprite when it is missing: a lost file shows nothing
// instead of bringing the scene down.
bg::Sprite* sprite(const std::string& file);
// An image button: pressed is the same texture in the standard grey (or
// untinted when `tintPressed` is false).
bg::MenuItem* item(const std::string& file, int tag, const bg::MenuCallback& cb, bool tintPressed = true);
// The same button drawn `width` wide: both rounded ends and the middle (its
// icon) keep their size, the plain face between them stretches. A narrow
// button shared with another screen can so match a dialog's wider rows.
bg::MenuItem* wideItem(const std::string& file, float width, int tag, const bg::MenuCallback& cb,
                       bool tintPressed = true);
// "popup/pop_back.png" stretched over the screen, opacity 208, hidden.
bg::Sprite* dimmer(bg::Vec2 centre, float scaleY);
// "popup/window.png" as a nine-slice frame of the given content size, hidden.
bg::NineSliceSprite* dialogWindow(bg::Size size, bg::Vec2 centre);
// The centre of a menu's visible item with the tag, in design coordinates;
// false when the menu or the item is hidden or missing.
bool itemCentre(const bg::Menu* menu, int tag, bg::Vec2* where);
// Sets the text, centred at `at`, shrinking the font (not below 14) until it
// fits `box`; wraps only what still does not fit.
void fitText(bg::Label* label, const std::string& text, float fontSize, bg::Vec2 at, bg::Size box);

}  // namespace scene_parts
