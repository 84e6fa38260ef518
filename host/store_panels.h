// What the desktop shows for the store's achievements and leaderboard screens:
// the game's six achievements, marked where earned, and the player's own record,
// in a panel the overlay draws over the scene.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "cloud_data.h"

namespace bg {
class Node;
}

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

// One place of the shared leaderboard.
struct LeaderEntry {
  std::string name;
  int wins = 0;
};

PanelContent achievementsPanel(const CloudData& data);
PanelContent leaderboardPanel(const CloudData& data);
// The ten best by counted wins, the player's own row marked out by the others' dimming.
PanelContent topTenPanel(const std::vector<LeaderEntry>& top, const std::string& me);

// A dimmed screen taking every touch, with a window showing the content; the
// close button or a tap outside the window calls close. Named "store-panel".
bg::Node* storePanelNode(const PanelContent& content, std::function<void()> close);

}  // namespace host
