// Keeping a dialog's text inside its window in every language: the text keeps
// its own line breaks and shrinks until it fits the free part of the window;
// only a text that still does not fit at the smallest size is wrapped.
#include <algorithm>

#include "match/board_layer.h"
#include "platform/label.h"

using namespace bg;

namespace {

constexpr float kSideMargin = 20;     // inside the window's frame
constexpr float kTopMargin = 14;
constexpr float kButtonsTop = 90;     // buttons stand below this height (the new-game request's reach 85)
constexpr float kMinFontSize = 14;

bool fits(const Size& text, const Size& box) {
  return text.width <= box.width && text.height <= box.height;
}

}  // namespace

Size BoardLayer::dialogTextBox(const Size& window, float textY) {
  const float width = window.width - 2 * kSideMargin;
  if (textY < 0) return {width, window.height - 2 * kTopMargin};
  // All of the window between the frame above and the buttons below.
  return {width, std::max(0.0f, window.height - kTopMargin - kButtonsTop)};
}

void BoardLayer::fitDialogLabel(Label* label, const Size& window, float fontSize, float textY) {
  const Size box = dialogTextBox(window, textY);
  label->setDimensions(Size(0, 0));
  label->setAnchorPoint(Vec2(0.5f, 0.5f));
  label->setAlignment(HAlign::Center, VAlign::Center);
  float size = fontSize;
  label->setFontSize(size);
  while (size > kMinFontSize && !fits(label->getContentSize(), box)) {
    size -= 1;
    label->setFontSize(size);
  }
  if (!fits(label->getContentSize(), box)) label->setDimensions(Size(box.width, 0));
  label->setPosition(window.width / 2, textY < 0 ? window.height / 2 : textY);
  if (textY < 0) return;
  // The label stays at textY, but its box is the whole free area with the lines centred
  // in it: one line or three, the text sits in the middle, not high above the buttons.
  label->setDimensions(Size(box.width, box.height));
  label->setAnchorPoint(Vec2(0.5f, box.height > 0 ? (textY - kButtonsTop) / box.height : 0.5f));
}
