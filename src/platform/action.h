// Actions change a node over time on the director's clock. Run one with
// node->runAction(a); the node keeps it until it is done, stopped, or the
// node is cleaned up. An action object runs on one node at a time; running a
// finished action again (e.g. a retained animation) starts it afresh.
#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/geometry.h"
#include "platform/object.h"

namespace bg {

class Node;
class SpriteFrame;

class Action : public Object {
 public:
  virtual Action* clone() const = 0;
  // The opposite action (move-by, scale-by, rotate-by, delay, sequence and
  // repeat); null for the others.
  virtual Action* reverse() const { return nullptr; }
  // Seconds; 0 for instant actions, a negative value for for ever.
  virtual float duration() const = 0;

  virtual void start(Node* target);
  virtual void stop();
  // Advances by dt; returns the part of dt left over once the action is done.
  virtual float step(float dt) = 0;
  bool isDone() const { return done_; }
  Node* target() const { return target_; }
  void setTag(int t) { tag_ = t; }
  int getTag() const { return tag_; }

 protected:
  Node* target_ = nullptr;
  bool done_ = false;
  int tag_ = -1;
};

// An action with a fixed duration, driven through update(progress 0..1).
class IntervalAction : public Action {
 public:
  explicit IntervalAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
  float duration() const override { return duration_; }
  void start(Node* target) override;
  float step(float dt) override;
  virtual void update(float t) = 0;

 protected:
  float duration_;
  double elapsed_ = 0;
};

class MoveTo : public IntervalAction {
 public:
  static MoveTo* create(float duration, Vec2 to);
  Action* clone() const override;
  void start(Node* target) override;
  void update(float t) override;
 protected:
  MoveTo(float d, Vec2 to) : IntervalAction(d), to_(to) {}
  Vec2 from_, to_;
};

class MoveBy : public IntervalAction {
 public:
  static MoveBy* create(float duration, Vec2 delta);
  Action* clone() const override;
  Action* reverse() const override;
  void start(Node* target) override;
  void update(float t) override;
 private:
  MoveBy(float d, Vec2 delta) : IntervalAction(d), delta_(delta) {}
  Vec2 from_, delta_;
};

class FadeTo : public IntervalAction {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  Action* clone() const override;
  void start(Node* target) override;
  void update(float t) override;
 protected:
  FadeTo(float d, uint8_t to) : IntervalAction(d), to_(to) {}
  uint8_t from_ = 0, to_;
};

// Fade-in ends at 255, fade-out at 0, from whatever opacity the node has.
struct FadeIn { static FadeTo* create(float duration); };
struct FadeOut { static FadeTo* create(float duration); };

class ScaleTo : public IntervalAction {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float sx, float sy);
  Action* clone() const override;
  void start(Node* target) override;
  void update(float t) override;
 private:
  ScaleTo(float d, float sx, float sy) : IntervalAction(d), toX_(sx), toY_(sy) {}
  float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

class ScaleBy : public IntervalAction {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float sx, float sy);
  Action* clone() const override;
  Action* reverse() const override;
  void start(Node* target) override;
  void update(float t) override;
 private:
  ScaleBy(float d, float sx, float sy) : IntervalAction(d), byX_(sx), byY_(sy) {}
  float fromX_ = 1, fromY_ = 1, byX_, byY_;
};

// Degrees, clockwise.
class RotateBy : public IntervalAction {
 public:
  static RotateBy* create(float duration, float degrees);
  Action* clone() const override;
  Action* reverse() const override;
  void start(Node* target) override;
  void update(float t) override;
 private:
  RotateBy(float d, float deg) : IntervalAction(d), by_(deg) {}
  float from_ = 0, by_;
};

class DelayTime : public IntervalAction {
 public:
  static DelayTime* create(float duration);
  Action* clone() const override;
  Action* reverse() const override;
  void update(float) override {}
 private:
  explicit DelayTime(float d) : IntervalAction(d) {}
};

// Instant actions.
class CallFunc : public Action {
 public:
  static CallFunc* create(std::function<void(Node*)> fn);
  // Member call-backs, with or without the node.
  template <class T, class S>
  static CallFunc* create(T* target, void (T::*fn)(S*)) {
    return create([target, fn](Node* n) { (target->*fn)(n); });
  }
  template <class T>
  static CallFunc* create(T* target, void (T::*fn)()) {
    return create([target, fn](Node*) { (target->*fn)(); });
  }
  Action* clone() const override;
  float duration() const override { return 0; }
  float step(float dt) override;
 private:
  explicit CallFunc(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
  std::function<void(Node*)> fn_;
};

struct Show { static CallFunc* create(); };
struct Hide { static CallFunc* create(); };
struct RemoveSelf { static CallFunc* create(); };

// Runs its actions one after another; time left over by one goes to the next,
// so instant call-backs fire in the frame their turn comes.
class Sequence : public Action {
 public:
  static Sequence* create(std::initializer_list<Action*> actions);
  static Sequence* createWithArray(const std::vector<Action*>& actions);
  ~Sequence() override;
  Action* clone() const override;
  Action* reverse() const override;
  float duration() const override;
  void start(Node* target) override;
  void stop() override;
  float step(float dt) override;
 private:
  explicit Sequence(std::vector<Action*> a) : actions_(std::move(a)) {}
  std::vector<Action*> actions_;
  size_t index_ = 0;
};

// Repeats an action `times` times; times < 0 (RepeatForever) never ends.
class Repeat : public Action {
 public:
  static Repeat* create(Action* inner, int times);
  ~Repeat() override;
  Action* clone() const override;
  Action* reverse() const override;
  float duration() const override;
  void start(Node* target) override;
  void stop() override;
  float step(float dt) override;
  Action* inner() const { return inner_; }
 protected:
  Repeat(Action* inner, int times);
  Action* inner_;
  int times_;
  int count_ = 0;
};

struct RepeatForever { static Repeat* create(Action* inner); };

// Frames of a sprite animation: each frame shows for `delay` seconds; the
// whole runs `loops` times (loops < 1 counts as 1).
class Animation : public Object {
 public:
  static Animation* create(const std::vector<SpriteFrame*>& frames, float delay, int loops = 1);
  ~Animation() override;
  const std::vector<SpriteFrame*>& frames() const { return frames_; }
  float delay() const { return delay_; }
  int loops() const { return loops_; }
 private:
  Animation(std::vector<SpriteFrame*> f, float delay, int loops);
  std::vector<SpriteFrame*> frames_;
  float delay_;
  int loops_;
};

// Plays an animation on a sprite; the sprite keeps the last frame when done.
class Animate : public IntervalAction {
 public:
  static Animate* create(Animation* animation);
  ~Animate() override;
  Action* clone() const override;
  void start(Node* target) override;
  void update(float t) override;
  Animation* animation() const { return animation_; }
 private:
  explicit Animate(Animation* a);
  Animation* animation_;
  int shown_ = -1;
};

}  // namespace bg
