/*
 * Counts references and deletes an object when its count reaches zero; the pool holds pointers
 * whose release waits for drain().
 */
#include "platform/object.h"

#include <cassert>
#include <vector>

namespace bg {
namespace {
int g_live = 0;
std::vector<Object*>& pool() {
  static std::vector<Object*> objects;
  return objects;
}
}  // namespace

Object::Object() { ++g_live; }
Object::~Object() { --g_live; }

void Object::retain() {
  assert(refs_ > 0);
  ++refs_;
}

void Object::release() {
  assert(refs_ > 0);
  if (--refs_ == 0) delete this;
}

Object* Object::autorelease() {
  pool().push_back(this);
  return this;
}

int Object::liveCount() { return g_live; }

namespace autorelease_pool {
void drain() {
  std::vector<Object*> batch;
  // Swapping first lets a destructor autorelease during the loop: it appends to the emptied pool,
  // not to the vector being walked.
  batch.swap(pool());
  for (Object* o : batch) o->release();
}
int pending() { return int(pool().size()); }
}  // namespace autorelease_pool

}  // namespace bg
