#include "platform/texture.h"

#include <map>

#include "platform/backend/backend.h"
#include "platform/files.h"
#include "platform/renderer.h"

namespace bg {

Texture::Texture(Image image) : image_(std::move(image)) {}

Texture* Texture::create(Image image) {
  return image.empty() ? nullptr : autoreleased(new Texture(std::move(image)));
}

Texture::~Texture() {
  if (gpu_)
    if (Renderer* r = Renderer::live(gpuOwner_)) r->destroy(gpu_);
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

std::string resolve(const std::string& file) {
  if (!file.empty() && file[0] == '/') return files::exists(file) ? file : std::string();
  return files::assetPath(file);
}
}  // namespace

Texture* get(const std::string& file) {
  auto& map = entries();
  if (auto it = map.find(file); it != map.end()) return it->second;
  std::string path = resolve(file);
  if (path.empty()) return nullptr;
  Image image = backend::loadImage(path);
  if (image.empty()) return nullptr;
  Texture* t = Texture::create(std::move(image));
  t->setPath(file);
  t->retain();
  map[file] = t;
  return t;
}

void removeUnused() {
  auto& map = entries();
  for (auto it = map.begin(); it != map.end();) {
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
}

int size() { return int(entries().size()); }
}  // namespace texture_cache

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
