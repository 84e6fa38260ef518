// Text in a system font. The face comes from fontconfig for the font name and
// the game's text language ("Arial:lang=ko"), so Hangul, kana, CJK ideographs,
// Cyrillic and Latin all render. Text is rasterized at the window's pixel scale.
#pragma once
#include <string>

#include "platform/node.h"
#include "platform/window_types.h"

namespace bg {

class Texture;


// Language of the text being shown ("ko", "en", "ja", "zh-tw", "es", "ru",
// "pt", "fr", "de"); picks the font face. Labels made afterwards, and labels
// whose text changes, use it. Default "en".
void setTextLanguage(const std::string& lang);
const std::string& textLanguage();

class Label : public Node {
 public:
  // Sized to the text; '\n' breaks lines.
  static Label* create(const std::string& text, const std::string& font, float size);
  // Inside a box: lines wrap at the box width (0 = no wrapping), the text is
  // aligned in the box. A zero height fits the text.
  static Label* create(const std::string& text, const std::string& font, float size,
                       const Size& box, HAlign h = HAlign::Left, VAlign v = VAlign::Top);
  ~Label() override;
  bool init(const std::string& text, const std::string& font, float size, const Size& box,
            HAlign h, VAlign v);
  using Node::init;

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setFontSize(float size);
  float getFontSize() const { return size_; }
  void setDimensions(const Size& box);
  void setAlignment(HAlign h, VAlign v);
  void setHorizontalAlignment(HAlign h) { setAlignment(h, valign_); }
  void setVerticalAlignment(VAlign v) { setAlignment(halign_, v); }
  // The text colour (also the node's tint).
  void setTextColor(Color3B c) { setColor(c); }

  // Lays the text out now (content size is up to date after any setter too).
  void updateTexture();
  Texture* texture() const { return texture_; }

  void draw(Renderer& renderer, const Transform& world, uint8_t opacity) override;

 private:
  void markDirty();
  std::string text_, font_, lang_;
  float size_ = 12;
  Size box_;
  HAlign halign_ = HAlign::Left;
  VAlign valign_ = VAlign::Top;
  Texture* texture_ = nullptr;
  float textureScale_ = 1;
  bool dirty_ = true;
};

}  // namespace bg
