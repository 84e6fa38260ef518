// Internal to the SDL backend: the one window of the desktop game.
#pragma once
#include <SDL.h>

namespace bg::backend {
SDL_Window*& currentWindow();
}
