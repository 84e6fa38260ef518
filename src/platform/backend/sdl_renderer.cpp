// The renderer on SDL2: textured triangles through SDL_RenderGeometry, on a
// window or on an off-screen surface with the software renderer.
#include <SDL.h>

#include <cmath>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/sdl_window_state.h"

namespace bg {
// The renderer's handle for one uploaded image. The size and both flags are worked out once in
// upload and read by drawQuad to pick the cheapest way to draw; colour holds the first pixel's
// RGBA and matters only when uniform is set.
struct GpuTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  bool opaque = false;   // no pixel below full alpha
  bool uniform = false;  // every pixel the same (dimming backgrounds): drawn as a fill
  Color4B colour;
};
}  // namespace bg

namespace bg::backend {
namespace {
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// Draws in two ways that must stay in painting order. drawTriangles collects vertices until the
// texture changes, while drawQuad draws upright boxes at once and therefore flushes the batch
// first. The object owns the SDL renderer, every texture in textures_, and the window or surface
// it was given; the one that does not apply is null.
class SdlRenderer : public Renderer {
 public:
  SdlRenderer(SDL_Renderer* r, SDL_Window* w, SDL_Surface* s) : renderer_(r), window_(w), surface_(s) {}
  ~SdlRenderer() override {
    // Textures that outlive us only keep our serial, which no longer resolves.
    for (GpuTexture* t : textures_) delete t;
    // The renderer goes before its surface and window, since it draws on them. The loop above
    // deletes only the handles, because this call frees their SDL textures.
    SDL_DestroyRenderer(renderer_);  // frees the SDL textures too
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) {
      // Cleared only when this window is still the registered one, so a window registered later
      // keeps its place.
      if (currentWindow() == window_) currentWindow() = nullptr;
      SDL_DestroyWindow(window_);
    }
  }

  int pixelWidth() const override { return size().first; }
  int pixelHeight() const override { return size().second; }

  // Returns a handle that stays valid until destroy or the renderer's end, or null when SDL cannot
  // create the texture. The RGBA bytes must be tightly packed, four per pixel, as the pitch of
  // width * 4 assumes.
  GpuTexture* upload(const Image& image) override {
    // ARGB8888 is the format SDL's software blitters have their fast paths for.
    SDL_Texture* t = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) return nullptr;
    // Both formats take four bytes per pixel, so the converted copy has the same size and pitch as
    // the source.
    std::vector<uint8_t> pixels(image.rgba.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4, kFormat,
                      pixels.data(), image.width * 4);
    SDL_UpdateTexture(t, nullptr, pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    bool opaque = true, uniform = true;
    const uint8_t* p = image.rgba.data();
    // Compares each pixel with the first one and stops as soon as both flags are false, so an
    // ordinary picture with some transparency is rarely read to its end.
    for (size_t i = 0; i + 3 < image.rgba.size() && (opaque || uniform); i += 4) {
      opaque = opaque && p[i + 3] == 255;
      uniform = uniform && std::memcmp(p + i, p, 4) == 0;
    }
    auto* gpu = new GpuTexture{t, image.width, image.height, opaque, uniform, {p[0], p[1], p[2], p[3]}};
    textures_.insert(gpu);
    return gpu;
  }

  void destroy(GpuTexture* t) override {
    if (!t) return;
    // Batched triangles may still sample this texture, so they are drawn before it goes.
    flush();
    // A handle that is not in the set is left alone; only those made by upload and not yet
    // destroyed are freed.
    if (!textures_.erase(t)) return;
    SDL_DestroyTexture(t->texture);
    delete t;
  }

  // Sets the mapping from design units to pixels that both draw methods use, so it has to run
  // before them in a frame. A viewport of 1600 by 960 over a design of 800 by 480 gives a scale of
  // 2 on both axes.
  void beginFrame(Color4B c) override {
    Rect v = viewport();
    ox_ = v.minX();
    oy_ = v.minY();
    sx_ = v.size.width / designSize().width;
    sy_ = v.size.height / designSize().height;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
  }

  void drawTriangles(GpuTexture* texture, const Vertex* v, int n, const int* idx, int ni) override {
    SDL_Texture* t = texture ? texture->texture : nullptr;
    // A handle without an SDL texture draws nothing; going on would draw its triangles as plain
    // colour.
    if (texture && !t) return;
    if (t != batchTexture_) flush();
    batchTexture_ = t;
    // Indices arrive counted from 0 for each call. With 4 vertices already batched, index 2
    // becomes 6.
    int base = int(vertices_.size());
    float h = designSize().height;
    for (int i = 0; i < n; ++i) {
      SDL_Vertex sv;
      // Design y points up and pixel y down, so y is flipped. With a height of 480, a scale of 2
      // and no offset, y = 470 lands 20 pixels from the top.
      sv.position = {ox_ + v[i].position.x * sx_, oy_ + (h - v[i].position.y) * sy_};
      sv.color = {v[i].color.r, v[i].color.g, v[i].color.b, v[i].color.a};
      sv.tex_coord = {v[i].uv.x, v[i].uv.y};
      vertices_.push_back(sv);
    }
    for (int i = 0; i < ni; ++i) indices_.push_back(base + idx[i]);
  }

