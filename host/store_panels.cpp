/*
 * Turns saved statistics or a list of shared results into the title, rows and footnote a panel
 * shows; nothing here draws. Each function builds a fresh PanelContent, and a row's marked flag
 * decides whether it stands out or is dimmed.
 */
#include "store_panels.h"

#include <string>

namespace host {
namespace {

// In the order of the six flags the game keeps.
constexpr const char* kAchievements[6] = {
    "Won after five hits",
    "Opponent stuck 3 turns running",
    "Beat the computer",
    "Played a game for two",
    "Won a gammon",
    "Won a backgammon",
};

}  // namespace

PanelContent achievementsPanel(const CloudData& data) {
  PanelContent p;
  p.title = "Achievements";
  int earned = 0;
  for (int k = 0; k < 6; ++k) {
    const bool got = data.achievements[k] != 0;
    earned += got;
    p.rows.push_back({kAchievements[k], got ? "earned" : "not yet", got});
  }
  p.footnote = std::to_string(earned) + " of 6 earned";
  return p;
}

PanelContent leaderboardPanel(const CloudData& data) {
  PanelContent p;
  p.title = "Leaderboard";
  const long long games = static_cast<long long>(data.wins) + data.losses;
  p.rows.push_back({"Wins", std::to_string(data.wins), true});
  p.rows.push_back({"Losses", std::to_string(data.losses), true});
  p.rows.push_back({"Games", std::to_string(games), true});
  // Whole percent, rounded down: 2 wins and 1 loss give 200 / 3 = 66. With no games a dash avoids
  // dividing by zero.
  const std::string rate = games > 0 ? std::to_string(data.wins * 100LL / games) + " %" : "-";
  p.rows.push_back({"Won", rate, true});
  p.footnote = "Your own record. A shared leaderboard needs online play.";
  return p;
}

PanelContent topTenPanel(const std::vector<LeaderEntry>& top, const std::string& me) {
  PanelContent p;
  p.title = "Leaderboard";
  // Places come from the order of the list, which is not sorted here, so the caller must pass the
  // best first.
  for (size_t k = 0; k < top.size() && k < 10; ++k) {
    const std::string wins = std::to_string(top[k].wins) + (top[k].wins == 1 ? " win" : " wins");
    // With no name for the player, all rows are marked instead of all dimmed.
    p.rows.push_back({std::to_string(k + 1) + ".  " + top[k].name, wins, me.empty() || top[k].name == me});
  }
  if (p.rows.empty()) p.rows.push_back({"No wins counted yet", "", false});
  p.footnote = "Online wins, counted when both players reported the game.";
  return p;
}

}  // namespace host
