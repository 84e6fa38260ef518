// The fixed evaluation, from the second side's point of view.
#include "ai/ai.h"
#include "rules/rules.h"

namespace {
constexpr int kBorneOff = 100;
constexpr int kMadePoint = 50;
constexpr int kBlot = -2;
constexpr int kOpponentOnBar = 55;
constexpr int kRacePerCell = 10;
constexpr int kExposedBlot = -200;
}  // namespace

int evalute() {
  const uint8_t you = g_cYou;
  int value = kBorneOff * g_cBoard[kYouTray];
  // Branch-free: this runs once for every sequence the search scores.
  for (int point = 1; point <= 24; ++point) {
    const int cell = g_cBoard[point];
    const int mine = (cell & you) != 0;
    const int made = (cell & 0x0E) != 0;
    value += mine * (made * (kMadePoint - kBlot) + kBlot);
  }
  if (g_nLvl == 2 || g_nLvl == 3) value += kOpponentOnBar * g_cBoard[kMeBar];
  if (g_nLvl == 3) {
    value += kRacePerCell * (28 - g_cYouLastLoc);
    // Bearing in: a blot that a first-side checker behind it could still hit.
    if (g_cYouLastLoc <= 6) {
      for (int point = g_cMeLastLoc + 1; point <= g_cYouLastLoc; ++point) {
        const int8_t cell = g_cBoard[point];
        if ((cell & you) != 0 && (cell & 0x0F) == 1) value += kExposedBlot;
      }
    }
  }
  return value;
}
