// The director runs one scene at a time on a virtual clock. One frame (step):
// apply a pending scene replacement, deliver queued input, run timers, step
// actions, run tasks posted to the main thread, draw, drain the autorelease
// pool. The desktop loop feeds real frame times; tests call step(dt) with a
// fixed dt, so a 0.1 s timer fires every sixth frame at 60 Hz.
#pragma once
#include <deque>
#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/window_types.h"

namespace bg {

class Application;
class Renderer;
class Scene;

class Director {
 public:
  static Director& instance();

  // Creates the renderer: a window, or an off-screen surface (tests, CI and
  // automation; works with SDL's dummy video driver). false when it fails.
  // The one way the host, the tests and the benchmarks open the game's surface.
  bool open(const WindowOptions& options);
  // False when the window opened where nobody can see it (no display).
  bool windowVisible() const;
  // Replaces the renderer (a test's null renderer); takeRenderer hands it over
  // so the caller can wrap it (the host's frame skipper).
  void setRenderer(std::unique_ptr<Renderer> renderer);
  std::unique_ptr<Renderer> takeRenderer();
  Renderer* renderer() const { return renderer_.get(); }
  // Releases the scene, pending input and the renderer (tests call it in TearDown).
  void shutdown();

  // --- scenes ---
  void runWithScene(Scene* scene);
  // Takes effect between frames: the old scene is released with everything it
  // owns (children, actions, timers, listeners).
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return running_; }

  // --- the design area ---
  Size getVisibleSize() const { return {800, 480}; }
  Vec2 getVisibleOrigin() const { return {0, 0}; }
  // Pixels of the drawable; pixels per design unit of the area the game is
  // drawn in (the larger of the two axes).
  Size getFrameSize() const;
  float pixelScale() const;
  // Window pixels (y down, top-left origin) to design units (y up), through
  // the renderer's viewport (outside it: beyond the design area).
  Vec2 designFromWindow(Vec2 pixel) const;

  // --- clock ---
  void setFrameInterval(float seconds) { frameInterval_ = seconds; }
  float getFrameInterval() const { return frameInterval_; }
  // One frame with the given elapsed seconds.
  void step(float dt);
  void step() { step(frameInterval_); }
  // n frames of the frame interval.
  void advance(int frames);
  long frameCount() const { return frames_; }
  double totalTime() const { return time_; }

  // Background: no timers, actions or drawing until startDrawing.
  void stopDrawing();
  void startDrawing();
  bool isDrawing() const { return drawing_; }
  // Ends the application: pollEvents reports false, and the loop that runs
  // the game stops and shuts the director down.
  void end();
  bool isEnding() const { return ending_; }

  // --- input, delivered at the start of the next frame ---
  void queueTouch(TouchPhase phase, Vec2 design, int id = 0);
  void queueTap(Vec2 design);  // began + ended
  void queueWindowTouch(TouchPhase phase, Vec2 pixel, int id = 0);
  void queueKey(Key key, bool pressed);
  void queueKeyRelease(Key key) { queueKey(key, true); queueKey(key, false); }

  // --- desktop ---
  // Reads window events into the input queue and the application's hooks;
  // false once the window was closed or end() was called.
  bool pollEvents(Application* app);
  void setWindowSize(int width, int height);
  void setFullscreen(bool on);
  void toggleFullscreen();
  bool isFullscreen() const;

  // --- checks ---
  // The last drawn frame as PNG.
  bool saveScreenshot(const std::string& path);
  static int liveObjectCount();

 private:
  Director() = default;
  struct InputEvent {
    bool key = false;
    TouchPhase phase = TouchPhase::Began;
    Vec2 location;
    int id = 0;
    Key keyCode = Key::Unknown;
    bool pressed = false;
  };
  // Textures follow the pixel scale: the 1x, 2x or 3x pictures.
  void followPixelScale();
  void applyPendingScene();
  void deliverInput();
  void draw();

  std::unique_ptr<Renderer> renderer_;
  Scene* running_ = nullptr;
  Scene* pending_ = nullptr;
  std::deque<InputEvent> input_;
  float frameInterval_ = 1.0f / 60;
  long frames_ = 0;
  double time_ = 0;
  bool drawing_ = true;
  bool ending_ = false;
  bool mouseDown_ = false;  // a window pointer is down: its moves are a touch's
};

}  // namespace bg
