/*
 * Appends turns in playing order; steps are added to and undone from the newest turn only, so
 * beginTurn() must come first.
 */
#include "record/game_record.h"

#include <cstdlib>

namespace bg::record {

// Player names stay as they were.
void GameRecord::clear() {
  turns.clear();
  winner = 0;
}

void GameRecord::beginTurn(bool firstSide, int dieA, int dieB) {
  TurnRecord& turn = turns.emplace_back();
  turn.firstSide = firstSide;
  turn.dice[0] = static_cast<int8_t>(dieA);
  turn.dice[1] = static_cast<int8_t>(dieB);
}

void GameRecord::addStep(int source, int destination, bool hit) {
  if (turns.empty()) return;
  // Stores the distance, not the destination: 20 to 14 is kept as source 20, distance 6.
  turns.back().steps.push_back({static_cast<int8_t>(source),
                                static_cast<int8_t>(std::abs(destination - source)),
                                static_cast<int8_t>(hit ? 1 : 0)});
}

void GameRecord::undoStep() {
  if (!turns.empty() && !turns.back().steps.empty()) turns.back().steps.pop_back();
}

}  // namespace bg::record
