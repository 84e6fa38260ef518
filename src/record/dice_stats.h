// The dice a game dealt, for a player to check: how often each face and each
// double came, and Pearson's chi-square of the faces against fair dice.
#pragma once
#include <cstdint>
#include <string>

namespace bg::record {

struct DiceStats {
  int faces[6] = {};    // faces[k]: dice that showed k + 1
  int doubles[6] = {};  // doubles[k]: rolls of two dice that were both k + 1
  int rolls = 0;        // rolls of two dice

  void addDie(int die);               // one die alone (an opening die)
  void addRoll(int dieA, int dieB);   // a roll of two dice
  int dice() const;                   // all dice counted
  // Sum over the faces of (observed - expected)^2 / expected; 0 with no dice.
  // Five degrees of freedom: above 11.07 happens to fair dice one time in twenty.
  double chiSquare() const;
};

// The overlay's text: seed, faces, doubles and the chi-square figure, one item a line.
std::string diceStatsText(const DiceStats& stats, uint32_t seed);

}  // namespace bg::record
