// The director's input queue and the window's events that feed it.

#include "platform/application.h"
#include "platform/backend/backend.h"
#include "platform/director.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/touch_dispatch.h"

namespace bg {

void Director::queueTouch(TouchPhase phase, Vec2 design, int id) {
  InputEvent e;
  e.phase = phase;
  e.location = design;
  e.id = id;
  input_.push_back(e);
}

// Both events are delivered in the same frame, with the default id tying them together as one
// touch.
void Director::queueTap(Vec2 design) {
  queueTouch(TouchPhase::Began, design);
  queueTouch(TouchPhase::Ended, design);
}

// Converted when queued, so a resize before delivery does not shift the touch.
void Director::queueWindowTouch(TouchPhase phase, Vec2 pixel, int id) {
  queueTouch(phase, designFromWindow(pixel), id);
}

void Director::queueKey(Key key, bool pressed) {
  InputEvent e;
  e.key = true;
  e.keyCode = key;
  e.pressed = pressed;
  input_.push_back(e);
}

void Director::deliverInput() {
  // Events queued by handlers wait for the next frame.
  std::deque<InputEvent> batch;
  batch.swap(input_);
  for (const InputEvent& e : batch) {
    // A handler may shut the director down, which leaves no scene for the rest of the batch.
    if (!running_) break;
    Scene* scene = running_;
    // Keeps the scene alive until its handler returns, even if the director lets go of it
    // meanwhile.
    scene->retain();
    if (e.key) touch_dispatch::key(scene, e.keyCode, e.pressed);
    else touch_dispatch::touch(scene, e.phase, e.id, e.location);
    scene->release();
  }
}

// Empties the window's queue on each call. Quit does not break the loop, so events behind it are
// still queued; ending_ then keeps the result false until shutdown clears it.
bool Director::pollEvents(Application* app) {
  backend::WindowEvent e;
  while (backend::pollEvent(e)) {
    switch (e.type) {
      case backend::WindowEvent::Quit: ending_ = true; break;
      case backend::WindowEvent::PointerDown:
        mouseDown_ = true;
        queueWindowTouch(TouchPhase::Began, {e.x, e.y}, e.id);
        break;
      case backend::WindowEvent::PointerMove:
        // Moves without a button held are mere hovering and never become touches.
        if (mouseDown_) queueWindowTouch(TouchPhase::Moved, {e.x, e.y}, e.id);
        break;
      case backend::WindowEvent::PointerUp:
        // A release whose press was not seen is dropped, so no touch ends that never began.
        if (mouseDown_) queueWindowTouch(TouchPhase::Ended, {e.x, e.y}, e.id);
        mouseDown_ = false;
        break;
      case backend::WindowEvent::KeyDown: queueKey(e.key, true); break;
      case backend::WindowEvent::KeyUp: queueKey(e.key, false); break;
      case backend::WindowEvent::Background:
        // With an application, its hook alone decides whether drawing stops; the director acts by
        // itself only without one.
        if (app) app->onBackground();
        else stopDrawing();
        break;
      case backend::WindowEvent::Foreground:
        if (app) app->onForeground();
        else startDrawing();
        break;
      case backend::WindowEvent::Resized:
        if (app) app->onScreenSizeChanged(e.width, e.height);
        break;
      case backend::WindowEvent::None: break;
    }
  }
  return !ending_;
}

void Director::setWindowSize(int width, int height) { backend::setWindowSize(width, height); }
void Director::setFullscreen(bool on) { backend::setFullscreen(on); }
void Director::toggleFullscreen() { backend::setFullscreen(!backend::isFullscreen()); }
bool Director::isFullscreen() const { return backend::isFullscreen(); }

}  // namespace bg
