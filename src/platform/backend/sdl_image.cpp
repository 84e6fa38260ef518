// Image files through SDL_image.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include <string>

#include "platform/backend/backend.h"
#include "platform/files.h"

namespace bg::backend {

Image loadImage(const std::string& path) {
  static bool started = (IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP | IMG_INIT_JPG), true);
  (void)started;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    SDL_Log("image %s: %s", path.c_str(), IMG_GetError());
    return {};
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return {};
  Image img;
  img.width = rgba->w;
  img.height = rgba->h;
  img.rgba.resize(size_t(img.width) * size_t(img.height) * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < img.height; ++y)
    std::memcpy(&img.rgba[size_t(y) * size_t(img.width) * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                size_t(img.width) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return img;
}

namespace {

// An SDL stream that appends to a string: the PNG is made in memory, then
// written whole, so a full disk is an error and not a 0-byte file.
size_t appendBytes(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  return count;
}

Sint64 streamEnd(SDL_RWops* rw, Sint64, int) {
  return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}

int freeStream(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

bool writePng(const Image& image, const std::string& path) {
  if (image.empty()) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  std::string png;
  SDL_RWops* rw = SDL_AllocRW();
  bool ok = rw != nullptr;
  if (rw) {
    rw->hidden.unknown.data1 = &png;
    rw->write = appendBytes;
    rw->seek = streamEnd;
    rw->close = freeStream;
    ok = IMG_SavePNG_RW(s, rw, 1) == 0;
  }
  SDL_FreeSurface(s);
  return ok && !png.empty() && files::writeFileAtomic(path, png);
}

}  // namespace bg::backend
