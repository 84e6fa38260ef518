// Test fixture: builds a rules position from a short description and reads results back.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "rules/random.h"
#include "rules/rules.h"
#include "rules/turns.h"

// A row's description as a test name: letters and digits, the rest as single underscores.
inline std::string row_name(const char* description) {
  std::string name;
  for (const char* p = description; *p; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    else if (!name.empty() && name.back() != '_') name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

// Names each row of a table of cases (structs with a `name`) after its description.
struct RowName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return row_name(info.param.name);
  }
};

// A stack of checkers: a cell (1-24 point, or kMeBar / kYouBar) and how many.
struct Stack {
  int cell;
  int count;
};

// Sets up a game with only the listed checkers (the rest of each side's 15 in its tray),
// the side to move and the dice slots.
inline void set_position(const std::vector<Stack>& first, const std::vector<Stack>& second, bool firstToMove,
                         std::array<int8_t, 4> dice, uint8_t me = kBlack, uint8_t you = kWhite) {
  B_Init_ready(me, you);
  int8_t board[kBoardCells] = {};
  int left[2] = {15, 15};
  for (int side = 0; side < 2; ++side) {
    const uint8_t code = side == 0 ? me : you;
    for (const Stack& s : side == 0 ? first : second) {
      board[s.cell] = static_cast<int8_t>(s.cell == kMeBar || s.cell == kYouBar ? s.count : (code | s.count));
      left[side] -= s.count;
    }
  }
  board[kMeTray] = static_cast<int8_t>(left[0]);
  board[kYouTray] = static_cast<int8_t>(left[1]);
  B_Set_Board(board);
  B_Set_first(firstToMove ? me : you);
  B_Set_dice(dice[0], dice[1], dice[2], dice[3]);
}

// The entries of a dice-path list as vectors of dice.
inline std::vector<std::vector<int>> path_entries(const int8_t list[10], int count) {
  std::vector<std::vector<int>> out;
  for (int k = 0; k < count; ++k) {
    std::vector<int> dice;
    for (int i = 0; i <= k && list[kPathEntryOffset[k] + i] != 0; ++i) dice.push_back(list[kPathEntryOffset[k] + i]);
    out.push_back(dice);
  }
  return out;
}

// Everything a move or a query may touch, for exact before/after comparisons.
struct RulesState {
  std::array<int8_t, kBoardCells> board;
  std::array<int8_t, 4> dice;
  int8_t meLast;
  int8_t youLast;

  static RulesState now() {
    RulesState s;
    std::memcpy(s.board.data(), g_cBoard, kBoardCells);
    std::memcpy(s.dice.data(), g_cDice, 4);
    s.meLast = g_cMeLastLoc;
    s.youLast = g_cYouLastLoc;
    return s;
  }
  bool operator==(const RulesState&) const = default;
};

inline bool game_over() { return g_cBoard[kMeTray] == 15 || g_cBoard[kYouTray] == 15; }

// Rolls, plays one of the turns the roll allows, picked with the game's generator, and
// passes the turn: a cheap way through many different positions.
inline void play_random_turn(TurnList& turns) {
  int8_t dice[4];
  B_Get_dice(dice);
  list_turns(turns);
  B_Set_Board(turns.turns[game_rand() % turns.count].board);
  B_Turn_currentPlayer();
}
