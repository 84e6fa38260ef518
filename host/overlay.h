// What the desktop host draws over every scene: toasts at the bottom of the
// window, one after another as a phone shows them, and the F11 full-screen key.
#pragma once
#include <deque>
#include <string>

namespace bg {
class Node;
}

namespace host {

class Overlay {
 public:
  ~Overlay();
  // Queues a toast (main thread). Empty texts are ignored.
  void toast(const std::string& text);
  // Once per frame before the director's step: follows scene changes and
  // shows, fades and removes toasts on the director's clock.
  void frame();
  // The toast on screen ("" when none), for tests and the trace.
  const std::string& currentToast() const { return current_; }
  void release();

 private:
  void ensureAttached();
  void showCurrent();

  bg::Node* root_ = nullptr;   // retained; re-parented to each new running scene
  bg::Node* toastNode_ = nullptr;
  std::deque<std::string> pending_;
  std::string current_;
  double shownAt_ = 0;
};

}  // namespace host
