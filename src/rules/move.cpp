// Applying and taking back one move, and the turn's bookkeeping (dice slots, undo record).
#include "rules/mover.h"
#include "rules/rules.h"

namespace {

// Puts one checker of `side` on point t, which holds nothing or that side.
void add_checker(int t, uint8_t side) {
  g_cBoard[t] = g_cBoard[t] == 0 ? static_cast<int8_t>(side | 1) : static_cast<int8_t>(g_cBoard[t] + 1);
}

// Lands the mover on point t; returns 1 when that hit an opposing blot.
int land(int t, uint8_t mover, uint8_t other, int otherBar) {
  if (g_cBoard[t] & other) {
    g_cBoard[t] = static_cast<int8_t>(mover | 1);
    ++g_cBoard[otherBar];
    return 1;
  }
  add_checker(t, mover);
  return 0;
}

// Takes one checker off point t (the last one leaves the cell 0).
void remove_checker(int t) {
  g_cBoard[t] = (g_cBoard[t] & 0x0E) != 0 ? static_cast<int8_t>(g_cBoard[t] - 1) : 0;
}

}  // namespace

int set_move(int8_t source, uint8_t die) {
  const int s = source;
  const int left = g_cBoard[s] - 1;
  g_cBoard[s] = (left & 0x0F) != 0 ? static_cast<int8_t>(left) : 0;

  int hit = 0;
  if (rules_detail::first_to_move()) {
    if (s + die < 25) {
      hit = land(s + die, g_cMe, g_cYou, kYouBar);
    } else {
      ++g_cBoard[kMeTray];
    }
  } else {
    if (die < s) {
      hit = land(s - die, g_cYou, g_cMe, kMeBar);
    } else {
      ++g_cBoard[kYouTray];
    }
  }
  update_last_locs();
  return hit;
}

void set_move_undo(int8_t source, uint8_t die, int hit) {
  const int s = source;
  if (s >= 1 && s <= 24) {
    add_checker(s, g_cCurrent);
  } else {
    ++g_cBoard[s];
  }

  if (rules_detail::first_to_move()) {
    if (s + die >= 25) {
      --g_cBoard[kMeTray];
    } else if (hit == 1) {
      g_cBoard[s + die] = static_cast<int8_t>(g_cYou | 1);
      --g_cBoard[kYouBar];
    } else {
      remove_checker(s + die);
    }
  } else {
    if (die >= s) {
      --g_cBoard[kYouTray];
    } else if (hit == 1) {
      g_cBoard[s - die] = static_cast<int8_t>(g_cMe | 1);
      --g_cBoard[kMeBar];
    } else {
      remove_checker(s - die);
    }
  }
  update_last_locs();
}

int B_Set_move(int8_t source, int32_t destination) {
  const int32_t distance = destination > source ? destination - source : source - destination;
  // A zero distance would match a used (zero) slot and record a move that never happened;
  // a source without a checker of the mover would corrupt the board or write outside it.
  if (distance == 0 || !rules_detail::Mover::now().can_leave(source)) return 0;
  int slot = 0;
  while (slot < 4 && g_cDice[slot] != distance) ++slot;
  if (slot == 4) return 0;

  g_cDice[slot] = 0;
  const int hit = set_move(source, static_cast<uint8_t>(distance));
  if (g_nUndoCnt <= 2) {
    int8_t* record = g_cUndoInfo + 3 * g_nUndoCnt;
    record[0] = source;
    record[1] = static_cast<int8_t>(distance);
    record[2] = static_cast<int8_t>(hit);
    ++g_nUndoCnt;
  }
  return hit;
}

int B_Set_move_undo() {
  if (g_nUndoCnt <= 0) return 0;
  const int8_t* record = g_cUndoInfo + 3 * (g_nUndoCnt - 1);
  const int8_t source = record[0];
  const int8_t die = record[1];
  int slot = 0;
  while (slot < 4 && !(g_cDice[slot] == 0 && g_cUndoDice[slot] == die)) ++slot;
  if (slot == 4) return 0;

  g_cDice[slot] = die;
  set_move_undo(source, static_cast<uint8_t>(die), record[2]);
  --g_nUndoCnt;
  return die;
}
