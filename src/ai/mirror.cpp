/*
 * Lets the search, which moves checkers downward, serve the side that moves upward: flip the rules
 * globals, search, flip them back, then translate the chosen sources.
 */
#include "ai/mirror.h"

#include <cstring>

#include "ai/ai.h"

int mirror_cell(int cell) {
  if (cell == kMeTray) return kYouTray;
  if (cell == kYouTray) return kMeTray;
  return kYouBar - cell;
}

void mirror_board(const int8_t in[kBoardCells], int8_t out[kBoardCells], uint8_t me, uint8_t you) {
  // Built in a local copy because in and out may be the same array, as in mirror_rules_state;
  // writing directly would overwrite cells not yet read.
  int8_t result[kBoardCells];
  for (int cell = 0; cell < kBoardCells; ++cell) {
    int8_t value = in[cell];
    if (cell >= 1 && cell <= 24 && value != 0) {
      const uint8_t owner = (value & me) != 0 ? you : me;
      value = static_cast<int8_t>(owner | (value & 0x0F));
    }
    result[mirror_cell(cell)] = value;
  }
  std::memcpy(out, result, sizeof result);
}

void mirror_rules_state() {
  mirror_board(g_cBoard, g_cBoard, g_cMe, g_cYou);
  const int8_t meLast = g_cMeLastLoc;
  g_cMeLastLoc = static_cast<int8_t>(mirror_cell(g_cYouLastLoc));
  g_cYouLastLoc = static_cast<int8_t>(mirror_cell(meLast));
  if (g_cCurrent == g_cMe) {
    g_cCurrent = g_cYou;
  } else if (g_cCurrent == g_cYou) {
    g_cCurrent = g_cMe;
  }
}

int play_ai_for_first_side(uint8_t level, int8_t moves[8]) {
  mirror_rules_state();
  B_Play_ai(level);
  int8_t mirrored[8];
  const int count = B_Find_AI_Move(mirrored);
  mirror_rules_state();
  std::memset(moves, 0, 8);
  for (int pair = 0; pair < count; ++pair) {
    // Only the source is mirrored: 24 with die 3 becomes 1 with die 3. A bar source of 25 becomes
    // 0, the value of an unused pair, so callers go by the count, not by zeros.
    moves[2 * pair] = static_cast<int8_t>(mirror_cell(mirrored[2 * pair]));
    moves[2 * pair + 1] = mirrored[2 * pair + 1];
  }
  return count;
}
