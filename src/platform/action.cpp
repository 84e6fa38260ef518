// Action base, interval timing, sequences, repeats and call-backs.
#include "platform/action.h"

#include <algorithm>

#include "platform/node.h"

namespace bg {
namespace {
// Summed float frame times land a hair under a duration.
constexpr double kSlack = 1e-6;
}  // namespace

// Clearing done_ is what lets a finished action run again; the overrides call this first and then
// reset their own progress.
void Action::start(Node* target) {
  target_ = target;
  done_ = false;
}

// The null target_ doubles as a signal: Sequence::step and Repeat::step test it after each inner
// step to learn that they were stopped from within.
void Action::stop() { target_ = nullptr; }

void IntervalAction::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
}

// Returns the unused time. With a duration of 0.5 and 0.48 elapsed, a dt of 0.05 reaches 0.53,
// runs update(1) and hands back 0.03.
float IntervalAction::step(float dt) {
  elapsed_ += dt;
  // A zero duration jumps straight to the end state; this also keeps the division below away from
  // zero.
  if (duration_ <= 0) {
    update(1);
    done_ = true;
    return dt;
  }
  if (elapsed_ + kSlack >= duration_) {
    update(1);
    done_ = true;
    // The slack can end the action a hair early, and the max keeps that from returning negative
    // time.
    return float(std::max(0.0, elapsed_ - duration_));
  }
  update(float(elapsed_ / duration_));
  return 0;
}

// --- call-backs ---
CallFunc* CallFunc::create(std::function<void(Node*)> fn) { return autoreleased(new CallFunc(std::move(fn))); }
Action* CallFunc::clone() const { return create(fn_); }

float CallFunc::step(float dt) {
  // Set before the call, so a Sequence stopped from inside fn_ sees this action as done and does
  // not stop it again.
  done_ = true;
  if (fn_) fn_(target_);
  return dt;
}

CallFunc* Show::create() {
  return CallFunc::create([](Node* n) {
    if (n) n->setVisible(true);
  });
}
CallFunc* Hide::create() {
  return CallFunc::create([](Node* n) {
    if (n) n->setVisible(false);
  });
}
CallFunc* RemoveSelf::create() {
  return CallFunc::create([](Node* n) {
    if (n) n->removeFromParent();
  });
}

// --- sequence ---
Sequence* Sequence::create(std::initializer_list<Action*> actions) {
  return createWithArray(std::vector<Action*>(actions));
}

Sequence* Sequence::createWithArray(const std::vector<Action*>& actions) {
  std::vector<Action*> kept;
  for (Action* a : actions) {
    if (!a) continue;
    a->retain();
    kept.push_back(a);
  }
  return autoreleased(new Sequence(std::move(kept)));
}

Sequence::~Sequence() {
  for (Action* a : actions_) a->release();
}

Action* Sequence::clone() const {
  std::vector<Action*> copies;
  for (Action* a : actions_) copies.push_back(a->clone());
  return createWithArray(copies);
}

Action* Sequence::reverse() const {
  std::vector<Action*> back;
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
    Action* r = (*it)->reverse();
    // One member without an opposite makes the whole sequence irreversible.
    if (!r) return nullptr;
    back.push_back(r);
  }
  return createWithArray(back);
}

float Sequence::duration() const {
  float total = 0;
  for (Action* a : actions_) {
    if (a->duration() < 0) return -1;
    total += a->duration();
  }
  return total;
}

void Sequence::start(Node* target) {
  Action::start(target);
  index_ = 0;
  if (actions_.empty()) done_ = true;
  else actions_[0]->start(target);
}

void Sequence::stop() {
  // Only the current action can be running: earlier ones are done and later ones were not started.
  if (index_ < actions_.size() && !actions_[index_]->isDone()) actions_[index_]->stop();
  Action::stop();
}

// A 0.1 s delay followed by a call-back, stepped by 0.15, leaves 0.05 after the delay, fires the
// call-back in the same frame and returns 0.05.
float Sequence::step(float dt) {
  float left = dt;
  while (index_ < actions_.size()) {
    Action* a = actions_[index_];
    left = a->step(left);
    if (!target_) return 0;  // a call-back stopped us
    if (!a->isDone()) return 0;
    if (++index_ < actions_.size()) actions_[index_]->start(target_);
  }
  done_ = true;
  return left;
}

// --- repeat ---
Repeat::Repeat(Action* inner, int times) : inner_(inner), times_(times) { inner_->retain(); }
Repeat::~Repeat() { inner_->release(); }

Repeat* Repeat::create(Action* inner, int times) {
  if (!inner) return nullptr;
  return autoreleased(new Repeat(inner, times));
}
Repeat* RepeatForever::create(Action* inner) { return Repeat::create(inner, -1); }

Action* Repeat::clone() const { return Repeat::create(inner_->clone(), times_); }

Action* Repeat::reverse() const {
  Action* r = inner_->reverse();
  return r ? Repeat::create(r, times_) : nullptr;
}

float Repeat::duration() const {
  if (times_ < 0 || inner_->duration() < 0) return -1;
  return inner_->duration() * float(times_);
}

void Repeat::start(Node* target) {
  Action::start(target);
  count_ = 0;
  if (times_ == 0) done_ = true;
  else inner_->start(target);
}

void Repeat::stop() {
  if (!inner_->isDone()) inner_->stop();
  Action::stop();
}

// With an inner action of 0.2 s and three rounds, a first dt of 0.5 completes two rounds and puts
// 0.1 into the third.
float Repeat::step(float dt) {
  float left = dt;
  for (;;) {
    left = inner_->step(left);
    if (!target_) return 0;
    if (!inner_->isDone()) return 0;
    ++count_;
    if (times_ >= 0 && count_ >= times_) {
      done_ = true;
      return left;
    }
    inner_->start(target_);
    bool instant = inner_->duration() <= 0;
    // A finite instant repeat goes on with no time left, so all its rounds finish in one frame; a
    // timed one waits for the next frame.
    if (instant ? times_ < 0 : left <= 0) return 0;  // an endless instant repeat runs once a frame
  }
}

}  // namespace bg
