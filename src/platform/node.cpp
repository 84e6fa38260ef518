/*
 * Keeps the scene tree and derives transforms, drawing order and hit tests from it. A parent holds
 * one reference to each child, while the child's parent_ is a plain back pointer that is cleared
 * on removal. Adding a child or changing its z only marks the parent's list unsorted; visit and
 * forEachInDrawOrder sort it when they need the order. Entering and leaving the running scene
 * spread from a node down to its children.
 */
#include "platform/node.h"

#include <algorithm>
#include <cmath>

#include "platform/action.h"
#include "platform/input.h"
#include "platform/renderer.h"
#include "platform/scheduler.h"

namespace bg {
namespace {
// Shared by all nodes; a higher number means added or given a z later, which settles the order
// among equal z values.
unsigned g_arrival = 0;
}

Node* Node::create() { return createAutoreleased(new Node); }

Node::Node() : arrival_(++g_arrival) {}

Node::~Node() {
  stopAllActions();
  unscheduleAllTimers();
  removeAllListeners();
  Scheduler::remove(this);
  for (Node* child : children_) {
    // A child may outlive this node if something else retains it, so its back pointer is cleared
    // before the release.
    child->parent_ = nullptr;
    child->release();
  }
}

void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0); }
void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->tag_ : -1); }

void Node::addChild(Node* child, int z, int tag) {
  // A child that already has a parent is ignored, not moved; remove it from the old parent first.
  if (!child || child == this || child->parent_) return;
  child->retain();
  child->parent_ = this;
  child->z_ = z;
  child->tag_ = tag;
  child->arrival_ = ++g_arrival;
  children_.push_back(child);
  childrenSorted_ = false;
  // Done last, so the child's onEnter already finds its parent, z and tag in place.
  if (running_) child->onEnter();
}

void Node::detachChild(Node* child, bool clean) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  // Erased before onExit runs, so a child that removes itself there is no longer found and is not
  // released twice. Its parent_ stays set until onExit and cleanup are over.
  children_.erase(it);
  if (child->running_) child->onExit();
  if (clean) child->cleanup();
  child->parent_ = nullptr;
  // This may destroy the child, so nothing may use it afterwards.
  child->release();
}

void Node::removeChild(Node* child, bool clean) { detachChild(child, clean); }

void Node::removeChildByTag(int tag, bool clean) {
  if (Node* c = getChildByTag(tag)) detachChild(c, clean);
}

void Node::removeAllChildren(bool clean) {
  while (!children_.empty()) detachChild(children_.back(), clean);
}

void Node::removeFromParent(bool clean) {
  if (parent_) parent_->detachChild(this, clean);
}

// With duplicate tags the first in the current list order wins, and sorting can change that order.
// Children start with tag -1, so asking for -1 finds an untagged one.
Node* Node::getChildByTag(int tag) const {
  for (Node* c : children_)
    if (c->tag_ == tag) return c;
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

void Node::setLocalZOrder(int z) {
  z_ = z;
  arrival_ = ++g_arrival;
  if (parent_) parent_->childrenSorted_ = false;
}

void Node::sortChildren() {
  if (childrenSorted_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
  });
  childrenSorted_ = true;
}

Transform Node::nodeToParentTransform() const {
  float rad = rotation_ * float(M_PI) / 180.0f;
  float cs = std::cos(rad), sn = std::sin(rad);
  // The signs make positive angles clockwise with y up: at 90 degrees the x axis (1, 0) maps to
  // (0, -1).
  Transform t{cs * scaleX_, -sn * scaleX_, sn * scaleY_, cs * scaleY_, 0, 0};
  Vec2 ap{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  Vec2 at = ignoreAnchor_ ? position_ + ap : position_;
  // The translation puts the anchor point at its target. A 100 x 50 node with a centred anchor at
  // (200, 100), unscaled and unrotated, gets (150, 75); with ignoreAnchor_ it gets (200, 100).
  // Rotation and scaling turn about the anchor in both cases.
  t.tx = at.x - (t.a * ap.x + t.c * ap.y);
  t.ty = at.y - (t.b * ap.x + t.d * ap.y);
  return t;
}

Transform Node::nodeToWorldTransform() const {
  Transform t = nodeToParentTransform();
  // Each ancestor is multiplied on the left, so a point passes through the nearest parent first
  // and the root last.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return nodeToWorldTransform().inverse().apply(world); }
Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::getBoundingBox() const {
  return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Rect Node::getWorldBoundingBox() const {
  return nodeToWorldTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

bool Node::hitTest(Vec2 world) const {
  Transform t = nodeToWorldTransform();
  // A zero determinant has no inverse, so a node scaled to zero on either axis is never hit.
  if (t.a * t.d - t.b * t.c == 0) return false;  // scaled to nothing
  Vec2 p = t.inverse().apply(world);
  return Rect(0, 0, contentSize_.width, contentSize_.height).contains(p);
}

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

void Node::onEnter() {
  running_ = true;
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->onEnter();
}

void Node::onExit() {
  running_ = false;
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->onExit();
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllTimers();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

void Node::draw(Renderer&, const Transform&, uint8_t) {}

void Node::visit(Renderer& renderer, const Transform& parentWorld, uint8_t parentOpacity) {
  if (!visible_) return;
  sortChildren();
  Transform world = parentWorld * nodeToParentTransform();
  // Adding 127 rounds to the nearest value: 128 under 128 gives 16511 / 255 = 64, and 255 under
  // 255 stays 255.
  uint8_t shown = uint8_t((unsigned(opacity_) * parentOpacity + 127) / 255);
  uint8_t toChildren = cascadeOpacity_ ? shown : 255;
  size_t i = 0;
  // Children with negative z are drawn behind this node's own content: with z of -1, 0 and 2, the
  // order is -1, the node, 0, 2.
  for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, world, toChildren);
  draw(renderer, world, shown);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, toChildren);
}

// Must split the children at z 0 just as visit does, since Menu::itemAt relies on this order to
// find the front-most item.
void Node::forEachInDrawOrder(const std::function<void(Node*)>& f) {
  sortChildren();
  size_t i = 0;
  for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->forEachInDrawOrder(f);
  f(this);
  for (; i < children_.size(); ++i) children_[i]->forEachInDrawOrder(f);
}

namespace {
template <class L>
void attach(std::vector<L*>& list, L* l, Node* owner, Node*& slot) {
  if (slot) return;  // a listener belongs to one node
  l->retain();
  slot = owner;
  list.push_back(l);
}

template <class L>
void detach(std::vector<L*>& list, L* l, Node*& slot) {
  auto it = std::find(list.begin(), list.end(), l);
  if (it == list.end()) return;
  list.erase(it);
  // slot refers to a field inside the listener, so it is cleared before the release that may
  // destroy it.
  slot = nullptr;
  l->release();
}
}  // namespace

void Node::addTouchListener(TouchListener* l) {
  if (l) attach(touchListeners_, l, this, l->owner_);
}
void Node::addKeyListener(KeyListener* l) {
  if (l) attach(keyListeners_, l, this, l->owner_);
}
void Node::removeTouchListener(TouchListener* l) {
  if (l && l->owner_ == this) detach(touchListeners_, l, l->owner_);
}
void Node::removeKeyListener(KeyListener* l) {
  if (l && l->owner_ == this) detach(keyListeners_, l, l->owner_);
}

// Each listed listener has this node as its owner, so every call shortens the list and the loops
// end.
void Node::removeAllListeners() {
  while (!touchListeners_.empty()) removeTouchListener(touchListeners_.back());
  while (!keyListeners_.empty()) removeKeyListener(keyListeners_.back());
}

}  // namespace bg
