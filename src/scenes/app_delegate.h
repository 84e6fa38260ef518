// The application object: the hooks the platform calls at launch, on going to
// the background and back, and when the screen changes size; and the start-up
// hook the host calls once the native library is loaded.
#pragma once
#include <string>

#include "platform/application.h"

namespace bg {
class Scene;
}

class AppDelegate : public bg::Application {
 public:
  ~AppDelegate() override;
  bool onLaunch() override;
  void onBackground() override;
  void onForeground() override;
  void onScreenSizeChanged(int width, int height) override;

  // Automation starts straight in a named scene (the match) instead of the
  // terms or the splash; empty = the game's own decision.
  void setFirstRoute(const std::string& route) { m_strFirstRoute = route; }

 private:
  bg::Scene* firstScene();
  std::string m_strFirstRoute;
};

// The start-up hook: a new application object in the process-wide slot (a
// previous one is destroyed after the new one is stored). env is the host's
// JNI environment, or null on the desktop.
void appStartupHook(void* env);
// The object in the slot (null before the hook ran).
AppDelegate* runningApplication();
// The end of the process: the save file and the store written, the
// application object destroyed.
void appShutdown();

// Every named scene the game moves between.
void registerSceneRoutes();
