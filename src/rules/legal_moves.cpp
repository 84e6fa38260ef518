// Legal-move finding: which cells can move, and where one checker can go.
// The rules are the game's own permissive ones: every move legal by itself is
// offered; playing both dice or the larger die is not enforced.
#include <cstring>

#include "rules/mover.h"
#include "rules/rules.h"

using namespace rules_detail;

int is_homeboard_put(int point, uint8_t die, uint8_t opponent) {
  if (point < 1 || point > 24) return 0;
  if (opponent == g_cYou) {
    if (point + die > 25 && point != g_cMeLastLoc) return 0;
    if (point + die > 24) return 1;
    return is_made_by(point + die, opponent) ? 0 : 1;
  }
  if (die > point && point != g_cYouLastLoc) return 0;
  if (point - die <= 0) return 1;
  return is_made_by(point - die, opponent) ? 0 : 1;
}

int is_outerboard_put(int point, uint8_t opponent) {
  return point >= 1 && point <= 24 && !is_made_by(point, opponent) ? 1 : 0;
}

namespace {

bool enters_from_bar() {
  const bool first = first_to_move();
  const uint8_t opponent = opponent_of_mover();
  for (int i = 0; i < 4; ++i) {
    const int d = g_cDice[i];
    if (d < 1 || d > 24) continue;
    if (!is_made_by(first ? d : 25 - d, opponent)) return true;
  }
  return false;
}

bool mark_movable_points() {
  const bool first = first_to_move();
  const bool home = mover_is_home();
  const uint8_t opponent = opponent_of_mover();
  const int last = mover_last_loc();
  const int end = first ? (home ? 24 : 23) : (home ? 1 : 2);
  const int dir = first ? 1 : -1;
  bool any = false;
  for (int i = 0; i < 4; ++i) {
    const int d = g_cDice[i];
    if (d == 0) continue;
    for (int p = last; p != end + dir; p += dir) {
      if (g_cMoveFirst[p] || !holds_mover(p)) continue;
      const bool can = home ? is_homeboard_put(p, static_cast<uint8_t>(d), opponent) == 1 : is_open(step(p, d));
      if (can) {
        g_cMoveFirst[p] = 1;
        any = true;
      }
    }
  }
  return any;
}

}  // namespace

int B_Find_allmove(int8_t out[kBoardCells]) {
  std::memset(g_cMoveFirst, 0, sizeof g_cMoveFirst);
  if (mover_bar_count() >= 1) {
    if (!enters_from_bar()) return 0;
    g_cMoveFirst[first_to_move() ? kMeBar : kYouBar] = 1;
  } else if (mover_all_off() || !mark_movable_points()) {
    return 0;
  }
  std::memcpy(out, g_cMoveFirst, kBoardCells);
  return 1;
}
