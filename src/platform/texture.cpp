/*
 * Shares one Texture per asset name and gives a renderer its own copy of the pixels on demand.
 * texture_cache::get() chooses a picture set, decodes the file and holds a reference; gpu() later
 * uploads the pixels for the renderer that asks. The copy is tied to that renderer's serial, so
 * another renderer gets a new upload. Changing the set swaps images inside the cached textures,
 * and a SpriteFrame holds its own reference, which keeps removeUnused() from dropping its texture.
 */
#include "platform/texture.h"

#include <algorithm>
#include <map>

#include "platform/backend/backend.h"
#include "platform/files.h"
#include "platform/renderer.h"

namespace bg {

Texture::Texture(Image image, int scale) : image_(std::move(image)), scale_(scale) {}

Texture* Texture::create(Image image, int scale) {
  if (image.empty() || scale < 1) return nullptr;
  return autoreleased(new Texture(std::move(image), scale));
}

Texture::~Texture() { dropGpu(); }

// The owner is looked up by serial: when live() finds no such renderer, the handle is only
// forgotten. Clearing the owner makes the next gpu() call upload again.
void Texture::dropGpu() {
  if (gpu_)
    if (Renderer* r = Renderer::live(gpuOwner_)) r->destroy(gpu_);
  gpu_ = nullptr;
  gpuOwner_ = 0;
}

void Texture::replaceImage(Image image, int scale) {
  if (image.empty() || scale < 1) return;
  dropGpu();
  image_ = std::move(image);
  scale_ = scale;
}

GpuTexture* Texture::gpu(Renderer& renderer) {
  if (gpuOwner_ == renderer.serial()) return gpu_;  // a refusal is not retried every frame
  if (gpu_)
    if (Renderer* old = Renderer::live(gpuOwner_)) old->destroy(gpu_);
  gpu_ = renderer.upload(image_);
  gpuOwner_ = renderer.serial();
  return gpu_;
}

bool imageFileLoads(const std::string& path) { return !backend::loadImage(path).empty(); }

namespace texture_cache {
namespace {
std::map<std::string, Texture*>& entries() {
  static std::map<std::string, Texture*> map;
  return map;
}

int& currentSet() {
  static int set = 1;
  return set;
}

std::string resolve(const std::string& file) {
  if (!file.empty() && file[0] == '/') return files::exists(file) ? file : std::string();
  return files::assetPath(file);
}

// The picture from the wanted set, else the nearest set below, else above. A
// set's picture must divide evenly by its scale, or it would not have the 1x
// picture's design size.
Image loadFromSet(const std::string& file, int wanted, int& scale) {
  // Wanted 2 tries 2, 1, 3; wanted 3 tries 3, 2, 1.
  const int order[3][3] = {{1, 2, 3}, {2, 1, 3}, {3, 2, 1}};
  for (int set : order[std::clamp(wanted, 1, 3) - 1]) {
    std::string path = resolve(fileInSet(file, set));
    if (path.empty()) continue;
    Image image = backend::loadImage(path);
    // A picture 101 pixels wide in set 2 leaves 101 % 2 = 1, so it is passed over like a missing
    // one.
    if (image.empty() || image.width % set != 0 || image.height % set != 0) continue;
    scale = set;
    return image;
  }
  return {};
}
}  // namespace

int setForPixelScale(float pixelScale) {
  // A little over a set's scale still draws it (1280 x 800 keeps 1x); beyond, the next set.
  if (pixelScale <= 1.25f) return 1;
  if (pixelScale <= 2.25f) return 2;
  return 3;
}

std::string fileInSet(const std::string& file, int set) {
  if (set <= 1) return file;
  size_t dot = file.rfind('.');
  size_t slash = file.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + "@" + std::to_string(set) + "x";
  return file.substr(0, dot) + "@" + std::to_string(set) + "x" + file.substr(dot);
}

void setPictureSet(int set) {
  set = std::clamp(set, 1, 3);
  if (set == currentSet()) return;
  currentSet() = set;
  for (auto& [name, t] : entries()) {
    int scale = 1;
    Image image = loadFromSet(name, set, scale);
    // A picture with only a 1x file comes back at scale 1 when the set goes from 1 to 2, so its
    // texture and upload are left alone. A failed load keeps the old pixels.
    if (!image.empty() && scale != t->scale()) t->replaceImage(std::move(image), scale);
  }
}

int pictureSet() { return currentSet(); }

Texture* get(const std::string& file) {
  auto& map = entries();
  if (auto it = map.find(file); it != map.end()) return it->second;
  int scale = 1;
  Image image = loadFromSet(file, currentSet(), scale);
  // A miss is not remembered: the next call tries the files again.
  if (image.empty()) return nullptr;
  Texture* t = Texture::create(std::move(image), scale);
  t->setPath(file);
  t->retain();
  map[file] = t;
  return t;
}

void removeUnused() {
  auto& map = entries();
  for (auto it = map.begin(); it != map.end();) {
    // A count of 1 is the cache's own reference.
    if (it->second->referenceCount() == 1) {
      it->second->release();
      it = map.erase(it);
    } else {
      ++it;
    }
  }
}

void clear() {
  auto& map = entries();
  for (auto& [name, t] : map) t->release();
  map.clear();
  currentSet() = 1;
}

int size() { return int(entries().size()); }
}  // namespace texture_cache

// The texture must not be null here; create() returns null before reaching this constructor.
SpriteFrame::SpriteFrame(Texture* t, const Rect& r) : texture_(t), rect_(r) { texture_->retain(); }
SpriteFrame::~SpriteFrame() { texture_->release(); }

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
  return texture ? autoreleased(new SpriteFrame(texture, rect)) : nullptr;
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
  return create(texture_cache::get(file), rect);
}

SpriteFrame* SpriteFrame::create(const std::string& file) {
  Texture* t = texture_cache::get(file);
  return t ? create(t, Rect(0, 0, float(t->width()), float(t->height()))) : nullptr;
}

}  // namespace bg
