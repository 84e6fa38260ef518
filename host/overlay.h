// What the desktop host draws over every scene: toasts at the bottom of the
// window, one after another as a phone shows them, a panel of its own (the
// consent form, the achievements and leaderboard screens), the F2 dice
// overlay and the F11 full-screen key.
#pragma once
#include <deque>
#include <string>
#include <vector>

namespace bg {
class KeyListener;
class Node;
}  // namespace bg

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
  // A panel of the host's own over every scene and under the toasts (main
  // thread); a new one replaces the last, null removes it. A panel taken away
  // is hidden at once and let go at the next frame, so a panel's own button
  // may close it. While a panel is shown the scene hears no key; the back key
  // closes a panel set with closeOnBack.
  void setPanel(bg::Node* panel, bool closeOnBack = false);
  bg::Node* panel() const { return panel_; }
  // The dice of the running match (F2 shows and hides it); kept up to date every frame.
  void toggleDice();
  bool diceShown() const { return diceShown_; }
  const std::string& diceText() const { return diceText_; }
  void release();

 private:
  void ensureRoot();
  void dropRetired();
  void ensureAttached();
  void showCurrent();
  void updateDice();

  bg::Node* root_ = nullptr;   // retained; re-parented to each new running scene
  bg::Node* toastNode_ = nullptr;
  bg::Node* panel_ = nullptr;
  bool panelClosesOnBack_ = false;
  bg::KeyListener* keys_ = nullptr;  // owned by root_
  std::vector<bg::Node*> retired_;  // retained until the next frame
  std::deque<std::string> pending_;
  std::string current_;
  double shownAt_ = 0;
  bool diceShown_ = false;
  bg::Node* diceNode_ = nullptr;  // owned by root_
  std::string diceText_;
};

}  // namespace host
