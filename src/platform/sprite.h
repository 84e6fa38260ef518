// A node that draws a rectangle of a texture, tinted by its colour and faded by
// its opacity. One image pixel is one design unit at scale 1.
#pragma once
#include <string>

#include "platform/node.h"
#include "platform/texture.h"

namespace bg {

class Sprite : public Node {
 public:
  // An empty sprite (draws nothing until it gets a texture).
  static Sprite* create();
  // Null when the image cannot be loaded.
  static Sprite* create(const std::string& file);
  // The image, or an empty sprite when it cannot be loaded: a lost file shows
  // nothing instead of bringing a scene down.
  static Sprite* createOrEmpty(const std::string& file);
  static Sprite* create(const std::string& file, const Rect& rect);
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithTexture(Texture* texture, const Rect& rect);
  static Sprite* createWithFrame(SpriteFrame* frame);
  ~Sprite() override;

  // For subclasses' create(): false when the image is missing.
  bool init() override;
  bool initWithFile(const std::string& file);
  bool initWithFile(const std::string& file, const Rect& rect);
  bool initWithTexture(Texture* texture);
  bool initWithTexture(Texture* texture, const Rect& rect);

  // The whole texture; the content size follows.
  void setTexture(Texture* texture);
  void setTexture(const std::string& file);
  Texture* getTexture() const { return texture_; }
  // Rectangle in image pixels (top-left origin); the content size follows.
  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return rect_; }
  void setSpriteFrame(SpriteFrame* frame);
  void setFlippedX(bool f) { flipX_ = f; }
  void setFlippedY(bool f) { flipY_ = f; }

  void draw(Renderer& renderer, const Transform& world, uint8_t opacity) override;

 private:
  Texture* texture_ = nullptr;
  Rect rect_;
  bool flipX_ = false, flipY_ = false;
};

}  // namespace bg
