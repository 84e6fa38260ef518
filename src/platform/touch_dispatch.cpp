#include "platform/touch_dispatch.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/node.h"
#include "platform/scene.h"

namespace bg::touch_dispatch {
namespace {
struct Claim {
  Touch touch;
  std::vector<TouchListener*> listeners;  // retained
};
std::map<int, Claim>& claims() {
  static std::map<int, Claim> map;
  return map;
}

void releaseAll(std::vector<TouchListener*>& ls) {
  for (TouchListener* l : ls) l->release();
  ls.clear();
}

// Front-most first: the reverse of drawing order; on one node the latest added first.
template <class L>
std::vector<L*> frontMostFirst(Scene* scene, const std::vector<L*>& (Node::*of)() const) {
  std::vector<L*> out;
  scene->forEachInDrawOrder([&](Node* n) {
    const auto& ls = (n->*of)();
    out.insert(out.end(), ls.begin(), ls.end());
  });
  // Node A drawn before B, with listeners a1, a2 and b1, gives b1, a2, a1.
  std::reverse(out.begin(), out.end());
  // A callback may remove nodes, so the list holds its own references; the caller must release
  // them.
  for (L* l : out) l->retain();
  return out;
}

bool live(const TouchListener* l) { return l->isEnabled() && l->owner() && l->owner()->isRunning(); }

void follow(int id, TouchPhase phase, Vec2 p);

void began(Scene* scene, int id, Vec2 p) {
  // The end of the last touch was lost (dropped in the background): its
  // claimants hear it cancelled, or a pressed menu would refuse every touch.
  if (auto old = claims().find(id); old != claims().end())
    follow(id, TouchPhase::Cancelled, old->second.touch.location);
  Claim claim;
  claim.touch = Touch{id, p, p, p};
  auto candidates = frontMostFirst<TouchListener>(scene, &Node::touchListeners);
  for (TouchListener* l : candidates) {
    if (!live(l) || !l->onBegan) continue;
    if (!l->onBegan(claim.touch)) continue;
    // This reference belongs to the claim and outlasts the release of the candidates below.
    l->retain();
    claim.listeners.push_back(l);
    if (l->isSwallowTouches()) break;
  }
  releaseAll(candidates);
  if (claim.listeners.empty()) claims().erase(id);
  else claims()[id] = std::move(claim);
}

void follow(int id, TouchPhase phase, Vec2 p) {
  auto it = claims().find(id);
  if (it == claims().end()) return;
  Claim claim = it->second;  // the listeners stay retained by the copy's origin
  claim.touch.previous = claim.touch.location;
  claim.touch.location = p;
  it->second.touch = claim.touch;
  bool last = phase != TouchPhase::Moved;
  std::vector<TouchListener*> ls = claim.listeners;
  // Erased before the callbacks run, so a reset() from inside one cannot release these references
  // a second time. A move keeps the claim and takes extra references for the loop instead.
  if (last) claims().erase(it);  // ownership of the references moves to ls
  else
    for (TouchListener* l : ls) l->retain();
  for (TouchListener* l : ls) {
    // Tested again for each listener, since an earlier callback may have disabled or detached it.
    if (!live(l)) continue;
    auto& fn = phase == TouchPhase::Moved ? l->onMoved : phase == TouchPhase::Ended ? l->onEnded : l->onCancelled;
    if (fn) fn(claim.touch);
  }
  releaseAll(ls);
}
}  // namespace

void touch(Scene* scene, TouchPhase phase, int id, Vec2 location) {
  if (!scene) return;
  if (phase == TouchPhase::Began) began(scene, id, location);
  else follow(id, phase, location);
}

void key(Scene* scene, Key k, bool pressed) {
  if (!scene) return;
  auto ls = frontMostFirst<KeyListener>(scene, &Node::keyListeners);
  for (KeyListener* l : ls) {
    if (!l->isEnabled() || !l->owner() || !l->owner()->isRunning()) continue;
    const bool swallow = l->isSwallowKeys();  // as when the key arrived, whatever fn changes
    auto& fn = pressed ? l->onPressed : l->onReleased;
    if (fn) fn(k);
    if (swallow) break;
  }
  for (KeyListener* l : ls) l->release();
}

void reset() {
  // Claimants get no onCancelled here; their references are just dropped.
  for (auto& [id, c] : claims()) releaseAll(c.listeners);
  claims().clear();
}

}  // namespace bg::touch_dispatch
