/*
 * Tallies dice as they are dealt and formats the totals as text. The die count and chi-square are
 * computed from the face counts on request, so they cannot drift from them.
 */
#include "record/dice_stats.h"

#include <cstdio>

namespace bg::record {

void DiceStats::addDie(int die) {
  if (die >= 1 && die <= 6) ++faces[die - 1];
}

void DiceStats::addRoll(int dieA, int dieB) {
  // Both dice are checked before either is counted, so a bad roll leaves no half entry.
  if (dieA < 1 || dieA > 6 || dieB < 1 || dieB > 6) return;
  ++faces[dieA - 1];
  ++faces[dieB - 1];
  ++rolls;
  if (dieA == dieB) ++doubles[dieA - 1];
}

int DiceStats::dice() const {
  int n = 0;
  for (int f : faces) n += f;
  return n;
}

double DiceStats::chiSquare() const {
  const int n = dice();
  // Avoids dividing by an expected count of zero.
  if (n == 0) return 0.0;
  // Twelve dice give 2 per face; counts 4, 2, 2, 2, 1, 1 then sum to (4 + 1 + 1) / 2 = 3.
  const double expected = n / 6.0;
  double sum = 0.0;
  for (int f : faces) sum += (f - expected) * (f - expected) / expected;
  return sum;
}

std::string diceStatsText(const DiceStats& stats, uint32_t seed) {
  char line[160];
  std::string out = "Seed " + std::to_string(seed) + "\n";
  std::snprintf(line, sizeof line, "%d dice, %d rolls\n", stats.dice(), stats.rolls);
  out += line;
  out += "Faces  ";
  for (int k = 0; k < 6; ++k) {
    std::snprintf(line, sizeof line, " %d:%d", k + 1, stats.faces[k]);
    out += line;
  }
  out += "\nDoubles";
  int doubles = 0;
  for (int k = 0; k < 6; ++k) {
    std::snprintf(line, sizeof line, " %d%d:%d", k + 1, k + 1, stats.doubles[k]);
    out += line;
    doubles += stats.doubles[k];
  }
  std::snprintf(line, sizeof line, "\n%d doubles in %d rolls (fair: 1 in 6)\n", doubles, stats.rolls);
  out += line;
  std::snprintf(line, sizeof line, "Chi-square %.2f (fair dice: under 11.07 19 times in 20)",
                stats.chiSquare());
  out += line;
  return out;
}

}  // namespace bg::record
