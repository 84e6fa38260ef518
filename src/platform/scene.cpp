/*
 * Sets up full-screen nodes, connects a layer's input listeners to its virtual handlers and draws
 * plain coloured boxes. Each create() goes through init(), which takes the size from the
 * director's visible area. A colour layer keeps its RGBA value as the node's colour and opacity,
 * and puts them together again when it draws.
 */
#include "platform/scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/director.h"
#include "platform/renderer.h"

namespace bg {
namespace {
std::string className(const Node& n) {
  int status = 0;
  // The demangler returns a malloc'd buffer, hence std::free as the deleter. If it fails, the raw
  // type name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(n).name(), nullptr, nullptr, &status),
                                              std::free);
  std::string s = status == 0 && name ? name.get() : typeid(n).name();
  // Keeps what follows the last "::", so "bg::TitleLayer" becomes "TitleLayer".
  if (auto colon = s.rfind("::"); colon != std::string::npos) s = s.substr(colon + 2);
  return s;
}
}  // namespace

Scene* Scene::create() { return createAutoreleased(new Scene); }

bool Scene::init() {
  setIgnoreAnchorForPosition(true);
  setContentSize(Director::instance().getVisibleSize());
  return true;
}

std::string Scene::traceName() const {
  if (!getName().empty()) return getName();
  if (!getChildren().empty()) {
    const Node* first = getChildren().front();
    return first->getName().empty() ? className(*first) : first->getName();
  }
  return "Scene";
}

Layer* Layer::create() { return createAutoreleased(new Layer); }

bool Layer::init() {
  setIgnoreAnchorForPosition(true);
  setContentSize(Director::instance().getVisibleSize());
  return true;
}

TouchListener* Layer::bindTouchHandlers(bool swallow) {
  auto* l = TouchListener::create();
  l->setSwallowTouches(swallow);
  // The lambdas call virtual methods through this, so a subclass's overrides are reached. They
  // hold a plain pointer and must not be called after the layer is gone.
  l->onBegan = [this](const Touch& t) { return onTouchBegan(t); };
  l->onMoved = [this](const Touch& t) { onTouchMoved(t); };
  l->onEnded = [this](const Touch& t) { onTouchEnded(t); };
  l->onCancelled = [this](const Touch& t) { onTouchCancelled(t); };
  addTouchListener(l);
  return l;
}

KeyListener* Layer::bindKeyHandler() {
  auto* l = KeyListener::create();
  l->onReleased = [this](Key k) { onKeyReleased(k); };
  addKeyListener(l);
  return l;
}

ColorLayer* ColorLayer::create(Color4B color) {
  Size s = Director::instance().getVisibleSize();
  return create(color, s.width, s.height);
}

ColorLayer* ColorLayer::create(Color4B color, float width, float height) {
  return createAutoreleased(new ColorLayer, color, width, height);
}

bool ColorLayer::init(Color4B color, float width, float height) {
  if (!Layer::init()) return false;
  // Has to follow Layer::init(), which sets the size to the whole visible area.
  setContentSize({width, height});
  setColor4B(color);
  return true;
}

void ColorLayer::setColor4B(Color4B c) {
  setColor({c.r, c.g, c.b});
  setOpacity(c.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& world, uint8_t opacity) {
  if (opacity == 0) return;
  Color3B c = getColor();
  // A null texture means solid colour. The alpha comes from the opacity argument, not from the
  // layer's own value.
  renderer.drawQuad(nullptr, world, getContentSize(), Rect(0, 0, 1, 1), {c.r, c.g, c.b, opacity});
}

}  // namespace bg
