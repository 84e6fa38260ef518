// Timers on nodes and the scheduler that steps them.
#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "platform/action.h"
#include "platform/node.h"
#include "platform/scheduler.h"

namespace bg {

struct Node::Timer {
  TimerKey key;
  std::function<void(float)> fn;
  double interval = 0;
  int repeats = -1;  // firings left; < 0 for ever
  double elapsed = 0;
  bool alive = true;
};

namespace {
// Float frame times summed over many frames land a hair under the interval.
constexpr double kSlack = 1e-6;

std::vector<Node*>& members() {
  static std::vector<Node*> nodes;
  return nodes;
}
std::unordered_set<Node*>& memberSet() {
  static std::unordered_set<Node*> set;
  return set;
}
}  // namespace

TimerKey TimerKey::named(const std::string& name) {
  // Names hash into the key; a leading 0xff byte keeps them apart from members.
  TimerKey k;
  k.bytes[0] = 0xff;
  size_t h = std::hash<std::string>{}(name);
  std::memcpy(k.bytes.data() + 1, &h, sizeof h);
  k.size = 1 + sizeof h;
  return k;
}

void Node::scheduleTimer(const TimerKey& key, std::function<void(float)> fn, float interval, int repeats,
                         float delay) {
  for (auto& t : timers_) {
    if (t->alive && t->key == key) {  // rescheduling changes the interval
      t->interval = interval;
      t->repeats = repeats;
      t->fn = std::move(fn);
      return;
    }
  }
  auto t = std::make_shared<Timer>();
  t->key = key;
  t->fn = std::move(fn);
  t->interval = interval;
  t->repeats = repeats;
  t->elapsed = -double(delay);
  timers_.push_back(std::move(t));
  Scheduler::add(this);
}

void Node::unscheduleTimer(const TimerKey& key) {
  for (auto& t : timers_)
    if (t->key == key) t->alive = false;
  std::erase_if(timers_, [](const auto& t) { return !t->alive; });
}

bool Node::hasTimer(const TimerKey& key) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) { return t->alive && t->key == key; });
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
  scheduleTimer(TimerKey::named(key), std::move(fn), interval, -1, 0);
}
void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
  scheduleTimer(TimerKey::named(key), std::move(fn), delay, 1, 0);
}
void Node::unschedule(const std::string& key) { unscheduleTimer(TimerKey::named(key)); }

void Node::unscheduleAllTimers() {
  for (auto& t : timers_) t->alive = false;
  timers_.clear();
}

void Node::stepTimers(float dt) {
  auto snapshot = timers_;
  for (auto& t : snapshot) {
    if (!t->alive) continue;
    t->elapsed += dt;
    if (t->interval <= 0) {  // every frame
      if (t->elapsed >= 0) {
        t->elapsed = 0;
        if (t->repeats > 0 && --t->repeats == 0) t->alive = false;
        t->fn(dt);
      }
      continue;
    }
    // A long frame fires the timer once for each interval it covered.
    while (t->alive && t->elapsed + kSlack >= t->interval && running_) {
      t->elapsed -= t->interval;
      if (t->repeats > 0 && --t->repeats == 0) t->alive = false;
      t->fn(float(t->interval));
    }
  }
  std::erase_if(timers_, [](const auto& t) { return !t->alive; });
}

void Scheduler::add(Node* node) {
  if (memberSet().insert(node).second) members().push_back(node);
}

void Scheduler::remove(Node* node) {
  if (memberSet().erase(node)) std::erase(members(), node);
}

int Scheduler::size() { return int(members().size()); }

namespace {
template <class F>
void forEachRunning(F step) {
  std::vector<Node*> snapshot = members();
  for (Node* n : snapshot) {
    if (!memberSet().count(n) || !n->isRunning()) continue;
    n->retain();  // a call-back may remove the node from its parent
    step(n);
    n->release();
  }
}
}  // namespace

void Scheduler::stepTimers(float dt) {
  forEachRunning([dt](Node* n) { n->stepTimers(dt); });
}

void Scheduler::stepActions(float dt) {
  forEachRunning([dt](Node* n) { n->stepActions(dt); });
}

}  // namespace bg
