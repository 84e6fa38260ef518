// Reference counting. A new object starts with one reference; autorelease()
// hands that reference to the pool, which the director drains once per frame.
// A parent retains its children, a running action retains itself on its node.
#pragma once
#include <cstdint>

namespace bg {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  void retain();
  // Deletes the object when the last reference goes.
  void release();
  // Releases once at the next pool drain; returns this for chaining.
  Object* autorelease();
  int referenceCount() const { return refs_; }

  // Objects alive right now, for leak tests.
  static int liveCount();

 private:
  int refs_ = 1;
};

namespace autorelease_pool {
// Releases every object handed to the pool so far (objects autoreleased while
// draining wait for the next drain).
void drain();
int pending();
}  // namespace autorelease_pool

// Hands a new object's first reference to the pool; returns it typed.
template <class T>
T* autoreleased(T* obj) {
  obj->autorelease();
  return obj;
}

// Autoreleases obj when its set-up succeeded, otherwise deletes it; returns obj or null.
template <class T>
T* keepIf(T* obj, bool ok) {
  if (ok) return autoreleased(obj);
  delete obj;
  return nullptr;
}

// Runs `obj->init(args...)`; keeps the object as keepIf does. The usual body
// of a static create().
template <class T, class... Args>
T* createAutoreleased(T* obj, Args&&... args) {
  return obj ? keepIf(obj, obj->init(static_cast<Args&&>(args)...)) : nullptr;
}

}  // namespace bg
