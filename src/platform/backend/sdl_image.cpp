// Image files through SDL_image.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include <string>

#include "platform/backend/backend.h"
#include "platform/files.h"

namespace bg::backend {

namespace {

// Our largest picture is 2400 px wide. A downloaded one may be a few KB that
// decodes to gigabytes (a flat 16000 x 16000 WebP is under 10 KB), so the size
// a PNG or WebP header declares is checked before anything is decoded.
constexpr uint32_t kMaxImageSide = 4096;

uint32_t le16(const unsigned char* b) { return b[0] | b[1] << 8; }
uint32_t le24(const unsigned char* b) { return b[0] | b[1] << 8 | b[2] << 16; }
uint32_t be32(const unsigned char* b) { return uint32_t(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3]; }

// The declared size of a PNG or WebP (simple lossy, lossless or extended); false for other formats.
bool declaredSize(const unsigned char* b, size_t n, uint32_t& w, uint32_t& h) {
  if (n >= 24 && std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) == 0 && std::memcmp(b + 12, "IHDR", 4) == 0) {
    w = be32(b + 16), h = be32(b + 20);
    return true;
  }
  if (n < 30 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WEBP", 4) != 0) return false;
  if (std::memcmp(b + 12, "VP8 ", 4) == 0) {
    w = le16(b + 26) & 0x3FFF, h = le16(b + 28) & 0x3FFF;
  } else if (std::memcmp(b + 12, "VP8L", 4) == 0) {
    const uint32_t bits = le24(b + 21) | uint32_t(b[24]) << 24;
    w = (bits & 0x3FFF) + 1, h = ((bits >> 14) & 0x3FFF) + 1;
  } else if (std::memcmp(b + 12, "VP8X", 4) == 0) {
    w = le24(b + 24) + 1, h = le24(b + 27) + 1;
  } else {
    return false;
  }
  return true;
}

bool declaredTooLarge(const std::string& path) {
  unsigned char head[32];
  size_t n = 0;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
  }
  uint32_t w = 0, h = 0;
  return declaredSize(head, n, w, h) && (w > kMaxImageSide || h > kMaxImageSide);
}

}  // namespace

Image loadImage(const std::string& path) {
  static bool started = (IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP | IMG_INIT_JPG), true);
  (void)started;
  if (declaredTooLarge(path)) {
    SDL_Log("image %s: larger than %u pixels a side", path.c_str(), unsigned(kMaxImageSide));
    return {};
  }
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    SDL_Log("image %s: %s", path.c_str(), IMG_GetError());
    return {};
  }
  if (uint32_t(loaded->w) > kMaxImageSide || uint32_t(loaded->h) > kMaxImageSide) {  // other formats
    SDL_Log("image %s: larger than %u pixels a side", path.c_str(), unsigned(kMaxImageSide));
    SDL_FreeSurface(loaded);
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
