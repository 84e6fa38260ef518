/*
 * Keeps the running and the waiting scene, each held by one retained reference, and drives them
 * frame by frame. replaceScene only fills pending_; the exchange happens at the start of step, so
 * no scene is swapped out while its own timers or drawing run. The renderer may be absent: the
 * size and scale queries then fall back to the design area, and draw does nothing.
 */
#include "platform/director.h"

#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/main_queue.h"
#include "platform/object.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/touch_dispatch.h"
#include "platform/trace.h"

namespace bg {

Director& Director::instance() {
  // Never destroyed: nothing of the scene graph may run during static destruction.
  static Director& director = *new Director;
  return director;
}

bool Director::open(const WindowOptions& options) {
  auto r = options.offscreen ? nullptr : backend::createWindowRenderer(options);
  // A window that fails to open leads to an off-screen surface only when the options allow it.
  if (!r && (options.offscreen || options.offscreenFallback))
    r = backend::createOffscreenRenderer(options.width, options.height);
  if (!r) return false;
  setRenderer(std::move(r));
  return true;
}

bool Director::windowVisible() const { return renderer_ && backend::windowsAreVisible(); }

std::unique_ptr<Renderer> Director::takeRenderer() { return std::move(renderer_); }

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
  renderer_ = std::move(renderer);
  if (renderer_) renderer_->setDesignSize(getVisibleSize());
  followPixelScale();  // textures loaded from now on come from the set that fits
}

// Objects go first, then cached textures, and the renderer last. The pool is drained after the
// scene's exit to free what that left behind. The state is reset because the single director can
// be opened again.
void Director::shutdown() {
  touch_dispatch::reset();
  input_.clear();
  if (pending_) pending_->release();
  pending_ = nullptr;
  if (running_) {
    running_->onExit();
    running_->cleanup();
    running_->release();
  }
  running_ = nullptr;
  autorelease_pool::drain();
  texture_cache::clear();
  renderer_.reset();
  drawing_ = true;
  ending_ = false;
  mouseDown_ = false;
  frames_ = 0;
  time_ = 0;
}

void Director::runWithScene(Scene* scene) {
  if (running_ || pending_) {
    replaceScene(scene);
    return;
  }
  if (!scene) return;
  scene->retain();
  running_ = scene;
  trace::emit("scene", running_->traceName());  // before what the scene does on entering
  running_->onEnter();
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  // Retained before the earlier pending scene is released, so passing the same scene twice cannot
  // free it in between.
  scene->retain();
  if (pending_) pending_->release();
  pending_ = scene;
  // This also cancels a replacement that was still waiting.
  if (pending_ == running_) {  // replacing a scene by itself changes nothing
    pending_->release();
    pending_ = nullptr;
  }
}

void Director::applyPendingScene() {
  if (!pending_) return;
  Scene* old = running_;
  running_ = pending_;
  // Cleared before any scene code runs, so a replaceScene from onExit or onEnter is kept for the
  // next frame.
  pending_ = nullptr;
  touch_dispatch::reset();
  if (old) {
    old->onExit();
    old->cleanup();
  }
  trace::emit("scene", running_->traceName());  // before what the scene does on entering
  running_->onEnter();
  if (old) old->release();
}

Size Director::getFrameSize() const {
  if (!renderer_) return getVisibleSize();
  return {float(renderer_->pixelWidth()), float(renderer_->pixelHeight())};
}

float Director::pixelScale() const {
  if (!renderer_) return 1;
  return std::max(renderer_->scaleX(), renderer_->scaleY());
}

// With a viewport of 1600 by 960 at the origin, pixel (400, 240) becomes (200, 480 - 120) = (200,
// 360).
Vec2 Director::designFromWindow(Vec2 pixel) const {
  Size design = getVisibleSize();
  Rect view = renderer_ ? renderer_->viewport() : Rect(0, 0, design.width, design.height);
  return {(pixel.x - view.minX()) * design.width / view.size.width,
          design.height - (pixel.y - view.minY()) * design.height / view.size.height};
}

void Director::followPixelScale() { texture_cache::setPictureSet(texture_cache::setForPixelScale(pixelScale())); }

// While drawing is stopped, a frame still applies a waiting scene, runs posted tasks, drains the
// pool and advances the frame count and time. A negative dt counts as 0, so time never runs
// backwards.
void Director::step(float dt) {
  if (dt < 0) dt = 0;
  applyPendingScene();
  if (drawing_) {
    deliverInput();
    Scheduler::stepTimers(dt);
    Scheduler::stepActions(dt);
  } else {
    input_.clear();  // nothing is on screen to touch
  }
  runMainQueue();
  if (drawing_) draw();
  autorelease_pool::drain();
  ++frames_;
  time_ += dt;
}

void Director::advance(int frames) {
  for (int i = 0; i < frames; ++i) step(frameInterval_);
}

void Director::draw() {
  if (!renderer_) return;
  followPixelScale();  // the window may have changed size
  renderer_->beginFrame({0, 0, 0, 255});
  if (running_) running_->visit(*renderer_, Transform{}, 255);
  renderer_->endFrame();
}

void Director::stopDrawing() { drawing_ = false; }
void Director::startDrawing() { drawing_ = true; }
void Director::end() { ending_ = true; }

bool Director::saveScreenshot(const std::string& path) {
  if (!renderer_) return false;
  // Draw the current state again and read it back before it is presented.
  followPixelScale();
  renderer_->beginFrame({0, 0, 0, 255});
  if (running_) running_->visit(*renderer_, Transform{}, 255);
  Image image = renderer_->readPixels();
  renderer_->endFrame();
  // A failed read gives an empty image; the frame is closed before that is checked, so beginFrame
  // always has its endFrame.
  return !image.empty() && backend::writePng(image, path);
}

int Director::liveObjectCount() { return Object::liveCount(); }

}  // namespace bg
