// Running and stopping actions on a node.
#include <algorithm>

#include "platform/action.h"
#include "platform/node.h"
#include "platform/scheduler.h"

namespace bg {

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // This reference becomes the one that actions_ holds. Taken first, it also keeps the action
  // alive when its former node gives up its own reference below.
  action->retain();
  if (std::find(actions_.begin(), actions_.end(), action) != actions_.end()) {
    action->release();  // already running here: start it over
    action->start(this);
    return action;
  }
  if (Node* other = action->target(); other && other != this && !action->isDone()) other->stopAction(action);
  action->start(this);
  actions_.push_back(action);
  Scheduler::add(this);
  return action;
}

void Node::stopAction(Action* action) {
  auto it = std::find(actions_.begin(), actions_.end(), action);
  if (it == actions_.end()) return;
  actions_.erase(it);
  action->stop();
  action->release();
}

void Node::stopActionByTag(int tag) {
  for (Action* a : actions_) {
    if (a->getTag() == tag) {
      // Erases from the vector being walked, so the loop has to end here; only the first action
      // with the tag stops.
      stopAction(a);
      return;
    }
  }
}

void Node::stopAllActions() {
  std::vector<Action*> all;
  // With the list emptied first, a stop() that changes actions_ cannot disturb this loop.
  all.swap(actions_);
  for (Action* a : all) {
    a->stop();
    a->release();
  }
}

int Node::getNumberOfRunningActions() const { return int(actions_.size()); }

void Node::stepActions(float dt) {
  std::vector<Action*> snapshot = actions_;
  // These references keep the copied pointers valid when a step stops actions.
  for (Action* a : snapshot) a->retain();
  for (Action* a : snapshot) {
    // An earlier step may have stopped this action or moved it to another node.
    bool mine = std::find(actions_.begin(), actions_.end(), a) != actions_.end();
    if (!mine || a->target() != this) continue;
    if (!a->isDone()) a->step(dt);
    if (a->isDone()) {
      // The step may itself have removed the action, so look again before dropping the list's
      // reference.
      auto it = std::find(actions_.begin(), actions_.end(), a);
      if (it != actions_.end()) {
        actions_.erase(it);
        a->release();
      }
    }
  }
  for (Action* a : snapshot) a->release();
}

}  // namespace bg
