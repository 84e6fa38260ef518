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

// Runs `obj->init(args...)`; on success autoreleases and returns it, otherwise
// deletes it and returns null. The usual body of a static create().
template <class T, class... Args>
T* createAutoreleased(T* obj, Args&&... args) {
  if (obj && obj->init(static_cast<Args&&>(args)...)) {
    obj->autorelease();
    return obj;
  }
  delete obj;
  return nullptr;
}

// Autoreleases obj when its set-up succeeded, otherwise deletes it; returns obj or null.
template <class T>
T* keepIf(T* obj, bool ok) {
  if (ok) {
    obj->autorelease();
    return obj;
  }
  delete obj;
  return nullptr;
}

}  // namespace bg
