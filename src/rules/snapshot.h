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

// Every rules global: the two above, the sides and whose turn it is, the dice
// before the last roll's moves and the first-move marks.
struct WholeState {
  PlayState play;
  UndoState undo;
  int8_t undoDice[4];
  int8_t moveFirst[kBoardCells];
  uint8_t me;
  uint8_t you;
  uint8_t current;

  void save() {
    play.save();
    undo.save();
    std::memcpy(undoDice, g_cUndoDice, sizeof undoDice);
    std::memcpy(moveFirst, g_cMoveFirst, sizeof moveFirst);
    me = g_cMe;
    you = g_cYou;
    current = g_cCurrent;
  }
  void restore() const {
    play.restore();
    undo.restore();
    std::memcpy(g_cUndoDice, undoDice, sizeof undoDice);
    std::memcpy(g_cMoveFirst, moveFirst, sizeof moveFirst);
    g_cMe = me;
    g_cYou = you;
    g_cCurrent = current;
  }
};

// Puts every rules global back when the scope ends, however it ends: for code
// that plays a game of its own through the rules beside the one in play.
class RulesKept {
 public:
  RulesKept() { kept_.save(); }
  ~RulesKept() { kept_.restore(); }
  RulesKept(const RulesKept&) = delete;
  RulesKept& operator=(const RulesKept&) = delete;

 private:
  WholeState kept_;
};
