// Touches and keys. Touch locations are design coordinates (800 x 480, y up).
// Listeners belong to a node; the director tries touch listeners front-most
// node first, and a one-by-one listener whose began accepts claims the touch
// (later phases go only to claimants) and, when swallowing, stops the search.
#pragma once
#include <functional>

#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/window_types.h"

namespace bg {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
  int id = 0;
  Vec2 location;       // now
  Vec2 previous;       // at the previous event of this touch
  Vec2 start;          // where it began
  Vec2 getLocation() const { return location; }
  Vec2 getStartLocation() const { return start; }
  Vec2 getDelta() const { return location - previous; }
};

class TouchListener : public Object {
 public:
  static TouchListener* create();
  std::function<bool(const Touch&)> onBegan;  // true = accept this touch
  std::function<void(const Touch&)> onMoved;
  std::function<void(const Touch&)> onEnded;
  std::function<void(const Touch&)> onCancelled;

  void setSwallowTouches(bool s) { swallow_ = s; }
  bool isSwallowTouches() const { return swallow_; }
  // A disabled listener gets no events, not even for a touch it claimed.
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }
  Node* owner() const { return owner_; }

 private:
  friend class Node;
  bool swallow_ = false;
  bool enabled_ = true;
  Node* owner_ = nullptr;
};

class KeyListener : public Object {
 public:
  static KeyListener* create();
  std::function<void(Key)> onPressed;
  std::function<void(Key)> onReleased;
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }
  // Keys reach every listener, front-most first, unless one swallows them
  // (a window drawn over the scene that answers the back key itself).
  void setSwallowKeys(bool s) { swallow_ = s; }
  bool isSwallowKeys() const { return swallow_; }
  Node* owner() const { return owner_; }

 private:
  friend class Node;
  bool enabled_ = true;
  bool swallow_ = false;
  Node* owner_ = nullptr;
};

}  // namespace bg
