// Menus of image items. A menu owns a one-by-one swallowing touch listener: a
// touch that begins inside an enabled, visible item's box selects it; moving
// re-selects the item under the finger; ending over the selected item
// activates it (its call-back gets the item). The menu's position is its
// lower-left corner, items are placed in its space.
#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/node.h"

namespace bg {

class MenuItem;
class TouchListener;
using MenuCallback = std::function<void(MenuItem*)>;

// Binds a member call-back taking the item (or any base of it: Node*, Object*).
template <class T, class S>
MenuCallback bindMenu(T* target, void (T::*fn)(S*)) {
  return [target, fn](MenuItem* item) { (target->*fn)(item); };
}

class MenuItem : public Node {
 public:
  // normal is required; selected and disabled may be null (then the normal
  // image is shown in their place). The images become children of the item.
  static MenuItem* create(Node* normal, Node* selected, Node* disabled, MenuCallback cb);
  static MenuItem* create(Node* normal, Node* selected, MenuCallback cb);
  template <class T, class S>
  static MenuItem* create(Node* normal, Node* selected, T* target, void (T::*fn)(S*)) {
    return create(normal, selected, nullptr, bindMenu(target, fn));
  }
  // From image files: the selected image is the same texture in standard grey.
  static MenuItem* createFromFile(const std::string& file, MenuCallback cb);
  bool init(Node* normal, Node* selected, Node* disabled, MenuCallback cb);
  using Node::init;

  void setCallback(MenuCallback cb) { callback_ = std::move(cb); }
  void setEnabled(bool e);
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }
  virtual void selected();
  virtual void unselected();
  // Runs the call-back (if enabled).
  virtual void activate();

  Node* getNormalImage() const { return normal_; }
  Node* getSelectedImage() const { return selectedImage_; }
  Node* getDisabledImage() const { return disabled_; }

 private:
  void updateImages();
  Node* normal_ = nullptr;
  Node* selectedImage_ = nullptr;
  Node* disabled_ = nullptr;
  MenuCallback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

class Menu : public Node {
 public:
  static Menu* create();
  static Menu* create(std::initializer_list<MenuItem*> items);
  static Menu* createWithArray(const std::vector<MenuItem*>& items);
  bool init() override;

  // A disabled menu ignores touches (its items keep their look).
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }
  // The front-most enabled visible item under a design-space point.
  MenuItem* itemAt(Vec2 world) const;
  TouchListener* touchListener() const { return listener_; }

 private:
  bool began(const Vec2& p);
  void moved(const Vec2& p);
  void ended(const Vec2& p);
  void cancelled();
  bool holds(const MenuItem* item) const;
  bool enabled_ = true;
  MenuItem* selected_ = nullptr;
  TouchListener* listener_ = nullptr;
};

}  // namespace bg
