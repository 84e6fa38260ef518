// The one drawing interface of the layer. Nodes hand it textured, tinted
// triangles in design coordinates; the implementation (backend/) maps design
// space onto its pixels. Nothing outside backend/ knows how it draws.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/texture.h"

namespace bg {

struct Vertex {
  Vec2 position;  // design units
  Color4B color;  // tint and opacity
  Vec2 uv;        // 0..1 across the texture, v down
};

class Renderer {
 public:
  Renderer();
  virtual ~Renderer();
  // Renderers are told apart by serial so textures never free into a dead one.
  uint64_t serial() const { return serial_; }
  static Renderer* live(uint64_t serial);

  // Pixels of the target (window drawable or off-screen surface).
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;
  // The pixels the design area fills (top-left origin): the whole target
  // (exact fit), unless a host keeps the design's shape and sets a smaller
  // box. Design coordinates outside the area reach the bars around it.
  virtual Rect viewport() const;
  virtual void setViewport(const Rect& pixels) { viewport_ = pixels; }
  // Pixels per design unit along each axis.
  float scaleX() const { return viewport().size.width / designSize_.width; }
  float scaleY() const { return viewport().size.height / designSize_.height; }
  void setDesignSize(Size s) { designSize_ = s; }
  Size designSize() const { return designSize_; }

  // The renderer's copy of an image, null when it cannot take it (nodes then
  // draw nothing); destroy frees it.
  virtual GpuTexture* upload(const Image& image) = 0;
  virtual void destroy(GpuTexture* texture) = 0;

  virtual void beginFrame(Color4B clear) = 0;
  // texture may be null (solid colour). indices index vertices.
  virtual void drawTriangles(GpuTexture* texture, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) = 0;
  virtual void endFrame() = 0;

  // What the last frame drew, straight RGBA.
  virtual Image readPixels() = 0;
  // Saves the last frame as PNG; false with nothing written on failure.
  virtual bool savePng(const std::string& path) = 0;

  // A textured box: `size` content box mapped by `world`, texture rectangle uv
  // (0..1, v down). Two triangles by default; backends may copy upright boxes faster.
  virtual void drawQuad(GpuTexture* texture, const Transform& world, Size size, Rect uv, Color4B color);

 private:
  Size designSize_{800, 480};
  Rect viewport_;  // empty: the whole target
  uint64_t serial_;
};

}  // namespace bg
