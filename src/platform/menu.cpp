/*
 * Shows items as one of up to three images and turns touches into item activations. The menu's
 * listener forwards each touch phase to began, moved, ended or cancelled, which share selected_,
 * the item now pressed. That pointer is not retained, so the later phases check with holds that
 * the item is still a child before using it. An item's flags change through its own methods, which
 * then refresh the visible image.
 */
#include "platform/menu.h"

#include "platform/input.h"
#include "platform/sprite.h"

namespace bg {

// --- items ---
MenuItem* MenuItem::create(Node* normal, Node* selected, Node* disabled, MenuCallback cb) {
  return createAutoreleased(new MenuItem, normal, selected, disabled, std::move(cb));
}

MenuItem* MenuItem::create(Node* normal, Node* selected, MenuCallback cb) {
  return create(normal, selected, nullptr, std::move(cb));
}

MenuItem* MenuItem::createFromFile(const std::string& file, MenuCallback cb) {
  Sprite* normal = Sprite::create(file);
  if (!normal) return nullptr;
  Sprite* pressed = Sprite::createWithTexture(normal->getTexture());
  pressed->setColor(colors::kGrey);
  return create(normal, pressed, nullptr, std::move(cb));
}

// The normal image is required and alone sets the item's size, and so its touch area; larger
// selected or disabled images do not extend it.
bool MenuItem::init(Node* normal, Node* selected, Node* disabled, MenuCallback cb) {
  if (!normal || !Node::init()) return false;
  normal_ = normal;
  selectedImage_ = selected;
  disabled_ = disabled;
  callback_ = std::move(cb);
  setContentSize(normal->getContentSize());
  for (Node* image : {normal_, selectedImage_, disabled_}) {
    if (!image) continue;
    // Zero anchor and position put each image's lower-left corner on the item's, so switching
    // images does not shift them.
    image->setAnchorPoint({0, 0});
    image->setPosition(0, 0);
    addChild(image);
  }
  updateImages();
  return true;
}

// Exactly one image is visible afterwards. A disabled item without a disabled image shows the
// normal one, even if it was pressed.
void MenuItem::updateImages() {
  Node* shown = normal_;
  if (!enabled_ && disabled_) shown = disabled_;
  else if (enabled_ && selected_ && selectedImage_) shown = selectedImage_;
  for (Node* image : {normal_, selectedImage_, disabled_})
    if (image) image->setVisible(image == shown);
}

void MenuItem::setEnabled(bool e) {
  enabled_ = e;
  if (!e) selected_ = false;
  updateImages();
}

void MenuItem::selected() {
  selected_ = true;
  updateImages();
}

void MenuItem::unselected() {
  selected_ = false;
  updateImages();
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  retain();  // the call-back may tear the menu down
  // Calling a copy keeps the running function alive if it replaces this item's call-back through
  // setCallback.
  MenuCallback cb = callback_;
  cb(this);
  release();
}

// --- menu ---
Menu* Menu::create() { return createAutoreleased(new Menu); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
  return createWithArray(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  Menu* menu = create();
  for (MenuItem* item : items)
    if (item) menu->addChild(item);
  return menu;
}

bool Menu::init() {
  if (!Node::init()) return false;
  setIgnoreAnchorForPosition(true);
  listener_ = TouchListener::create();
  listener_->setSwallowTouches(true);
  listener_->onBegan = [this](const Touch& t) { return began(t.location); };
  listener_->onMoved = [this](const Touch& t) { moved(t.location); };
  listener_->onEnded = [this](const Touch& t) { ended(t.location); };
  listener_->onCancelled = [this](const Touch&) { cancelled(); };
  addTouchListener(listener_);
  return true;
}

MenuItem* Menu::itemAt(Vec2 world) const {
  // Walk the items from the front-most (last drawn) back.
  std::vector<Node*> order;
  // The walk covers the whole subtree, so the parent test keeps direct children and drops the
  // items' own images. The cast is needed because the walk may sort the children first.
  const_cast<Menu*>(this)->forEachInDrawOrder([&](Node* n) {
    if (n->getParent() == this) order.push_back(n);
  });
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (item && item->isVisible() && item->isEnabled() && item->hitTest(world)) return item;
  }
  return nullptr;
}

bool Menu::began(const Vec2& p) {
  // A non-null selected_ means a touch is already pressing an item, so a second finger is refused.
  if (!enabled_ || !isRunning() || !isVisibleInTree() || selected_) return false;
  selected_ = itemAt(p);
  if (!selected_) return false;
  selected_->selected();
  return true;
}

// Compares addresses only, so it may be given a pointer to an item that has already been
// destroyed.
bool Menu::holds(const MenuItem* item) const {
  for (Node* n : getChildren())
    if (n == item) return true;
  return false;
}

void Menu::moved(const Vec2& p) {
  if (selected_ && !holds(selected_)) selected_ = nullptr;  // removed while pressed
  if (!selected_) return;
  MenuItem* now = itemAt(p);
  if (now == selected_) return;
  selected_->unselected();
  selected_ = now;
  if (selected_) selected_->selected();
}

void Menu::ended(const Vec2& p) {
  MenuItem* item = selected_;
  // Cleared before activation, because the call-back may remove this menu or start using it again.
  selected_ = nullptr;
  if (!item || !holds(item)) return;
  item->unselected();
  // Hidden or disabled while the finger was down: no activation.
  if (enabled_ && isVisibleInTree() && itemAt(p) == item) item->activate();
}

void Menu::cancelled() {
  if (selected_ && holds(selected_)) selected_->unselected();
  selected_ = nullptr;
}

}  // namespace bg
