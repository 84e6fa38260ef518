/*
 * Draws one image as a three-by-three grid so that it can fill a box of another size. init takes a
 * reference on the texture and records the source part and its middle; draw works the grid out
 * afresh from the current content size, so a resize needs no other step. The destructor gives the
 * reference back.
 */
#include "platform/nine_slice.h"

#include <algorithm>

#include "platform/renderer.h"

namespace bg {

NineSliceSprite* NineSliceSprite::create(const std::string& file, const Rect& source, const Rect& centre) {
  return createAutoreleased(new NineSliceSprite, file, source, centre);
}

NineSliceSprite::~NineSliceSprite() {
  if (texture_) texture_->release();
}

bool NineSliceSprite::init(const std::string& file, const Rect& source, const Rect& centre) {
  Texture* t = texture_cache::get(file);
  if (!t || !Node::init()) return false;
  texture_ = t;
  texture_->retain();
  // A source without a positive width selects the whole image.
  source_ = source.size.width > 0 ? source : Rect(0, 0, float(t->width()), float(t->height()));
  centre_ = centre;
  setContentSize(source_.size);
  return true;
}

void NineSliceSprite::draw(Renderer& renderer, const Transform& world, uint8_t opacity) {
  GpuTexture* gpu = opacity == 0 || !texture_ ? nullptr : texture_->gpu(renderer);  // blank: nothing
  if (!gpu) return;
  const Size size = getContentSize();
  float tw = float(texture_->width()), th = float(texture_->height());
  // Source columns and rows in image pixels (y down), and where they go (y up).
  float sx[4] = {source_.minX(), source_.minX() + centre_.minX(), source_.minX() + centre_.maxX(), source_.maxX()};
  float sy[4] = {source_.minY(), source_.minY() + centre_.minY(), source_.minY() + centre_.maxY(), source_.maxY()};
  float left = sx[1] - sx[0], right = sx[3] - sx[2], top = sy[1] - sy[0], bottom = sy[3] - sy[2];
  // A box smaller than its corners squeezes the corners instead of overlapping them.
  float fx = std::min(1.0f, size.width / std::max(1.0f, left + right));
  // With height 30 and a top and bottom of 20 each, fy is 0.75, dy becomes 30, 15, 15, 0 and the
  // middle row is skipped. The floor of 1 avoids dividing by zero when there are no corners.
  float fy = std::min(1.0f, size.height / std::max(1.0f, top + bottom));
  float dx[4] = {0, left * fx, size.width - right * fx, size.width};
  float dy[4] = {size.height, size.height - top * fy, bottom * fy, 0};
  Color3B c = getColor();
  Color4B tint{c.r, c.g, c.b, opacity};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      float w = dx[col + 1] - dx[col], h = dy[row] - dy[row + 1];
      if (w <= 0 || h <= 0) continue;
      // dy falls as row grows, so dy[row + 1] is the cell's lower edge, where the quad starts.
      Transform cell = world * Transform{1, 0, 0, 1, dx[col], dy[row + 1]};
      Rect uv(sx[col] / tw, sy[row] / th, (sx[col + 1] - sx[col]) / tw, (sy[row + 1] - sy[row]) / th);
      renderer.drawQuad(gpu, cell, Size(w, h), uv, tint);
    }
  }
}

}  // namespace bg
