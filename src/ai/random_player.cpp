// Level 0: the turn played checker by checker, each time a fresh random pick
// among the movable checkers (later cells favoured) and among their destinations.
#include "ai/ai.h"
#include "ai/trial.h"
#include "rules/random.h"
#include "rules/rules.h"

namespace {

// Each further movable cell replaces the choice on an odd draw, so the last of
// n cells is picked with probability 1/2 and the first with 1/2^(n-1).
int pick_source(const int8_t movable[kBoardCells]) {
  int choice = -1;
  for (int cell = 0; cell <= kYouBar; ++cell) {
    if (movable[cell] == 0) continue;
    if (choice < 0 || (game_rand() & 1) != 0) choice = cell;
  }
  return choice;
}

// A marked cell whose path list is empty would be drawn again and again; stop
// the turn instead when no marked cell has anywhere to go.
bool any_destination(const int8_t movable[kBoardCells]) {
  for (int cell = 0; cell <= kYouBar; ++cell) {
    int8_t paths[10];
    if (movable[cell] != 0 && B_Find_putloc(static_cast<int8_t>(cell), paths) > 0) return true;
  }
  return false;
}

}  // namespace

void ai_play_lv1() {
  PlayState saved;
  saved.save();
  int next = 0;
  while (next < 8) {
    int8_t movable[kBoardCells];
    if (B_Find_allmove(movable) == 0) break;
    const int source = pick_source(movable);
    int8_t paths[10];
    const int entries = B_Find_putloc(static_cast<int8_t>(source), paths);
    if (entries == 0) {
      if (!any_destination(movable)) break;
      continue;
    }
    const int entry = game_rand() % entries;
    next += 2 * play_entry(g_cAiMove, next, static_cast<int8_t>(source), paths, entry);
  }
  saved.restore();
}
