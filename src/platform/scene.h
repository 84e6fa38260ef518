// Scene (the root the director runs), Layer (a full-screen node the game's
// screens derive from) and ColorLayer (a full-screen RGBA fill).
#pragma once
#include <string>

#include "platform/input.h"
#include "platform/node.h"

namespace bg {

// The director's trace names a scene by its name, or else by the class of its
// first child ("TitleLayer").
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
  std::string traceName() const;
};

// Covers the visible area; its position is its lower-left corner. The touch
// and key handlers are there for the screens to override and bind to their
// listeners (see bindTouchHandlers / bindBackKey).
class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;

  virtual bool onTouchBegan(const Touch&) { return false; }
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
  virtual void onTouchCancelled(const Touch&) {}
  virtual void onKeyReleased(Key) {}

  // A one-by-one listener calling the four touch handlers above, added to this
  // layer; swallowing as asked. Returns it (owned by the layer).
  TouchListener* bindTouchHandlers(bool swallow = true);
  // A key listener calling onKeyReleased, added to this layer.
  KeyListener* bindKeyHandler();
};

class ColorLayer : public Layer {
 public:
  static ColorLayer* create(Color4B color);
  static ColorLayer* create(Color4B color, float width, float height);
  bool init(Color4B color, float width, float height);
  using Layer::init;
  void setColor4B(Color4B c);
  void draw(Renderer& renderer, const Transform& world, uint8_t opacity) override;
};

}  // namespace bg
