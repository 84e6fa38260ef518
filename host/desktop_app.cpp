#include "desktop_app.h"

#include "match/board_layer.h"
#include "platform/audio.h"
#include "platform/director.h"
#include "promotion/more_layer.h"
#include "rules/random.h"
#include "settings/settings.h"

namespace host {

void applyMatchOptions(const Options& options) {
  ex_cPlayType = options.playTwo ? 2 : 1;
  ex_cLevel = static_cast<uint8_t>(options.level - 1);
  ex_cPlayer1 = options.playerWhite ? 0x40 : 0x20;
  ex_cPlayer2 = options.playerWhite ? 0x20 : 0x40;
  if (options.seed) game_seed(*options.seed);
}

bool DesktopApp::onLaunch() {
  infoRead();
  MoreManager::listenToHost();
  MoreLayer::registerRoute();
  applyMatchOptions(options_);
  // Leaving the match would return to the title scene; until it exists, the game ends.
  BoardLayer::setLeaveHandler([] { bg::Director::instance().end(); });
  bg::Scene* scene = BoardLayer::createScene();
  if (!scene) return false;
  bg::Director::instance().runWithScene(scene);
  return true;
}

void DesktopApp::onBackground() {
  bg::Director::instance().stopDrawing();
  bg::audio::pauseAll();
}

void DesktopApp::onForeground() {
  ex_bCall = 1;
  bg::Director::instance().startDrawing();
  bg::audio::resumeAll();
}

}  // namespace host
