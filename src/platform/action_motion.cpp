// Actions that move, fade, scale and rotate a node, and the delay.
#include <cmath>

#include "platform/action.h"
#include "platform/node.h"

namespace bg {

MoveTo* MoveTo::create(float d, Vec2 to) { return autoreleased(new MoveTo(d, to)); }
Action* MoveTo::clone() const { return create(duration_, to_); }
// The origin is read at start, not at creation, so a move inside a sequence begins wherever the
// previous action left the node.
void MoveTo::start(Node* target) {
  IntervalAction::start(target);
  from_ = target->getPosition();
}
// Each position is worked out from from_ and not added to the last one, so rounding does not build
// up, but position changes made by others during the move are overwritten.
void MoveTo::update(float t) {
  if (target_) target_->setPosition(from_ + (to_ - from_) * t);
}

MoveBy* MoveBy::create(float d, Vec2 delta) { return autoreleased(new MoveBy(d, delta)); }
Action* MoveBy::clone() const { return create(duration_, delta_); }
Action* MoveBy::reverse() const { return create(duration_, delta_ * -1); }
// Reading the origin anew on each start makes a repeated move-by travel on by delta_ every round.
void MoveBy::start(Node* target) {
  IntervalAction::start(target);
  from_ = target->getPosition();
}
void MoveBy::update(float t) {
  if (target_) target_->setPosition(from_ + delta_ * t);
}

FadeTo* FadeTo::create(float d, uint8_t to) { return autoreleased(new FadeTo(d, to)); }
FadeTo* FadeIn::create(float d) { return FadeTo::create(d, 255); }
FadeTo* FadeOut::create(float d) { return FadeTo::create(d, 0); }
Action* FadeTo::clone() const { return create(duration_, to_); }
void FadeTo::start(Node* target) {
  IntervalAction::start(target);
  from_ = target->getOpacity();
}
// Rounds to the nearest step: from 255 to 0 at t = 0.5 gives 127.5, which becomes 128.
void FadeTo::update(float t) {
  if (target_) target_->setOpacity(uint8_t(std::lround(from_ + (float(to_) - from_) * t)));
}

ScaleTo* ScaleTo::create(float d, float s) { return create(d, s, s); }
ScaleTo* ScaleTo::create(float d, float sx, float sy) { return autoreleased(new ScaleTo(d, sx, sy)); }
Action* ScaleTo::clone() const { return create(duration_, toX_, toY_); }
void ScaleTo::start(Node* target) {
  IntervalAction::start(target);
  fromX_ = target->getScaleX();
  fromY_ = target->getScaleY();
}
void ScaleTo::update(float t) {
  if (target_) target_->setScale(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
}

ScaleBy* ScaleBy::create(float d, float s) { return create(d, s, s); }
ScaleBy* ScaleBy::create(float d, float sx, float sy) { return autoreleased(new ScaleBy(d, sx, sy)); }
Action* ScaleBy::clone() const { return create(duration_, byX_, byY_); }
// The opposite of doubling is a factor of 0.5. A factor of 0 has no inverse and stays 0, which
// avoids dividing by zero.
Action* ScaleBy::reverse() const {
  return create(duration_, byX_ != 0 ? 1 / byX_ : 0, byY_ != 0 ? 1 / byY_ : 0);
}
void ScaleBy::start(Node* target) {
  IntervalAction::start(target);
  fromX_ = target->getScaleX();
  fromY_ = target->getScaleY();
}
// The multiplier runs in a straight line from 1 to the factor: a start scale of 2 with factor 3
// gives 4 at t = 0.5 and 6 at the end.
void ScaleBy::update(float t) {
  if (target_) target_->setScale(fromX_ * (1 + (byX_ - 1) * t), fromY_ * (1 + (byY_ - 1) * t));
}

RotateBy* RotateBy::create(float d, float deg) { return autoreleased(new RotateBy(d, deg)); }
Action* RotateBy::clone() const { return create(duration_, by_); }
Action* RotateBy::reverse() const { return create(duration_, -by_); }
void RotateBy::start(Node* target) {
  IntervalAction::start(target);
  from_ = target->getRotation();
}
// The angle is not wrapped here: 350 turned by 20 ends at 370.
void RotateBy::update(float t) {
  if (target_) target_->setRotation(from_ + by_ * t);
}

DelayTime* DelayTime::create(float d) { return autoreleased(new DelayTime(d)); }
Action* DelayTime::clone() const { return create(duration_); }
// A delay is its own opposite; returning null would make every sequence that contains a pause
// irreversible.
Action* DelayTime::reverse() const { return create(duration_); }

}  // namespace bg
