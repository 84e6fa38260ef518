/*
 * Draws a rectangle of a texture as one tinted quad. The factories that take an image end in
 * initWithTexture, which returns false for a null texture; keepIf then deletes the new sprite and
 * the caller gets null. The sprite holds one reference on its current texture, exchanged in
 * setTexture and dropped in the destructor. The rectangle sets both the texture area and the
 * content size.
 */
#include "platform/sprite.h"

#include "platform/renderer.h"

namespace bg {

Sprite* Sprite::create() { return createAutoreleased(new Sprite); }

Sprite* Sprite::create(const std::string& file) {
  auto* s = new Sprite;
  return keepIf(s, s->initWithFile(file));
}

Sprite* Sprite::createOrEmpty(const std::string& file) {
  if (Sprite* s = create(file)) return s;
  return create();
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
  auto* s = new Sprite;
  return keepIf(s, s->initWithFile(file, rect));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  if (!texture) return nullptr;
  return createWithTexture(texture, Rect(0, 0, float(texture->width()), float(texture->height())));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
  auto* s = new Sprite;
  return keepIf(s, s->initWithTexture(texture, rect));
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
  return frame ? createWithTexture(frame->texture(), frame->rect()) : nullptr;
}

Sprite::~Sprite() {
  if (texture_) texture_->release();
}

bool Sprite::init() { return Node::init(); }

bool Sprite::initWithFile(const std::string& file) { return initWithTexture(texture_cache::get(file)); }

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
  return initWithTexture(texture_cache::get(file), rect);
}

bool Sprite::initWithTexture(Texture* texture) {
  if (!texture) return false;
  return initWithTexture(texture, Rect(0, 0, float(texture->width()), float(texture->height())));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
  if (!texture || !init()) return false;
  setTexture(texture);
  // Must follow setTexture, which resets the rectangle to the whole image when the texture
  // changes.
  setTextureRect(rect);
  return true;
}

void Sprite::setTexture(Texture* texture) {
  // Setting the same texture again keeps the current rectangle.
  if (texture == texture_) return;
  if (texture) texture->retain();
  if (texture_) texture_->release();
  texture_ = texture;
  // A null texture leaves the rectangle and content size as they were.
  if (texture_) setTextureRect(Rect(0, 0, float(texture_->width()), float(texture_->height())));
}

void Sprite::setTexture(const std::string& file) {
  // A file that yields no texture leaves the present image in place.
  if (Texture* t = texture_cache::get(file)) setTexture(t);
}

void Sprite::setTextureRect(const Rect& rect) {
  rect_ = rect;
  setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  setTexture(frame->texture());
  setTextureRect(frame->rect());
}

void Sprite::draw(Renderer& renderer, const Transform& world, uint8_t opacity) {
  if (!texture_ || opacity == 0) return;
  GpuTexture* gpu = texture_->gpu(renderer);
  if (!gpu) return;  // the renderer refused the image: nothing, rather than a solid box
  float tw = float(texture_->width()), th = float(texture_->height());
  Rect uv(rect_.minX() / tw, rect_.minY() / th, rect_.size.width / tw, rect_.size.height / th);
  // A negative width swaps the edges: u from 0.25 to 0.75 becomes a start of 0.75 and a width of
  // -0.5, so the left corners sample the right edge.
  if (flipX_) uv = Rect(uv.maxX(), uv.minY(), -uv.size.width, uv.size.height);
  if (flipY_) uv = Rect(uv.minX(), uv.maxY(), uv.size.width, -uv.size.height);
  Color3B c = getColor();
  // The quad takes the content size, not rect_, so a later setContentSize stretches the image.
  renderer.drawQuad(gpu, world, getContentSize(), uv, {c.r, c.g, c.b, opacity});
}

}  // namespace bg
