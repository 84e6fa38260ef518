// Images in memory. A texture keeps its RGBA pixels and is uploaded to the
// renderer on first draw, so textures can be made before a window exists.
// The cache loads each file once.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/object.h"

namespace bg {

class Renderer;
struct GpuTexture;

// Straight (not premultiplied) RGBA, rows top to bottom.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  bool empty() const { return width <= 0 || height <= 0; }
};

class Texture : public Object {
 public:
  static Texture* create(Image image);
  ~Texture() override;
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  Size size() const { return {float(image_.width), float(image_.height)}; }
  const Image& image() const { return image_; }
  // The renderer's copy, made on first use; null when the renderer refused it.
  GpuTexture* gpu(Renderer& renderer);
  const std::string& path() const { return path_; }
  void setPath(const std::string& p) { path_ = p; }

 private:
  explicit Texture(Image image);
  Image image_;
  std::string path_;
  GpuTexture* gpu_ = nullptr;
  uint64_t gpuOwner_ = 0;  // serial of the renderer holding gpu_
};

// Whether a file (absolute path) decodes as an image; nothing is cached.
bool imageFileLoads(const std::string& path);

namespace texture_cache {
// The texture of an asset ("ingame/board.png", resolved with bg::files::assetPath,
// or an absolute path); null when it cannot be found or decoded. The cache
// keeps a reference, so the same pointer comes back each time.
Texture* get(const std::string& file);
// Drops textures nobody else references.
void removeUnused();
void clear();
int size();
}  // namespace texture_cache

// A rectangle of a texture, in image pixels from the top-left corner.
class SpriteFrame : public Object {
 public:
  static SpriteFrame* create(Texture* texture, const Rect& rect);
  static SpriteFrame* create(const std::string& file, const Rect& rect);
  static SpriteFrame* create(const std::string& file);  // the whole image
  ~SpriteFrame() override;
  Texture* texture() const { return texture_; }
  const Rect& rect() const { return rect_; }

 private:
  SpriteFrame(Texture* t, const Rect& r);
  Texture* texture_;
  Rect rect_;
};

}  // namespace bg
