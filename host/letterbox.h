// The desktop host's screen for the game: the largest 5:3 box that fits the
// window (or the full screen), centred, with the board's wood in the bars. A
// phone's host decides the screen the game stretches onto; here this does, so
// a tall or wide window never pulls round checkers into ovals.
#pragma once
#include <memory>
#include <string>

#include "platform/renderer.h"

namespace host {

// The box of the design's shape inside a target of width x height pixels:
// whole pixels, centred, as large as fits.
bg::Rect letterbox(int width, int height, bg::Size design);

class Letterbox : public bg::Renderer {
 public:
  explicit Letterbox(std::unique_ptr<bg::Renderer> inner) : inner_(std::move(inner)) {}
  ~Letterbox() override;

  int pixelWidth() const override { return inner_->pixelWidth(); }
  int pixelHeight() const override { return inner_->pixelHeight(); }
  // Follows the target's size: a resized window gets a new box at once.
  bg::Rect viewport() const override;
  void setViewport(const bg::Rect&) override {}  // the shape is the host's to keep
  bg::GpuTexture* upload(const bg::Image& image) override { return inner_->upload(image); }
  void destroy(bg::GpuTexture* texture) override { inner_->destroy(texture); }
  // The scene draws over the whole target; the wood in the bars is laid at
  // the end of the frame, so nothing of the scene shows outside the box.
  void beginFrame(bg::Color4B clear) override;
  void drawTriangles(bg::GpuTexture* texture, const bg::Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override {
    inner_->drawTriangles(texture, vertices, vertexCount, indices, indexCount);
  }
  void drawQuad(bg::GpuTexture* texture, const bg::Transform& world, bg::Size size, bg::Rect uv,
                bg::Color4B color) override {
    inner_->drawQuad(texture, world, size, uv, color);
  }
  void endFrame() override;
  bg::Image readPixels() override;
  bool savePng(const std::string& path) override { return inner_->savePng(path); }

 private:
  void layBars();
  void drawBar(const bg::Rect& design);
  std::unique_ptr<bg::Renderer> inner_;
  bg::Texture* wood_ = nullptr;  // retained once found
  bool woodLooked_ = false;
  bool barsLaid_ = false;  // in this frame
};

}  // namespace host
