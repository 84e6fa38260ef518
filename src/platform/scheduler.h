// Internal: the nodes that have timers or actions, stepped once per frame by
// the director. A node joins when it gets its first timer or action and
// leaves when it is destroyed.
#pragma once

namespace bg {

class Node;

class Scheduler {
 public:
  static void add(Node* node);
  static void remove(Node* node);
  // Timers, then actions, of every node in the running scene, in the order
  // the nodes joined.
  static void stepTimers(float dt);
  static void stepActions(float dt);
  static int size();
};

}  // namespace bg
