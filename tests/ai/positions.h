// Positions for the computer-opponent tests: hand-made ones and seeded random
// ones reached by playing random complete turns from the start.
#pragma once
#include <cstdint>
#include <vector>

#include "rules/rules.h"

struct AiPosition {
  int8_t board[kBoardCells];
  int8_t dice[4];
};

// Sets the rules globals: colours 0x20/0x40, the board, the second side to
// move with these dice, an empty undo record.
void load_position(const AiPosition& position);
AiPosition make_position(const int8_t board[kBoardCells], int a, int b);

// `count` positions with the second side to move, from seeded random games.
std::vector<AiPosition> random_positions(int count, uint32_t seed);

// Everything B_Play_ai must leave as it found it.
struct RulesSnapshot {
  int8_t board[kBoardCells];
  int8_t dice[4];
  int8_t undoDice[4];
  int8_t undoInfo[9];
  int32_t undoCount;
  int8_t meLast;
  int8_t youLast;
  uint8_t current;

  static RulesSnapshot take();
  bool operator==(const RulesSnapshot&) const = default;
};

// Plays a move list (source, die pairs) for the side to move with B_Set_move.
// Returns false when a pair's die is not among the unplayed dice.
bool apply_moves(const int8_t moves[8], int count);
