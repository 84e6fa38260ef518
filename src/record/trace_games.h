// Rebuilds the finished local games of a trace ("TICK KIND DETAIL" lines) by
// replaying their opening, rolls, moves and undos through the rules engine.
// Uses the rules globals: not for a process that is playing a game.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "record/game_record.h"
#include "rules/rules.h"

namespace bg::record {

struct TracedGame {
  GameRecord record;
  uint32_t seed = 0;
  int8_t finalBoard[kBoardCells] = {};
};

// Games that ran from their opening roll (a "seed" line begins each game) to a side
// bearing off all 15. A game left, resumed mid-way or broken off by a line the rules
// refuse is skipped.
std::vector<TracedGame> tracedGames(const std::string& traceText);

}  // namespace bg::record
