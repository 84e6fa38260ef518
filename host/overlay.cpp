/*
 * Shows toasts, one panel and the dice text over whichever scene is running. They all hang from
 * one retained root node, which frame() moves to the current scene, so they survive a scene
 * change. Toasts wait in pending_ and become current_ one at a time, timed by the director's
 * clock. A replaced panel is parked in retired_ until the next frame.
 */
#include "overlay.h"

#include <algorithm>

#include "dice_overlay.h"
#include "platform/director.h"
#include "platform/input.h"
#include "platform/label.h"
#include "platform/scene.h"

namespace host {
namespace {

constexpr int kOverlayZ = 1 << 20;
constexpr double kToastSeconds = 2.0;  // a short toast on a phone
constexpr double kFadeSeconds = 0.3;
constexpr size_t kMaxPending = 8;      // a flood of toasts is cut, not queued for minutes
constexpr float kMaxTextWidth = 640;

}  // namespace

Overlay::~Overlay() { release(); }

// The children go with the root, so their pointers are cleared too. A second call finds no root
// and does nothing.
void Overlay::release() {
  if (!root_) return;
  root_->removeFromParent();
  root_->release();
  root_ = nullptr;
  toastNode_ = nullptr;
  panel_ = nullptr;
  keys_ = nullptr;
  diceNode_ = nullptr;
  diceText_.clear();
  dropRetired();
}

void Overlay::setPanel(bg::Node* panel, bool closeOnBack) {
  ensureRoot();
  if (panel_) {
    // Retained before it is removed, since the call may come from this panel's own touch handler;
    // dropRetired() gives the reference back. A null panel just closes the current one.
    panel_->retain();
    panel_->setVisible(false);
    panel_->removeFromParent();
    retired_.push_back(panel_);
  }
  panel_ = panel;
  panelClosesOnBack_ = closeOnBack;
  keys_->setSwallowKeys(panel_ != nullptr);
  // At -1 the panel lies under a toast, which is added at the default 0, and over the dice text at
  // -2.
  if (panel_) root_->addChild(panel_, -1);
}

void Overlay::dropRetired() {
  for (bg::Node* n : retired_) n->release();
  retired_.clear();
}

void Overlay::toast(const std::string& text) {
  if (text.empty()) return;
  // The toast on screen is not in pending_, so up to eight more can wait behind it; further ones
  // are dropped.
  if (pending_.size() < kMaxPending) pending_.push_back(text);
}

void Overlay::ensureRoot() {
  if (!root_) {
    root_ = bg::Node::create();
    root_->retain();
    root_->setName("host-overlay");
    keys_ = bg::KeyListener::create();
    keys_->onReleased = [this](bg::Key k) {
      if (k == bg::Key::F11) bg::Director::instance().toggleFullscreen();
      if (k == bg::Key::F2) toggleDice();
      if (k == bg::Key::Back && panel_ && panelClosesOnBack_) setPanel(nullptr);
    };
    root_->addKeyListener(keys_);
  }
}

void Overlay::ensureAttached() {
  bg::Scene* scene = bg::Director::instance().getRunningScene();
  if (!scene) return;
  ensureRoot();
  // Our own reference keeps the root alive between the two parents.
  if (root_->getParent() != scene) {
    root_->removeFromParent(false);
    scene->addChild(root_, kOverlayZ);
  }
}

void Overlay::showCurrent() {
  if (toastNode_) toastNode_->removeFromParent();
  toastNode_ = nullptr;
  if (current_.empty() || !root_) return;
  auto* label = bg::Label::create(current_, "Arial", 20);
  // Measured on one line first; only a text wider than 640 is made again with wrapping.
  if (label->getContentSize().width > kMaxTextWidth)
    label = bg::Label::create(current_, "Arial", 20, bg::Size(kMaxTextWidth, 0), bg::HAlign::Center);
  label->setColor(bg::Color3B{255, 255, 255});
  bg::Size text = label->getContentSize();
  // Leaves 18 on the left and right and 9 above and below. A text 100 wide gets a box of 136 at x
  // = 332, centred on 400.
  bg::Size box(text.width + 36, text.height + 18);
  auto* back = bg::ColorLayer::create(bg::Color4B{32, 32, 32, 215}, box.width, box.height);
  back->setPosition(400 - box.width / 2, 36);
  label->setPosition(box.width / 2, box.height / 2);
  back->addChild(label);
  root_->addChild(back);
  toastNode_ = back;
}

void Overlay::toggleDice() {
  diceShown_ = !diceShown_;
  updateDice();
}

// Rebuilt only when the text changes: after a roll, or when another match runs.
void Overlay::updateDice() {
  const std::string text = diceShown_ ? diceOverlayText() : "";
  // The node is compared as well as the text, since an empty text alone can't tell a hidden
  // readout from one not built yet.
  if (text == diceText_ && (diceNode_ != nullptr) == diceShown_) return;
  if (diceNode_) diceNode_->removeFromParent();
  diceNode_ = nullptr;
  diceText_ = text;
  if (!diceShown_ || !root_) return;
  diceNode_ = diceOverlayNode(text);
  root_->addChild(diceNode_, -2);
}

void Overlay::frame() {
  // Comes first, when the handlers that replaced these panels in earlier frames have returned.
  dropRetired();
  ensureAttached();
  updateDice();
  double now = bg::Director::instance().totalTime();
  // Clearing here lets the next waiting toast start in the same frame.
  if (!current_.empty() && now - shownAt_ >= kToastSeconds) current_.clear();
  if (current_.empty() && !pending_.empty()) {
    current_ = pending_.front();
    pending_.pop_front();
    shownAt_ = now;
    showCurrent();
  } else if (current_.empty() && toastNode_) {
    showCurrent();  // removes it
  } else if (toastNode_ && toastNode_->getParent() != root_) {
    showCurrent();
  }
  if (toastNode_) {
    // Full opacity until 0.3 seconds are left, then a linear fade: 0.15 seconds left gives about
    // half.
    double left = kToastSeconds - (now - shownAt_);
    double alpha = std::clamp(left / kFadeSeconds, 0.0, 1.0);
    toastNode_->setOpacity(static_cast<uint8_t>(255 * alpha));
  }
}

}  // namespace host
