// Complete turns: every distinct final board the side to move can reach by
// playing its unplayed dice the way the match lets it (a source marked by
// B_Find_allmove, an entry of B_Find_putloc for it, that entry's dice played
// with B_Set_move, again until B_Find_allmove finds nothing).
// Used by backgammon-cli, the tests and the computer opponent's tools.
#pragma once
#include <cstdint>

#include "rules/rules.h"

// One checker leaving `source` by `die`; hit is 1 when it sent an opposing blot to the bar.
struct TurnStep {
  int8_t source;
  int8_t die;
  int8_t hit;
};

// One complete turn: the board after it and one way of playing it, in playing order.
struct Turn {
  int8_t board[kBoardCells];
  TurnStep steps[4];
  int8_t stepCount;  // 0 when nothing could move (the board is then unchanged)
};

constexpr int kMaxTurns = 4096;
constexpr int kTurnHashSlots = 16384;  // power of two, above twice kMaxTurns

// Caller-owned storage for list_turns (about 700 KB: allocate it once, reuse it).
struct TurnList {
  int count = 0;
  bool overflow = false;  // more than kMaxTurns distinct boards; the rest were dropped
  Turn turns[kMaxTurns];
  // Work tables of the enumeration, valid while `generation` matches.
  struct Slot {
    uint64_t key;
    uint32_t generation;
    int32_t turn;  // index into turns, or -1 for a visited intermediate state
  };
  uint32_t generation = 0;
  Slot finals[kTurnHashSlots] = {};
  Slot visited[kTurnHashSlots] = {};
};

// Fills `out` with every distinct final board for the side in g_cCurrent and the dice in
// g_cDice, in the order first found. When nothing can move, one turn with no steps and the
// unchanged board. Leaves every rules global exactly as found. Allocates nothing.
// Returns out.count.
int list_turns(TurnList& out);

// The destination cell of a step as B_Set_move takes it (source + die for the first side,
// source - die for the second; beyond the board for a bear-off).
int step_destination(const TurnStep& step, bool firstSide);
// Whether the match offers the side to move one checker leaving `source` by
// `die` now: a movable source with a path whose first die is `die`.
bool step_offered(int8_t source, int8_t die);
