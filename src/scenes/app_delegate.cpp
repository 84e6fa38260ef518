#include "scenes/app_delegate.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bridge/host_bridge.h"
#include "consent/agree_manager.h"
#include "consent/consent_flow.h"
#include "platform/audio.h"
#include "platform/director.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/scene_routes.h"
#include "platform/store.h"
#include "promotion/more_manager.h"
#include "settings/settings.h"

using namespace bg;

namespace {

constexpr const char* kEffects[] = {"snd/cursor.ogg", "snd/win.ogg",   "snd/defeat.ogg", "snd/dice.ogg",
                                    "snd/move.ogg",   "snd/start.ogg", "snd/myturn.ogg", "snd/time.ogg"};
constexpr float kFrameInterval = 1.0f / 60;
constexpr Size kDesignSize{800, 480};

std::unique_ptr<AppDelegate>& slot() {
  static std::unique_ptr<AppDelegate> app;
  return app;
}

}  // namespace

void appStartupHook(void* /*env*/) {
  // The one start-up line, at debug level: only when asked for.
  if (std::getenv("BG_DEBUG")) std::fprintf(stderr, "main: native start-up\n");
  std::unique_ptr<AppDelegate> old = std::move(slot());
  slot() = std::make_unique<AppDelegate>();
  old.reset();
}

AppDelegate* runningApplication() { return slot().get(); }

void appShutdown() {
  if (!g_strInfoName.empty()) infoWrite();
  Store::shared().flush();
  slot().reset();
}

AppDelegate::~AppDelegate() { MoreManager::closeInstance(); }

bool AppDelegate::onLaunch() {
  Director& director = Director::instance();
  if (Renderer* r = director.renderer()) r->setDesignSize(kDesignSize);
  director.setFrameInterval(kFrameInterval);
  for (const char* effect : kEffects) audio::preloadEffect(effect);
  ex_cReviewPopup = 0;
  ex_nYoutube = 0;
  // The first start leaves a save file behind.
  if (!infoRead()) infoWrite();
  Store::shared();  // a damaged store is set aside now, not at exit
  registerSceneRoutes();
  MoreManager::listenToHost();
  Scene* scene = firstScene();
  if (!scene) return false;
  director.runWithScene(scene);
  return true;
}

Scene* AppDelegate::firstScene() {
  if (!m_strFirstRoute.empty()) {
    // A match asked for at start-up still gives way to a game the program was killed in.
    if (m_strFirstRoute == routes::kMatch)
      if (Scene* resumed = routes::create(routes::kResume)) return resumed;
    return routes::create(m_strFirstRoute);
  }
  consent::beginLaunch();
  if (AgreeManager::getInstance()->is_AgreeSceneView()) {
    // The agreement's OK asks for consent.
    if (Scene* agree = routes::create(routes::kAgree)) return agree;
  }
  consent::requestConsentOnce();
  return routes::create(routes::kSplash);
}

void AppDelegate::onBackground() {
  Director::instance().stopDrawing();
  audio::pauseAll();
}

void AppDelegate::onForeground() {
  ex_bCall = 1;
  Director::instance().startDrawing();
  audio::resumeAll();
}

void AppDelegate::onScreenSizeChanged(int width, int height) {
  Renderer* r = Director::instance().renderer();
  if (width <= 0 || height <= 0 || !r) return;
  const Size frame = Director::instance().getFrameSize();
  if (frame.width == float(width) && frame.height == float(height)) return;
  // The renderer follows its drawable; the design area is mapped onto it again.
  r->setDesignSize(kDesignSize);
}
