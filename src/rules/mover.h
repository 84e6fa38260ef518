// Small inline helpers over the rules globals for the side to move, shared by the
// legal-move finder and the move functions. Internal to the rules engine.
#pragma once
#include "rules/rules.h"

namespace rules_detail {

inline bool first_to_move() { return g_cCurrent == g_cMe; }

inline uint8_t opponent_of_mover() { return first_to_move() ? g_cYou : g_cMe; }

inline int mover_bar_count() { return g_cBoard[first_to_move() ? kMeBar : kYouBar]; }

inline int mover_last_loc() { return first_to_move() ? g_cMeLastLoc : g_cYouLastLoc; }

inline int step(int point, int die) { return first_to_move() ? point + die : point - die; }

inline bool is_made_by(int point, uint8_t side) {
  const int8_t cell = g_cBoard[point];
  return (cell & side) != 0 && (cell & 0x0E) != 0;
}

// A point the mover may land on: on the board and not made by the opponent.
inline bool is_open(int point) {
  return point >= 1 && point <= 24 && !is_made_by(point, opponent_of_mover());
}

inline bool mover_is_home() {
  const int last = mover_last_loc();
  return first_to_move() ? last >= 19 : last <= 6;
}

inline bool mover_all_off() {
  const int last = mover_last_loc();
  return last == 26 || last == 27;
}

inline bool holds_mover(int cell) { return cell >= 1 && cell <= 24 && (g_cBoard[cell] & g_cCurrent) != 0; }

}  // namespace rules_detail
