// What the desktop host draws over every scene: toasts at the bottom of the
// window, one after another as a phone shows them, a panel standing in for the
// store's own screens (achievements, leaderboard), and the F11 full-screen key.
#pragma once
#include <deque>
#include <string>
#include <vector>

namespace bg {
class KeyListener;
class Node;
class TouchListener;
}  // namespace bg

namespace host {

// One line of a panel: a text, a detail to its right, and whether it is
// marked (an earned achievement) or shown dim.
struct PanelRow {
  std::string text;
  std::string detail;
  bool marked = true;
};
struct PanelContent {
  std::string title;
  std::vector<PanelRow> rows;
  std::string footnote;
};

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
  // Shows the panel over the scene (replacing one already open). While it is
  // open the scene gets no touch and no key; the close button, a tap outside
  // the window or the back key close it.
  void showPanel(const PanelContent& content);
  void closePanel();
  bool panelOpen() const { return panel_ != nullptr; }
  const std::string& panelTitle() const { return panelTitle_; }
  void release();

 private:
  void ensureAttached();
  void showCurrent();
  void attachPanel();
  bool panelTouched(float x, float y);

  bg::Node* root_ = nullptr;   // retained; re-parented to each new running scene
  bg::Node* toastNode_ = nullptr;
  bg::Node* panel_ = nullptr;  // child of root_ while open
  bg::Node* panelWindow_ = nullptr;
  bg::Node* panelClose_ = nullptr;
  bg::KeyListener* keys_ = nullptr;
  PanelContent pendingPanel_;
  bool panelWanted_ = false;
  std::string panelTitle_;
  std::deque<std::string> pending_;
  std::string current_;
  double shownAt_ = 0;
};

}  // namespace host
