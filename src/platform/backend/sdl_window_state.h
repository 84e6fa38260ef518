// Internal to the SDL backend: the one window of the desktop game.
#pragma once
#include <SDL.h>

namespace bg::backend {
SDL_Window*& currentWindow();
// Without a window manager a GL drawable keeps the size the window had when
// it went full screen, so the window is first given the whole display (and
// later its own place back). The bounds of the display a window (or, null,
// the first window) is on; false when unknown.
bool displayBounds(SDL_Window* window, SDL_Rect& bounds);
// The size a window had before full screen, restored when it leaves it.
void rememberWindowedSize(int width, int height);
}
