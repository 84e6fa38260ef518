// The names the scenes go to each other by. Each scene is named after its
// route, so the trace reads "scene title", "scene setup", ...
#include "consent/agree_layer.h"
#include "match/board_layer.h"
#include "platform/scene.h"
#include "platform/scene_routes.h"
#include "promotion/more_layer.h"
#include "scenes/app_delegate.h"
#include "scenes/logo_layer.h"
#include "scenes/select_layer.h"
#include "scenes/title_layer.h"

using namespace bg;

namespace {

void named(const char* route, Scene* (*factory)(), const char* name = nullptr) {
  if (!name) name = route;
  routes::registerScene(route, [name, factory]() -> Scene* {
    Scene* scene = factory();
    if (scene) scene->setName(name);
    return scene;
  });
}

}  // namespace

void registerSceneRoutes() {
  named(routes::kSplash, &LogoLayer::createScene);
  named(routes::kTitle, &TitleLayer::createScene);
  named(routes::kSetup, &SelectLayer::createScene);
  named(routes::kMatch, &BoardLayer::createScene);
  named(routes::kResume, &BoardLayer::createResumedScene, routes::kMatch);
  named(routes::kAgree, &AgreeLayer::scene);
  MoreLayer::registerRoute();
}
