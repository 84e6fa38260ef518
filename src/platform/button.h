// The UI button: an image that reports every touch phase to its call-back.
// It owns a one-by-one swallowing listener; a touch is taken only when it
// begins inside the image's box (rotation and scale included) while the button
// and its ancestors are visible and it is enabled. Ended is reported when the
// finger lifts inside the box, Cancelled when it lifts outside or the touch is
// cancelled. While pressed the button grows by the press zoom.
#pragma once
#include <functional>
#include <string>

#include "platform/input.h"
#include "platform/node.h"

namespace bg {

class Sprite;

class Button : public Node {
 public:
  using Callback = std::function<void(Button* sender, TouchPhase phase)>;

  // pressed and disabled images are optional ("" = none).
  static Button* create(const std::string& normal, const std::string& pressed = "",
                        const std::string& disabled = "");
  // A button with no image: no size, so it draws nothing and takes no touch.
  // It stands in where an image is missing.
  static Button* createBlank();
  ~Button() override;
  bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);
  bool initBlank();
  using Node::init;

  void setTouchCallback(Callback cb) { callback_ = std::move(cb); }
  // Member call-back (sender may be Button*, Node* or Object*).
  template <class T, class S>
  void setTouchCallback(T* target, void (T::*fn)(S*, TouchPhase)) {
    callback_ = [target, fn](Button* b, TouchPhase p) { (target->*fn)(b, p); };
  }
  // Extra scale while pressed (0.1 = 10 % larger); 0 keeps the size.
  void setPressZoom(float zoom) { zoom_ = zoom; }
  float getPressZoom() const { return zoom_; }
  void setEnabled(bool e);
  bool isEnabled() const { return enabled_; }
  bool isHighlighted() const { return pressed_; }
  void loadTextureNormal(const std::string& file);
  Sprite* normalImage() const { return normal_; }
  TouchListener* touchListener() const { return listener_; }

 private:
  bool initWith(Sprite* normal, Sprite* pressed, Sprite* disabled);
  bool began(const Touch& t);
  void moved(const Touch& t);
  void ended(const Touch& t);
  void cancelled(const Touch& t);
  void setPressed(bool p);
  void report(TouchPhase phase);
  void updateImages();

  Sprite* normal_ = nullptr;
  Sprite* pressedImage_ = nullptr;
  Sprite* disabled_ = nullptr;
  Callback callback_;
  TouchListener* listener_ = nullptr;
  float zoom_ = 0.1f;
  float baseScaleX_ = 1, baseScaleY_ = 1;
  bool enabled_ = true;
  bool pressed_ = false;
};

}  // namespace bg
