// A renderer that draws nothing: software drawing is most of a long scene
// test's time, and only the tests that save pictures need pixels.
#pragma once
#include <string>

#include "platform/renderer.h"

class NullRenderer : public bg::Renderer {
 public:
  int pixelWidth() const override { return 800; }
  int pixelHeight() const override { return 480; }
  bg::GpuTexture* upload(const bg::Image&) override { return reinterpret_cast<bg::GpuTexture*>(&token_); }
  void destroy(bg::GpuTexture*) override {}
  void beginFrame(bg::Color4B) override {}
  void drawTriangles(bg::GpuTexture*, const bg::Vertex*, int, const int*, int) override {}
  void endFrame() override {}
  bg::Image readPixels() override { return {}; }
  bool savePng(const std::string&) override { return false; }

 private:
  int token_ = 0;
};
