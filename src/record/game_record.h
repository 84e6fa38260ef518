// One local game as it was played: who played, every turn's dice and checker
// moves in playing order, and who won. The match scene fills it as the game
// goes; the trace reader rebuilds it from a trace.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/turns.h"

namespace bg::record {

struct TurnRecord {
  bool firstSide = true;
  int8_t dice[2] = {0, 0};
  std::vector<TurnStep> steps;  // moves kept at the end of the turn, in playing order
};

struct GameRecord {
  std::string firstName = "Player1";
  std::string secondName = "Player2";
  std::vector<TurnRecord> turns;  // the first is the opening roll's turn
  int winner = 0;                 // 0 while unfinished, 1 the first side, 2 the second

  void clear();
  void beginTurn(bool firstSide, int dieA, int dieB);
  // One checker moved from `source` to `destination` (engine cells, TO = FROM +- die).
  void addStep(int source, int destination, bool hit);
  // Takes the last move of the current turn back; nothing when there is none.
  void undoStep();
};

}  // namespace bg::record
