// The side to move, read once from the rules globals, with the tests the legal-move
// finder asks again and again. Internal to the rules engine. Held in locals so the
// compiler need not reload the globals after every byte written to the board.
#pragma once
#include "rules/rules.h"

namespace rules_detail {

inline bool first_to_move() { return g_cCurrent == g_cMe; }

struct Mover {
  bool first;
  uint8_t code;
  uint8_t opponent;
  int bar;  // the mover's bar cell

  static Mover now() {
    const bool first = first_to_move();
    return {first, g_cCurrent, first ? g_cYou : g_cMe, first ? kMeBar : kYouBar};
  }

  int step(int point, int die) const { return first ? point + die : point - die; }
  int bar_count() const { return g_cBoard[bar]; }
  int last_loc() const { return first ? g_cMeLastLoc : g_cYouLastLoc; }
  bool home() const { return first ? g_cMeLastLoc >= 19 : g_cYouLastLoc <= 6; }
  bool all_off() const { return first ? g_cMeLastLoc == 26 : g_cYouLastLoc == 27; }
  bool holds(int cell) const { return (g_cBoard[cell] & code) != 0; }

  // A cell a checker of the mover can leave: its non-empty bar or a point it holds.
  bool can_leave(int cell) const {
    if (cell == bar) return g_cBoard[bar] > 0;
    return cell >= 1 && cell <= 24 && holds(cell);
  }

  bool made_by_opponent(int point) const {
    const int8_t cell = g_cBoard[point];
    return (cell & opponent) != 0 && (cell & 0x0E) != 0;
  }
  // A point the mover may land on: on the board and not made by the opponent.
  bool open(int point) const { return point >= 1 && point <= 24 && !made_by_opponent(point); }

  // is_homeboard_put for this mover.
  bool may_bear_in_home(int point, int die) const {
    if (point < 1 || point > 24) return false;
    if (first) {
      if (point + die > 25 && point != g_cMeLastLoc) return false;
      return point + die > 24 || !made_by_opponent(point + die);
    }
    if (die > point && point != g_cYouLastLoc) return false;
    return point - die <= 0 || !made_by_opponent(point - die);
  }
};

}  // namespace rules_detail
