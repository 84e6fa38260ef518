/*
 * Builds a node from up to three child sprites and turns the touches of its own listener into
 * phase reports. Both init paths end in initWith, which adds the sprites and ties the listener to
 * began, moved, ended and cancelled. These handlers settle the pressed state through setPressed
 * and only then call report, so a call-back sees the button as it now is. updateImages picks the
 * one visible sprite from enabled_ and pressed_.
 */
#include "platform/button.h"

#include "platform/sprite.h"

namespace bg {

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  return createAutoreleased(new Button, normal, pressed, disabled);
}

Button* Button::createBlank() {
  auto* b = new Button;
  if (b->initBlank()) {
    b->autorelease();
    return b;
  }
  delete b;
  return nullptr;
}

Button::~Button() = default;

bool Button::initBlank() { return initWith(Sprite::create(), nullptr, nullptr); }

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  Sprite* image = Sprite::create(normal);
  if (!image) return false;
  return initWith(image, pressed.empty() ? nullptr : Sprite::create(pressed),
                  disabled.empty() ? nullptr : Sprite::create(disabled));
}

bool Button::initWith(Sprite* normal, Sprite* pressed, Sprite* disabled) {
  if (!normal || !Node::init()) return false;
  normal_ = normal;
  pressedImage_ = pressed;
  disabled_ = disabled;
  setContentSize(normal_->getContentSize());
  for (Sprite* s : {normal_, pressedImage_, disabled_}) {
    if (!s) continue;
    s->setAnchorPoint({0, 0});
    s->setPosition(0, 0);
    addChild(s);
  }
  listener_ = TouchListener::create();
  listener_->setSwallowTouches(true);
  listener_->onBegan = [this](const Touch& t) { return began(t); };
  listener_->onMoved = [this](const Touch& t) { moved(t); };
  listener_->onEnded = [this](const Touch& t) { ended(t); };
  listener_->onCancelled = [this](const Touch& t) { cancelled(t); };
  addTouchListener(listener_);
  updateImages();
  return true;
}

// When the texture cannot be had, the old picture and size stay. Otherwise the touch box follows
// the new picture's size.
void Button::loadTextureNormal(const std::string& file) {
  if (Texture* t = texture_cache::get(file)) {
    normal_->setTexture(t);
    setContentSize(normal_->getContentSize());
  }
}

void Button::updateImages() {
  Sprite* shown = normal_;
  if (!enabled_ && disabled_) shown = disabled_;
  else if (pressed_ && pressedImage_) shown = pressedImage_;
  for (Sprite* s : {normal_, pressedImage_, disabled_})
    if (s) s->setVisible(s == shown);
}

void Button::setEnabled(bool e) {
  enabled_ = e;
  if (!e) setPressed(false);
  // Needed although setPressed also updates the images, since that returns early when the button
  // was not pressed.
  updateImages();
}

void Button::setPressed(bool p) {
  // Keeps the base scale honest: a second press would otherwise store the zoomed scale, and 1.1
  // would grow to 1.21.
  if (p == pressed_) return;
  pressed_ = p;
  if (p) {
    baseScaleX_ = getScaleX();
    baseScaleY_ = getScaleY();
    setScale(baseScaleX_ * (1 + zoom_), baseScaleY_ * (1 + zoom_));
  } else {
    setScale(baseScaleX_, baseScaleY_);
  }
  updateImages();
}

void Button::report(TouchPhase phase) {
  if (!callback_) return;
  retain();  // the call-back may remove the button
  // Calls a copy, so the call-back may set another one while it is running.
  Callback cb = callback_;
  cb(this, phase);
  release();
}

bool Button::began(const Touch& t) {
  if (!enabled_ || !isRunning() || !isVisibleInTree() || !hitTest(t.location)) return false;
  setPressed(true);
  report(TouchPhase::Began);
  return true;
}

void Button::moved(const Touch& t) {
  // Scale back while testing so the press zoom does not widen the box.
  setPressed(false);
  setPressed(hitTest(t.location));
  report(TouchPhase::Moved);
}

void Button::ended(const Touch& t) {
  // The zoom is undone before the hit test, so the lift is judged by the normal box. A button
  // disabled during the touch reports Cancelled.
  setPressed(false);
  bool inside = enabled_ && hitTest(t.location);
  report(inside ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Button::cancelled(const Touch&) {
  setPressed(false);
  report(TouchPhase::Cancelled);
}

}  // namespace bg
