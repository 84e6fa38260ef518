// Legal-move finding: which cells can move. The rules are the game's own
// permissive ones: every move legal by itself is offered; playing both dice or
// the larger die is not enforced.
#include <cstring>

#include "rules/mover.h"
#include "rules/rules.h"

using rules_detail::Mover;

namespace {

bool is_made_by(int point, uint8_t side) { return (g_cBoard[point] & side) != 0 && (g_cBoard[point] & 0x0E) != 0; }

bool enters_from_bar(const Mover& m) {
  for (int i = 0; i < 4; ++i) {
    const int d = g_cDice[i];
    if (d < 1 || d > 24) continue;
    if (!m.made_by_opponent(m.first ? d : 25 - d)) return true;
  }
  return false;
}

bool mark_movable_points(const Mover& m) {
  const bool home = m.home();
  const int last = m.last_loc();
  const int end = m.first ? (home ? 24 : 23) : (home ? 1 : 2);
  const int dir = m.first ? 1 : -1;
  bool any = false;
  int8_t mask[kBoardCells] = {};
  for (int i = 0; i < 4; ++i) {
    const int d = g_cDice[i];
    if (d == 0) continue;
    for (int p = last; p != end + dir; p += dir) {
      if (mask[p] || !m.holds(p)) continue;
      if (home ? m.may_bear_in_home(p, d) : m.open(m.step(p, d))) {
        mask[p] = 1;
        any = true;
      }
    }
  }
  std::memcpy(g_cMoveFirst, mask, kBoardCells);
  return any;
}

}  // namespace

// The opponent's colour also gives the direction: against g_cYou the mover is the first side.
int is_homeboard_put(int point, uint8_t die, uint8_t opponent) {
  const bool first = opponent == g_cYou;
  const Mover m{first, first ? g_cMe : g_cYou, opponent, first ? kMeBar : kYouBar};
  return m.may_bear_in_home(point, die) ? 1 : 0;
}

int is_outerboard_put(int point, uint8_t opponent) {
  return point >= 1 && point <= 24 && !is_made_by(point, opponent) ? 1 : 0;
}

int B_Find_allmove(int8_t out[kBoardCells]) {
  std::memset(g_cMoveFirst, 0, sizeof g_cMoveFirst);
  const Mover m = Mover::now();
  if (m.bar_count() >= 1) {
    if (!enters_from_bar(m)) return 0;
    g_cMoveFirst[m.bar] = 1;
  } else if (m.all_off() || !mark_movable_points(m)) {
    return 0;
  }
  std::memcpy(out, g_cMoveFirst, kBoardCells);
  return 1;
}
