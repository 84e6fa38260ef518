/*
 * Starts the game through its start-up hook and, when a match is asked for, fills in the match
 * settings before making the match the first route.
 */
#include "desktop_app.h"

#include "platform/scene_routes.h"
#include "rules/random.h"
#include "scenes/app_delegate.h"
#include "settings/settings.h"

namespace host {

void applyMatchOptions(const Options& options) {
  ex_cPlayType = options.playTwo ? 2 : 1;
  // Options count levels from 1, the game from 0: level 4 is stored as 3.
  ex_cLevel = static_cast<uint8_t>(options.level - 1);
  ex_cPlayer1 = options.playerWhite ? 0x40 : 0x20;
  ex_cPlayer2 = options.playerWhite ? 0x20 : 0x40;
  if (options.seed) game_seed(*options.seed);
}

AppDelegate& startApplication(const Options& options) {
  appStartupHook(nullptr);
  AppDelegate& app = *runningApplication();
  if (options.seed) game_seed(*options.seed);
  if (options.startMatch) {
    applyMatchOptions(options);
    app.setFirstRoute(bg::routes::kMatch);
  }
  return app;
}

}  // namespace host
