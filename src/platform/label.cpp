/*
 * Turns a string into a texture and draws it as a single quad. Setters store their value and
 * rasterize at once, so the content size is current when they return; draw rasterizes again only
 * if the director's pixel scale has changed since. Sizes are kept in design units, multiplied by
 * the scale for rasterizing and divided by it again for layout. The label holds one reference to
 * its current texture.
 */
#include "platform/label.h"

#include <cmath>

#include "platform/backend/backend.h"
#include "platform/director.h"
#include "platform/renderer.h"
#include "platform/texture.h"

namespace bg {
namespace {
std::string& language() {
  static std::string lang = "en";
  return lang;
}
}  // namespace

void setTextLanguage(const std::string& lang) { language() = lang.empty() ? "en" : lang; }
const std::string& textLanguage() { return language(); }

Label* Label::create(const std::string& text, const std::string& font, float size) {
  return create(text, font, size, Size(), HAlign::Left, VAlign::Top);
}

Label* Label::create(const std::string& text, const std::string& font, float size, const Size& box, HAlign h,
                     VAlign v) {
  return createAutoreleased(new Label, text, font, size, box, h, v);
}

Label::~Label() {
  if (texture_) texture_->release();
}

bool Label::init(const std::string& text, const std::string& font, float size, const Size& box, HAlign h,
                 VAlign v) {
  if (!Node::init()) return false;
  text_ = text;
  font_ = font.empty() ? "Arial" : font;
  size_ = size > 0 ? size : 12;
  box_ = box;
  halign_ = h;
  valign_ = v;
  // dirty_ starts out true, so this first call rasterizes even when the pixel scale equals the
  // initial textureScale_ of 1.
  updateTexture();
  return true;
}

void Label::markDirty() {
  dirty_ = true;
  updateTexture();
}

void Label::setString(const std::string& text) {
  // The language is compared too, so setting the same text again after a language change still
  // redraws it with the new face.
  if (text == text_ && lang_ == textLanguage()) return;
  text_ = text;
  markDirty();
}

void Label::setFontSize(float size) {
  // A size of zero or less keeps the current one, whereas init falls back to 12.
  size_ = size > 0 ? size : size_;
  markDirty();
}

void Label::setDimensions(const Size& box) {
  box_ = box;
  markDirty();
}

void Label::setAlignment(HAlign h, VAlign v) {
  halign_ = h;
  valign_ = v;
  markDirty();
}

void Label::updateTexture() {
  float scale = Director::instance().pixelScale();
  if (!dirty_ && scale == textureScale_) return;
  dirty_ = false;
  textureScale_ = scale;
  lang_ = textLanguage();
  backend::TextRequest req;
  req.text = text_;
  req.font = font_;
  req.lang = lang_;
  req.pixelSize = std::max(1, int(std::lround(size_ * scale)));
  // At scale 1.5 a box width of 200 wraps at 300 pixels; 0 turns wrapping off.
  req.wrapWidth = box_.width > 0 ? int(std::lround(box_.width * scale)) : 0;
  req.align = halign_;
  Image image = backend::rasterizeText(req);
  if (texture_) texture_->release();
  texture_ = Texture::create(std::move(image));
  if (texture_) texture_->retain();
  // Without a texture the label is 0 wide but keeps the rounded font size as its height.
  Size text = texture_ ? texture_->size() / scale : Size(0, float(std::lround(size_)));
  setContentSize({box_.width > 0 ? box_.width : text.width, box_.height > 0 ? box_.height : text.height});
}

void Label::draw(Renderer& renderer, const Transform& world, uint8_t opacity) {
  if (textureScale_ != Director::instance().pixelScale()) updateTexture();
  GpuTexture* gpu = texture_ && opacity > 0 ? texture_->gpu(renderer) : nullptr;
  if (!gpu) return;
  Size box = getContentSize();
  Size text = texture_->size() / textureScale_;
  float x = 0, y = 0;
  if (box_.width > 0) {
    // Lines are already aligned across the wrap width.
    x = 0;
  } else if (halign_ == HAlign::Center) {
    x = (box.width - text.width) / 2;
  } else if (halign_ == HAlign::Right) {
    x = box.width - text.width;
  }
  // Offsets count from the bottom of the box: box height 100 and text height 40 give y = 60 for
  // Top, 30 for Center and 0 for Bottom. Taller text makes y negative for Top, so it runs out
  // below the box.
  if (valign_ == VAlign::Top) y = box.height - text.height;
  else if (valign_ == VAlign::Center) y = (box.height - text.height) / 2;
  Color3B c = getColor();
  renderer.drawQuad(gpu, world * Transform{1, 0, 0, 1, x, y}, text, Rect(0, 0, 1, 1),
                    {c.r, c.g, c.b, opacity});
}

}  // namespace bg