  // Upright boxes (no rotation or shear) go through a plain copy: the software
  // renderer fills triangles pixel by pixel, many times slower than a blit.
  void drawQuad(GpuTexture* texture, const Transform& world, Size size, Rect uv, Color4B color) override {
    // A negative a or d would mirror the box, which a plain copy with these arguments does not do,
    // so such boxes also go to the base class.
    bool upright = world.b == 0 && world.c == 0 && world.a > 0 && world.d > 0;
    if (!upright || (texture && (!texture->texture || uv.size.width <= 0 || uv.size.height <= 0))) {
      Renderer::drawQuad(texture, world, size, uv, color);
      return;
    }
    // Triangles queued earlier lie beneath this box, so they must reach SDL first.
    flush();
    float h = designSize().height;
    Vec2 lo = world.apply(Vec2{0, 0}), hi = world.apply(Vec2{size.width, size.height});
    // Edges rounded to whole pixels: boxes that meet (the cells of a nine-slice
    // window) meet without a seam at any scale.
    float x0 = std::round(ox_ + lo.x * sx_), x1 = std::round(ox_ + hi.x * sx_);
    float y0 = std::round(oy_ + (h - hi.y) * sy_), y1 = std::round(oy_ + (h - lo.y) * sy_);
    if (x1 <= x0 || y1 <= y0) return;
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    if (!texture) {  // colour layers
      SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
      SDL_RenderFillRectF(renderer_, &dst);
      return;
    }
    // The uv rectangle is in fractions of the texture, while SDL wants whole texels: 0.25 of a
    // texture 64 wide is 16.
    SDL_Rect src{int(std::lround(uv.minX() * texture->width)), int(std::lround(uv.minY() * texture->height)),
                 int(std::lround(uv.size.width * texture->width)), int(std::lround(uv.size.height * texture->height))};
    if (texture->uniform) {  // a blended fill is many times faster than a modulated stretch
      const Color4B& c = texture->colour;
      bool solid = c.a == 255 && color.a == 255;
      SDL_SetRenderDrawBlendMode(renderer_, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      // Multiplies the two colours as a modulated copy would: 200 tinted by 128 gives 200 * 128 /
      // 255 = 100. Any part of the texture gives the same result, so src is not needed.
      SDL_SetRenderDrawColor(renderer_, Uint8(c.r * color.r / 255), Uint8(c.g * color.g / 255),
                             Uint8(c.b * color.b / 255), Uint8(c.a * color.a / 255));
      SDL_RenderFillRectF(renderer_, &dst);
      return;
    }
    SDL_Texture* t = texture->texture;
    SDL_SetTextureColorMod(t, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(t, color.a);
    // Blending is switched off only when neither the picture nor the tint lets anything show
    // through.
    SDL_SetTextureBlendMode(t, texture->opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, t, &src, &dst);
    // drawTriangles never sets a blend mode and relies on the one from upload, so it is put back.
    // The colour and alpha modulation can stay, as SDL_RenderGeometry ignores them and takes its
    // colours from the vertices.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }

  void endFrame() override {
    flush();
    SDL_RenderPresent(renderer_);
  }

  Image readPixels() override {
    // Without this the last batched triangles would be absent from the picture.
    flush();
    Image img;
    auto [w, h] = size();
    img.width = w;
    img.height = h;
    img.rgba.resize(size_t(w) * size_t(h) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), w * 4) != 0) return {};
    return img;
  }

  bool savePng(const std::string& path) override { return writePng(readPixels(), path); }

 private:
  // The size in real pixels, which on a high-density display is larger than the window size in
  // points.
  std::pair<int, int> size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
  }

  // Sends the batch to SDL as one call and empties it. It is harmless on an empty batch, so
  // callers need no check.
  void flush() {
    if (!indices_.empty()) {
      SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                         int(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
  }

  SDL_Renderer* renderer_;
  SDL_Window* window_;
  SDL_Surface* surface_;
  float sx_ = 1, sy_ = 1, ox_ = 0, oy_ = 0;
  // The texture of the triangles now batched; null stands for untextured ones.
  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::unordered_set<GpuTexture*> textures_;
};

}  // namespace

SDL_Window*& currentWindow() {
  static SDL_Window* window = nullptr;
  return window;
}

// On success the renderer object takes over the surface; on failure everything made so far is
// freed and null is returned.
std::unique_ptr<Renderer> createOffscreenRenderer(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
  if (!s) return nullptr;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return std::make_unique<SdlRenderer>(r, nullptr, s);
}

std::unique_ptr<Renderer> createWindowRenderer(const WindowOptions& o) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    SDL_Log("video: %s", SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, width = o.width, height = o.height;
  if (o.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Made over the whole display, so its drawable is whole with or without a window manager.
    rememberWindowedSize(o.width, o.height);
    // If the bounds are unknown, the window keeps the requested size and centred position.
    if (SDL_Rect display; displayBounds(nullptr, display)) {
      x = display.x;
      y = display.y;
      width = display.w;
      height = display.h;
    }
  }
  SDL_Window* w = SDL_CreateWindow(o.title.c_str(), x, y, width, height, flags);
  if (!w) {
    SDL_Log("window: %s", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
  // Falls back to software drawing where no accelerated driver can be had.
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    SDL_Log("renderer: %s", SDL_GetError());
    SDL_DestroyWindow(w);
    return nullptr;
  }
  // From here on the event and full-screen functions act on this window.
  currentWindow() = w;
  return std::make_unique<SdlRenderer>(r, w, nullptr);
}

// Also false before video is initialised, when the driver name is null.
bool windowsAreVisible() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

}  // namespace bg::backend
