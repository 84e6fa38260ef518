// The plain values the engine and its backend share: how the window opens,
// the keys the game tells apart, and how text lines align. No engine classes
// here, so the backend can implement the renderer and image interfaces without
// knowing the director, the scene graph or the labels.
#pragma once
#include <string>

namespace bg {

struct WindowOptions {
  int width = 800, height = 480;  // pixels
  std::string title = "Backgammon";
  bool fullscreen = false;
  bool resizable = true;
  // No window: draw into an off-screen surface of width x height.
  bool offscreen = false;
  // A window that cannot open gives way to an off-screen surface (headless automation).
  bool offscreenFallback = false;

  // An off-screen surface of that size (tests, benchmarks).
  static WindowOptions offscreenSurface(int width, int height) {
    WindowOptions o;
    o.width = width;
    o.height = height;
    o.offscreen = true;
    return o;
  }
};

// Keys the game tells apart; Back is Escape and the Android back key.
enum class Key { Unknown, Back, Enter, Space, Left, Right, Up, Down, F2, F11, Other };

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

}  // namespace bg
