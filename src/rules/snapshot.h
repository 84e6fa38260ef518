// Copies of the rules state that trial moves change, saved and put back whole:
// the computer's search and the turn enumeration take their trials back this way.
#pragma once
#include <cstdint>
#include <cstring>

#include "rules/rules.h"

// Board, dice slots and both rearmost cells.
struct PlayState {
  int8_t board[kBoardCells];
  int8_t dice[4];
  int8_t meLast;
  int8_t youLast;

  void save() {
    std::memcpy(board, g_cBoard, sizeof board);
    std::memcpy(dice, g_cDice, sizeof dice);
    meLast = g_cMeLastLoc;
    youLast = g_cYouLastLoc;
  }
  void restore() const {
    std::memcpy(g_cBoard, board, sizeof board);
    std::memcpy(g_cDice, dice, sizeof dice);
    g_cMeLastLoc = meLast;
    g_cYouLastLoc = youLast;
  }
};

// The undo record of the turn.
struct UndoState {
  int32_t count;
  int8_t info[sizeof g_cUndoInfo];

  void save() {
    count = g_nUndoCnt;
    std::memcpy(info, g_cUndoInfo, sizeof info);
  }
  void restore() const {
    g_nUndoCnt = count;
    std::memcpy(g_cUndoInfo, info, sizeof info);
  }
};
