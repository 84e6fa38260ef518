// Frame animations.
#include <algorithm>
#include <cmath>

#include "platform/action.h"
#include "platform/sprite.h"

namespace bg {

Animation::Animation(std::vector<SpriteFrame*> f, float delay, int loops)
    : frames_(std::move(f)), delay_(delay), loops_(std::max(1, loops)) {
  for (SpriteFrame* fr : frames_) fr->retain();
}

Animation::~Animation() {
  for (SpriteFrame* fr : frames_) fr->release();
}

// Null frames are dropped here, so the constructor and destructor can retain and release without
// checks; each one dropped shortens the animation by one delay.
Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delay, int loops) {
  std::vector<SpriteFrame*> kept;
  for (SpriteFrame* f : frames)
    if (f) kept.push_back(f);
  return autoreleased(new Animation(std::move(kept), delay, loops));
}

Animate::Animate(Animation* a)
    : IntervalAction(a->delay() * float(a->frames().size()) * float(a->loops())), animation_(a) {
  animation_->retain();
}

Animate::~Animate() { animation_->release(); }

Animate* Animate::create(Animation* animation) {
  return animation ? autoreleased(new Animate(animation)) : nullptr;
}

Action* Animate::clone() const { return create(animation_); }

void Animate::start(Node* target) {
  IntervalAction::start(target);
  // Without the reset, a rerun that last showed frame 0 would skip setting it; update(0) then
  // shows the first frame without waiting for a step.
  shown_ = -1;
  update(0);
}

// Four frames looped twice make 8 steps: t = 0.625 gives step 5, so frame 1, while t = 1 gives 8,
// capped to 7, so frame 3.
void Animate::update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  const auto& frames = animation_->frames();
  if (!sprite || frames.empty()) return;
  int total = int(frames.size()) * animation_->loops();
  // Each frame shows for its whole delay: frame k from k*delay up to (k+1)*delay.
  int step = std::min(total - 1, int(std::floor(double(t) * total + 1e-6)));
  int frame = step % int(frames.size());
  if (frame == shown_) return;
  shown_ = frame;
  sprite->setSpriteFrame(frames[size_t(frame)]);
}

}  // namespace bg
