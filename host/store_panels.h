// What the desktop shows for the store's achievements and leaderboard screens:
// the game's six achievements, marked where earned, and the player's own record.
#pragma once
#include "cloud_data.h"
#include "overlay.h"

namespace host {

PanelContent achievementsPanel(const CloudData& data);
PanelContent leaderboardPanel(const CloudData& data);

}  // namespace host
