#include "platform/renderer.h"

#include <map>

namespace bg {
namespace {
uint64_t g_nextSerial = 1;
std::map<uint64_t, Renderer*>& liveRenderers() {
  static auto& map = *new std::map<uint64_t, Renderer*>;  // outlives every renderer, even at exit
  return map;
}
}  // namespace

Renderer::Renderer() : serial_(g_nextSerial++) { liveRenderers()[serial_] = this; }
Renderer::~Renderer() { liveRenderers().erase(serial_); }

Renderer* Renderer::live(uint64_t serial) {
  auto it = liveRenderers().find(serial);
  return it == liveRenderers().end() ? nullptr : it->second;
}

Rect Renderer::viewport() const {
  if (viewport_.size.width > 0 && viewport_.size.height > 0) return viewport_;
  return Rect(0, 0, float(pixelWidth()), float(pixelHeight()));
}

void Renderer::drawQuad(GpuTexture* texture, const Transform& world, Size size, Rect uv, Color4B color) {
  // Content corners (y up) against texture corners (v down).
  Vertex v[4] = {
      {world.apply(Vec2{0, 0}), color, {uv.minX(), uv.maxY()}},
      {world.apply(Vec2{size.width, 0}), color, {uv.maxX(), uv.maxY()}},
      {world.apply(Vec2{size.width, size.height}), color, {uv.maxX(), uv.minY()}},
      {world.apply(Vec2{0, size.height}), color, {uv.minX(), uv.minY()}},
  };
  // Triangles (A B C) and (C D A): the order the software renderer recognises as a
  // rectangle and copies without per-pixel triangle filling.
  static const int kIndices[6] = {0, 1, 2, 2, 3, 0};
  drawTriangles(texture, v, 4, kIndices, 6);
}

}  // namespace bg
