// A renderer that passes drawing on only when asked. With --fast nobody watches
// every frame, and drawing all of them in software would cost most of the run;
// screenshots still draw (the director redraws the scene for them).
#pragma once
#include <memory>

#include "platform/renderer.h"

namespace host {

class FrameSkipper : public bg::Renderer {
 public:
  explicit FrameSkipper(std::unique_ptr<bg::Renderer> inner) : inner_(std::move(inner)) {}
  // While off, frames are dropped before they reach the real renderer.
  void setDrawing(bool on) { drawing_ = on; }

  int pixelWidth() const override { return inner_->pixelWidth(); }
  int pixelHeight() const override { return inner_->pixelHeight(); }
  bg::Rect viewport() const override { return inner_->viewport(); }
  void setViewport(const bg::Rect& pixels) override { inner_->setViewport(pixels); }
  bg::GpuTexture* upload(const bg::Image& image) override { return inner_->upload(image); }
  void destroy(bg::GpuTexture* texture) override { inner_->destroy(texture); }
  void beginFrame(bg::Color4B clear) override {
    if (drawing_) inner_->beginFrame(clear);
  }
  void drawTriangles(bg::GpuTexture* texture, const bg::Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override {
    if (drawing_) inner_->drawTriangles(texture, vertices, vertexCount, indices, indexCount);
  }
  void drawQuad(bg::GpuTexture* texture, const bg::Transform& world, bg::Size size, bg::Rect uv,
                bg::Color4B color) override {
    if (drawing_) inner_->drawQuad(texture, world, size, uv, color);
  }
  void endFrame() override {
    if (drawing_) inner_->endFrame();
  }
  bg::Image readPixels() override { return inner_->readPixels(); }
  bool savePng(const std::string& path) override { return inner_->savePng(path); }

 private:
  std::unique_ptr<bg::Renderer> inner_;
  bool drawing_ = true;
};

}  // namespace host
