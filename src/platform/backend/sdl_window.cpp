// Window events, window size and full screen.
#include <SDL.h>

#include "platform/backend/backend.h"
#include "platform/backend/sdl_window_state.h"

namespace bg::backend {
namespace {
// Escape and the Android back key are one key to the game, as are both Enter keys. Keys not listed
// become Other instead of being dropped.
Key keyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F2: return Key::F2;
    case SDLK_F11: return Key::F11;
    default: return Key::Other;
  }
}

// Mouse coordinates are in window points; the renderer may have more pixels.
void toPixels(float& x, float& y) {
  SDL_Window* w = currentWindow();
  if (!w) return;
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(w, &ww, &wh);
  if (SDL_Renderer* r = SDL_GetRenderer(w)) SDL_GetRendererOutputSize(r, &pw, &ph);
  if (ww > 0 && wh > 0 && pw > 0 && ph > 0) {
    x = x * float(pw) / float(ww);
    y = y * float(ph) / float(wh);
  }
}
}  // namespace

// Returns one translated event per call. Events of no interest are skipped by continue, which goes
// on to the next SDL event, so false means that the queue is empty and not that an event was
// ignored.
bool pollEvent(WindowEvent& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Cleared for each event, so nothing from a skipped event or the caller's last one is carried
    // over.
    out = WindowEvent{};
    switch (e.type) {
      case SDL_QUIT: out.type = WindowEvent::Quit; return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touch screens arrive through SDL's mouse emulation as the same events.
        if (e.button.button != SDL_BUTTON_LEFT) continue;
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::PointerDown : WindowEvent::PointerUp;
        out.x = float(e.button.x);
        out.y = float(e.button.y);
        toPixels(out.x, out.y);
        return true;
      case SDL_MOUSEMOTION:
        out.type = WindowEvent::PointerMove;
        out.x = float(e.motion.x);
        out.y = float(e.motion.y);
        toPixels(out.x, out.y);
        return true;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Holding a key down yields one KeyDown, not a stream of them.
        if (e.key.repeat) continue;
        out.type = e.type == SDL_KEYDOWN ? WindowEvent::KeyDown : WindowEvent::KeyUp;
        out.key = keyOf(e.key.keysym.sym);
        return true;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED: out.type = WindowEvent::Background; return true;
          case SDL_WINDOWEVENT_RESTORED: out.type = WindowEvent::Foreground; return true;
          case SDL_WINDOWEVENT_SIZE_CHANGED: {
            out.type = WindowEvent::Resized;
            SDL_Window* w = currentWindow();
            SDL_Renderer* r = w ? SDL_GetRenderer(w) : nullptr;
            // The new size is reported in output pixels, not in the window points the SDL event
            // carries.
            if (r) SDL_GetRendererOutputSize(r, &out.width, &out.height);
            return true;
          }
          default: continue;
        }
      default: continue;
    }
  }
  return false;
}

// Puts a synthetic event into SDL's queue, so it comes back through pollEvent like a real one. The
// coordinates are therefore window points: fractions are cut off here, and toPixels scales them
// later.
void pushMouse(WindowEvent::Type type, float x, float y) {
  SDL_Event e{};
  SDL_Window* w = currentWindow();
  if (type == WindowEvent::PointerMove) {
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = w ? SDL_GetWindowID(w) : 0;
    e.motion.x = int(x);
    e.motion.y = int(y);
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.type = type == WindowEvent::PointerDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = w ? SDL_GetWindowID(w) : 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == WindowEvent::PointerDown ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = int(x);
    e.button.y = int(y);
  }
  SDL_PushEvent(&e);
}

void pushKey(Key key, bool pressed) {
  SDL_Event e{};
  e.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
  // Only Back and Enter have a key code here. Any other key is sent as SDLK_UNKNOWN and comes back
  // from pollEvent as Other.
  e.key.keysym.sym = key == Key::Back ? SDLK_ESCAPE : key == Key::Enter ? SDLK_RETURN : SDLK_UNKNOWN;
  SDL_PushEvent(&e);
}

void setWindowSize(int width, int height) {
  if (SDL_Window* w = currentWindow(); w && width > 0 && height > 0) SDL_SetWindowSize(w, width, height);
}

namespace {
// Where the window was and how large, before full screen.
SDL_Rect& windowed() {
  // A size of 0 means that nothing has been remembered yet, and setFullscreen then restores
  // neither size nor place.
  static SDL_Rect rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 0, 0};
  return rect;
}
}  // namespace

bool displayBounds(SDL_Window* window, SDL_Rect& bounds) {
  // SDL reports a failed lookup as a negative index; the first display is used then, as it is for
  // a null window.
  const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  return SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0;
}

// For a window that opens in full screen: only the size is stored, so the position remains centred
// when it first leaves that mode.
void rememberWindowedSize(int width, int height) {
  windowed().w = width;
  windowed().h = height;
}

void setFullscreen(bool on) {
  SDL_Window* w = currentWindow();
  // Asking for the current state must do nothing. A second switch to full screen would otherwise
  // store the display's size as the windowed one.
  if (!w || on == isFullscreen()) return;
  SDL_Rect& before = windowed();
  if (on) {
    // Read before the window is moved over the display, or the old place would be lost.
    SDL_GetWindowPosition(w, &before.x, &before.y);
    SDL_GetWindowSize(w, &before.w, &before.h);
    if (SDL_Rect display; displayBounds(w, display)) {
      SDL_SetWindowPosition(w, display.x, display.y);
      SDL_SetWindowSize(w, display.w, display.h);
    }
    SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(w, 0);
    if (before.w > 0 && before.h > 0) {
      // Size comes before position because SDL works out a centred position from the window's
      // current size.
      SDL_SetWindowSize(w, before.w, before.h);
      SDL_SetWindowPosition(w, before.x, before.y);
    }
  }
}

bool isFullscreen() {
  SDL_Window* w = currentWindow();
  return w && (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

}  // namespace bg::backend
