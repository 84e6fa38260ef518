// Image files through SDL_image.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/backend/backend.h"

namespace bg::backend {

Image loadImage(const std::string& path) {
  // The comma expression makes IMG_Init run once, on the first call.
  static bool started = (IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP | IMG_INIT_JPG), true);
  (void)started;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    SDL_Log("image %s: %s", path.c_str(), IMG_GetError());
    return {};
  }
  // RGBA32 means the bytes R, G, B, A in memory on either byte order.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return {};
  Image img;
  img.width = rgba->w;
  img.height = rgba->h;
  img.rgba.resize(size_t(img.width) * size_t(img.height) * 4);
  SDL_LockSurface(rgba);
  // Copied row by row because the surface's pitch may include padding, while Image rows are
  // tightly packed.
  for (int y = 0; y < img.height; ++y)
    std::memcpy(&img.rgba[size_t(y) * size_t(img.width) * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                size_t(img.width) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return img;
}

bool writePng(const Image& image, const std::string& path) {
  if (image.empty()) return false;
  // The surface borrows the image's pixels without copying, so the image must outlive it; freeing
  // the surface leaves them alone. The cast is needed because SDL takes a non-const pointer.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace bg::backend
