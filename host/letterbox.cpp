#include "letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/texture.h"

namespace host {
namespace {

constexpr const char* kWood = "desk/wood.png";
constexpr float kShade = 6;  // design units of shadow the game casts on the bars

}  // namespace

bg::Rect letterbox(int width, int height, bg::Size design) {
  if (width <= 0 || height <= 0 || design.width <= 0 || design.height <= 0) return {};
  float scale = std::min(width / design.width, height / design.height);
  float w = std::min(float(width), std::round(design.width * scale));
  float h = std::min(float(height), std::round(design.height * scale));
  return bg::Rect(std::floor((width - w) / 2), std::floor((height - h) / 2), w, h);
}

Letterbox::~Letterbox() {
  if (wood_) wood_->release();  // before inner_ goes: its copy lives there
}

bg::Rect Letterbox::viewport() const {
  return letterbox(inner_->pixelWidth(), inner_->pixelHeight(), designSize());
}

void Letterbox::beginFrame(bg::Color4B clear) {
  inner_->setDesignSize(designSize());
  inner_->setViewport(viewport());
  inner_->beginFrame(clear);
  barsLaid_ = false;
}

// The bars go on last, over whatever the scene drew beyond its screen (a
// panel waiting off the edge, a window sliding in); a screenshot reads the
// frame before it ends.
void Letterbox::endFrame() {
  layBars();
  inner_->endFrame();
}

bg::Image Letterbox::readPixels() {
  layBars();
  return inner_->readPixels();
}

void Letterbox::layBars() {
  const bg::Rect box = viewport();
  if (barsLaid_ || box.size.width <= 0) return;
  barsLaid_ = true;
  if (!woodLooked_) {
    woodLooked_ = true;
    wood_ = bg::texture_cache::get(kWood);
    if (wood_) wood_->retain();
  }
  // The whole target in design units; the bars are what lies outside 0..design.
  const bg::Size d = designSize();
  const float s = box.size.width / d.width;
  const float left = -box.minX() / s, right = (pixelWidth() - box.minX()) / s;
  const float top = d.height + box.minY() / s, bottom = d.height - (pixelHeight() - box.minY()) / s;
  if (left < 0) {
    drawBar(bg::Rect(left, bottom, -left, top - bottom));
    drawBar(bg::Rect(d.width, bottom, right - d.width, top - bottom));
  }
  if (bottom < 0) {
    drawBar(bg::Rect(0, bottom, d.width, -bottom));
    drawBar(bg::Rect(0, d.height, d.width, top - d.height));
  }
}

// Wood tiles laid from the design origin, cut at the bar's edges, and a soft
// shadow along the side that meets the game.
void Letterbox::drawBar(const bg::Rect& bar) {
  if (bar.size.width <= 0.5f || bar.size.height <= 0.5f) return;
  bg::Texture* wood = wood_;
  bg::GpuTexture* gpu = wood ? wood->gpu(*inner_) : nullptr;
  if (gpu) {
    const float tw = wood->size().width, th = wood->size().height;
    for (float y = std::floor(bar.minY() / th) * th; y < bar.maxY(); y += th) {
      for (float x = std::floor(bar.minX() / tw) * tw; x < bar.maxX(); x += tw) {
        float x0 = std::max(x, bar.minX()), x1 = std::min(x + tw, bar.maxX());
        float y0 = std::max(y, bar.minY()), y1 = std::min(y + th, bar.maxY());
        if (x1 <= x0 || y1 <= y0) continue;
        // uv: v runs down the tile, design y up.
        bg::Rect uv((x0 - x) / tw, (y + th - y1) / th, (x1 - x0) / tw, (y1 - y0) / th);
        inner_->drawQuad(gpu, bg::Transform{1, 0, 0, 1, x0, y0}, bg::Size(x1 - x0, y1 - y0), uv, {255, 255, 255, 255});
      }
    }
  } else {
    inner_->drawQuad(nullptr, bg::Transform{1, 0, 0, 1, bar.minX(), bar.minY()}, bar.size, {}, {58, 34, 18, 255});
  }
  // Three steps of shade, darkest against the game.
  const bg::Size d = designSize();
  for (int k = 0; k < 3; ++k) {
    float w = kShade * float(3 - k) / 3;
    bg::Color4B c{0, 0, 0, 60};
    bg::Rect r;
    if (bar.maxX() <= 0.01f) r = bg::Rect(-w, bar.minY(), w, bar.size.height);
    else if (bar.minX() >= d.width - 0.01f) r = bg::Rect(d.width, bar.minY(), w, bar.size.height);
    else if (bar.maxY() <= 0.01f) r = bg::Rect(bar.minX(), -w, bar.size.width, w);
    else r = bg::Rect(bar.minX(), d.height, bar.size.width, w);
    inner_->drawQuad(nullptr, bg::Transform{1, 0, 0, 1, r.minX(), r.minY()}, r.size, {}, c);
  }
}

}  // namespace host
