// What the SDL2 backend gives the rest of the layer. No SDL types here: only
// this folder's .cpp files include SDL.
#pragma once
#include <memory>
#include <string>

#include "platform/renderer.h"
#include "platform/texture.h"
#include "platform/window_types.h"

namespace bg::backend {

// Software renderer on an off-screen surface (no window, no display needed).
std::unique_ptr<Renderer> createOffscreenRenderer(int width, int height);
// A window with its renderer (accelerated when available); null on failure.
std::unique_ptr<Renderer> createWindowRenderer(const WindowOptions& options);
// False when SDL's video runs without a display (its dummy or off-screen
// driver): a window opens but nobody can see it.
bool windowsAreVisible();

// PNG, WEBP and the other formats SDL_image reads; empty on failure.
Image loadImage(const std::string& path);
bool writePng(const Image& image, const std::string& path);

struct TextRequest {
  std::string text;   // UTF-8, '\n' breaks lines
  std::string font;   // family name for fontconfig ("Arial")
  std::string lang;   // "ko", "ja", "zh-tw", ...
  int pixelSize = 12;
  int wrapWidth = 0;  // pixels; 0 = no wrapping
  HAlign align = HAlign::Left;
};
// White glyphs on transparent, lines aligned within the widest line (or the
// wrap width). Empty text gives an empty image.
Image rasterizeText(const TextRequest& request);
// Face chosen for a request: "file#index".
std::string fontFaceFor(const std::string& font, const std::string& lang, const std::string& text);
// Whether that face has a glyph for every character of the text.
bool fontCovers(const std::string& font, const std::string& lang, const std::string& text);

struct WindowEvent {
  enum Type { None, Quit, PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Background, Foreground, Resized };
  Type type = None;
  float x = 0, y = 0;  // window pixels, top-left origin (pointer events)
  int id = 0;
  Key key = Key::Unknown;
  int width = 0, height = 0;  // Resized
};
bool pollEvent(WindowEvent& event);
// Puts a left-button mouse event (window pixels) or a key event on SDL's own
// queue, as a player's would arrive: the input tests read them back through
// pollEvent. Scripted and demo input does not come this way; it is queued on
// the director (queueTap, queueKeyRelease).
void pushMouse(WindowEvent::Type type, float x, float y);
void pushKey(Key key, bool pressed);
void setWindowSize(int width, int height);
void setFullscreen(bool on);
bool isFullscreen();

}  // namespace bg::backend
