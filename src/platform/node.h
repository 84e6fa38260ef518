// The scene-graph node: transform, visibility, opacity and tint, children in
// z-order, running actions and timers. Positions are design units (y up) in the
// parent's space; the anchor point (default centre) is the point of the node's
// content box that sits at its position.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/object.h"

namespace bg {

class Action;
class Renderer;
class TouchListener;
class KeyListener;

// Key of a timer: member-function timers are told apart by their pointer.
struct TimerKey {
  std::array<unsigned char, 16> bytes{};
  unsigned size = 0;
  bool operator==(const TimerKey&) const = default;
  template <class F>
  static TimerKey of(F f) {
    static_assert(sizeof(F) <= 16, "timer key too large");
    TimerKey k;
    __builtin_memcpy(k.bytes.data(), &f, sizeof(F));
    k.size = sizeof(F);
    return k;
  }
  static TimerKey named(const std::string& name);
};

class Node : public Object {
 public:
  static Node* create();
  Node();
  ~Node() override;
  virtual bool init() { return true; }

  // --- tree ---
  // The parent retains the child. Equal z draws in the order of adding.
  void addChild(Node* child);
  void addChild(Node* child, int z);
  void addChild(Node* child, int z, int tag);
  // cleanup stops the child's (and its subtree's) actions and timers.
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  const std::vector<Node*>& getChildren() const { return children_; }
  Node* getParent() const { return parent_; }
  // A new z goes behind no one: the node draws last among its new equals.
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return z_; }

  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

  // --- transform ---
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Vec2 getAnchorPoint() const { return anchor_; }
  virtual void setContentSize(const Size& s) { contentSize_ = s; }
  const Size& getContentSize() const { return contentSize_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Degrees, clockwise on screen.
  void setRotation(float degrees) { rotation_ = degrees; }
  float getRotation() const { return rotation_; }
  // Scenes, layers and menus place their lower-left corner at the position.
  void setIgnoreAnchorForPosition(bool ignore) { ignoreAnchor_ = ignore; }

  Transform nodeToParentTransform() const;
  Transform nodeToWorldTransform() const;
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  // Content box in the parent's space, and in world (design) space.
  Rect getBoundingBox() const;
  Rect getWorldBoundingBox() const;
  // Whether a design-space point lies inside the content box, however the
  // node and its ancestors are rotated or scaled.
  bool hitTest(Vec2 world) const;

  // --- look ---
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  // Visible itself and every ancestor visible.
  bool isVisibleInTree() const;
  void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t getOpacity() const { return opacity_; }
  // On by default: a node's opacity multiplies its children's.
  void setCascadeOpacity(bool on) { cascadeOpacity_ = on; }
  bool isCascadeOpacity() const { return cascadeOpacity_; }
  // Tint multiplied into the node's own pixels.
  void setColor(Color3B c) { color_ = c; }
  Color3B getColor() const { return color_; }

  // --- actions ---
  // The node keeps the action until it is done or stopped. Returns the action.
  Action* runAction(Action* action);
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActions();
  int getNumberOfRunningActions() const;

  // --- timers (run only while the node is in the running scene) ---
  // Repeats every `interval` seconds until unscheduled; a second schedule of
  // the same timer changes its interval.
  template <class T>
  void schedule(void (T::*fn)(float), float interval) {
    T* self = static_cast<T*>(this);
    scheduleTimer(TimerKey::of(fn), [self, fn](float dt) { (self->*fn)(dt); }, interval, -1, 0);
  }
  // Runs once after `delay` seconds.
  template <class T>
  void scheduleOnce(void (T::*fn)(float), float delay) {
    T* self = static_cast<T*>(this);
    scheduleTimer(TimerKey::of(fn), [self, fn](float dt) { (self->*fn)(dt); }, delay, 1, 0);
  }
  template <class T>
  void unschedule(void (T::*fn)(float)) { unscheduleTimer(TimerKey::of(fn)); }
  template <class T>
  bool isScheduled(void (T::*fn)(float)) const { return hasTimer(TimerKey::of(fn)); }
  // Same with a function and a name; repeats < 0 means for ever.
  void schedule(std::function<void(float)> fn, float interval, const std::string& key);
  void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
  void unschedule(const std::string& key);
  void unscheduleAllTimers();
  void scheduleTimer(const TimerKey& key, std::function<void(float)> fn, float interval,
                     int repeats, float delay);
  void unscheduleTimer(const TimerKey& key);
  bool hasTimer(const TimerKey& key) const;

  // --- input ---
  // The node owns its listeners; they are dispatched while the node is in the
  // running scene, front-most node first.
  void addTouchListener(TouchListener* listener);
  void addKeyListener(KeyListener* listener);
  void removeTouchListener(TouchListener* listener);
  void removeKeyListener(KeyListener* listener);
  void removeAllListeners();
  const std::vector<TouchListener*>& touchListeners() const { return touchListeners_; }
  const std::vector<KeyListener*>& keyListeners() const { return keyListeners_; }

  // Stops actions and timers of this node and its subtree (listeners stay).
  void cleanup();

  // --- lifecycle and drawing ---
  // In the running scene.
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onExit();
  // Draws the node's own content; `world` maps content space to design space.
  virtual void draw(Renderer& renderer, const Transform& world, uint8_t opacity);
  // Draws this node and its children in z-order.
  void visit(Renderer& renderer, const Transform& parentWorld, uint8_t parentOpacity);
  // Calls f on this node and its whole subtree (hidden nodes too) in drawing order.
  void forEachInDrawOrder(const std::function<void(Node*)>& f);

 private:
  struct Timer;
  friend class Scheduler;
  void sortChildren();
  void stepTimers(float dt);
  void stepActions(float dt);
  void detachChild(Node* child, bool cleanup);

  std::vector<Node*> children_;
  Node* parent_ = nullptr;
  int z_ = 0;
  unsigned arrival_ = 0;
  bool childrenSorted_ = true;
  int tag_ = -1;
  std::string name_;
  void* userData_ = nullptr;

  Vec2 position_;
  Vec2 anchor_{0.5f, 0.5f};
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  bool ignoreAnchor_ = false;
  bool visible_ = true;
  bool cascadeOpacity_ = true;
  uint8_t opacity_ = 255;
  Color3B color_;
  bool running_ = false;

  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<Action*> actions_;
  std::vector<TouchListener*> touchListeners_;
  std::vector<KeyListener*> keyListeners_;
};

}  // namespace bg
