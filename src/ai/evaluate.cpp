// The fixed evaluation, from the second side's point of view.
#include <bit>
#include <cstring>

#include "ai/ai.h"
#include "rules/rules.h"

namespace {
constexpr int kBorneOff = 100;
constexpr int kMadePoint = 50;
constexpr int kBlot = -2;
constexpr int kOpponentOnBar = 55;
constexpr int kRacePerCell = 10;
constexpr int kExposedBlot = -200;

// The made-point and blot terms over points 1-24, eight cells per 64-bit word:
// bit 0 of each byte gathers "held by you" and, with it, "two or more
// checkers" (any of bits 1-3). This runs for every sequence the search scores.
int base_points(uint8_t you) {
  if (you == 0 || (you & (you - 1)) != 0) {  // not a single colour bit
    int value = 0;
    for (int point = 1; point <= 24; ++point) {
      const int8_t cell = g_cBoard[point];
      if ((cell & you) != 0) value += (cell & 0x0E) != 0 ? kMadePoint : kBlot;
    }
    return value;
  }
  constexpr uint64_t kLowBits = 0x0101010101010101ull;
  const int shift = std::countr_zero(you);
  uint64_t held = 0;  // per byte: how many of the three words had the flag
  uint64_t made = 0;
  for (int first = 1; first <= 24; first += 8) {
    uint64_t cells;
    std::memcpy(&cells, g_cBoard + first, sizeof cells);
    const uint64_t mine = (cells >> shift) & kLowBits;
    held += mine;
    made += mine & ((cells >> 1) | (cells >> 2) | (cells >> 3));
  }
  // Multiplying by kLowBits sums the bytes into the top byte (at most 24).
  const int heldCount = static_cast<int>((held * kLowBits) >> 56);
  const int madeCount = static_cast<int>((made * kLowBits) >> 56);
  return kMadePoint * madeCount + kBlot * (heldCount - madeCount);
}

}  // namespace

int evalute() {
  const uint8_t you = g_cYou;
  int value = kBorneOff * g_cBoard[kYouTray] + base_points(you);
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
