// What the start-up code implements: the application's life as the platform
// reports it. The desktop host (or a test) drives it.
#pragma once

namespace bg {

class Application {
 public:
  virtual ~Application() = default;
  // The window or surface exists; build and run the first scene. false ends.
  virtual bool onLaunch() = 0;
  // The game goes to the background (window minimised, phone's home key).
  virtual void onBackground() {}
  virtual void onForeground() {}
  // The drawable changed size (pixels).
  virtual void onScreenSizeChanged(int, int) {}
};

}  // namespace bg
