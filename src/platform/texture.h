// Images in memory. A texture keeps its RGBA pixels and is uploaded to the
// renderer on first draw, so textures can be made before a window exists.
// The cache loads each file once, from the picture set (1x, 2x or 3x) that fits
// the window's pixel scale; a texture's size is always its design size, so a
// sharper set changes no layout.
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
  // scale: image pixels per design unit (2 for a 2x picture).
  static Texture* create(Image image, int scale = 1);
  ~Texture() override;
  // Design size: the image's pixels over its scale.
  int width() const { return image_.width / scale_; }
  int height() const { return image_.height / scale_; }
  Size size() const { return {float(width()), float(height())}; }
  int scale() const { return scale_; }
  const Image& image() const { return image_; }
  // Swaps in the same picture from another set; the renderer's copy is made again.
  void replaceImage(Image image, int scale);
  // The renderer's copy, made on first use; null when the renderer refused it.
  GpuTexture* gpu(Renderer& renderer);
  const std::string& path() const { return path_; }
  void setPath(const std::string& p) { path_ = p; }

 private:
  Texture(Image image, int scale);
  void dropGpu();
  Image image_;
  int scale_ = 1;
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
// Which set fits a pixel scale (pixels per design unit): 1, 2 or 3. A set is
// drawn at most a little larger than its pixels, never blurred by stretching.
int setForPixelScale(float pixelScale);
// A file in set 2 is NAME@2x.png beside NAME.png; set 1 keeps the name.
std::string fileInSet(const std::string& file, int set);
// The set new textures load from; a change reloads the cached ones in place
// (same pointers, same design sizes). A set a picture lacks falls back to the
// nearest one it has, the 1x set last.
void setPictureSet(int set);
int pictureSet();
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
