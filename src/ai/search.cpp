// Levels 1-3: every way of playing the turn that the legal-move finder offers,
// scored with evalute(); among equal values a later candidate wins on an even draw.
#include <cstring>

#include "ai/ai.h"
#include "ai/trial.h"
#include "rules/random.h"
#include "rules/rules.h"

int8_t g_cAiMove[8];
int32_t g_nAiMoveCnt;
uint8_t g_nLvl;

namespace {

constexpr int kNoValue = -10000000;

bool better(int value, int best) {
  return value > best || (value == best && (game_rand() & 1) == 0);
}

void search_turn() {
  int8_t movable[kBoardCells];
  if (B_Find_allmove(movable) == 0) return;
  PlayState saved;
  saved.save();
  int best = kNoValue;
  for (int source = 0; source <= kYouBar; ++source) {
    if (movable[source] == 0) continue;
    int8_t paths[10];
    const int entries = B_Find_putloc(static_cast<int8_t>(source), paths);
    for (int entry = 0; entry < entries; ++entry) {
      int8_t list[8] = {};
      const int played = play_entry(list, 0, static_cast<int8_t>(source), paths, entry);
      const int value = played == 4 ? evalute() : re_Search(list, 2 * played);
      if (better(value, best)) {
        std::memcpy(g_cAiMove, list, sizeof list);
        best = value;
      }
      saved.restore();
    }
  }
}

}  // namespace

int re_Search(int8_t list[8], int pos) {
  // With every die played nothing can move: skip the query at the leaves.
  if ((g_cDice[0] | g_cDice[1] | g_cDice[2] | g_cDice[3]) == 0) return evalute();
  int8_t movable[kBoardCells];
  if (B_Find_allmove(movable) == 0) return evalute();
  PlayState saved;
  saved.save();
  int best = kNoValue;
  int8_t bestList[8] = {};
  for (int source = 0; source <= kYouBar; ++source) {
    if (movable[source] == 0) continue;
    int8_t paths[10];
    const int entries = B_Find_putloc(static_cast<int8_t>(source), paths);
    for (int entry = 0; entry < entries; ++entry) {
      std::memset(list + pos, 0, 8 - pos);
      const int played = play_entry(list, pos, static_cast<int8_t>(source), paths, entry);
      const int value = re_Search(list, pos + 2 * played);
      if (better(value, best)) {
        best = value;
        std::memcpy(bestList, list, sizeof bestList);
      }
      saved.restore();
    }
  }
  if (pos <= 7) std::memcpy(list + pos, bestList + pos, 8 - pos);
  return best;
}

int B_Play_ai(uint8_t level) {
  std::memset(g_cAiMove, 0, sizeof g_cAiMove);
  g_nAiMoveCnt = 0;
  g_nLvl = level;
  // Trial moves clear dice slots but write no undo record; the record is kept
  // aside all the same, so the turn's bookkeeping comes back whatever a trial does.
  UndoState undo;
  undo.save();
  if (level == 0) {
    ai_play_lv1();
  } else {
    search_turn();
  }
  undo.restore();
  return 0;
}

int B_Find_AI_Move(int8_t out[8]) {
  std::memcpy(out, g_cAiMove, sizeof g_cAiMove);
  int count = 0;
  for (int pair = 0; pair < 4; ++pair) {
    if (g_cAiMove[2 * pair] != 0) ++count;
  }
  g_nAiMoveCnt = count;
  return count;
}
