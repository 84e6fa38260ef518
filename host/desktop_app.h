// The application hooks on the desktop: launch into the match scene chosen on
// the command line (until the title and setup scenes exist), and the window's
// minimise/restore as the phone's background/foreground.
#pragma once
#include "options.h"
#include "platform/application.h"

namespace host {

// Sets the game settings a title and setup scene would set (play type, level, colours).
void applyMatchOptions(const Options& options);

class DesktopApp : public bg::Application {
 public:
  explicit DesktopApp(const Options& options) : options_(options) {}
  bool onLaunch() override;
  void onBackground() override;
  void onForeground() override;

 private:
  Options options_;
};

}  // namespace host
