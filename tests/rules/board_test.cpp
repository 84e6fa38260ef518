/*
 * Checks the board encoding: how a game is set up, how the turn passes, how the rearmost cells are
 * found and which boards board_error refuses. A point's byte joins a colour bit with a checker
 * count, while bars and trays hold plain counts. The engine state is global, so the tests set up a
 * game before reading it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "position.h"
#include "rules/board_check.h"
#include "rules/rules.h"

namespace {

TEST(Board, StartingPositionDependsOnSideNotColour) {
  for (auto [me, you] : {std::pair<uint8_t, uint8_t>{kBlack, kWhite}, {kWhite, kBlack}}) {
    // Set to a side beforehand, so the 0 expected below can only come from B_Init_ready.
    g_cCurrent = kWhite;
    B_Init_ready(me, you);
    int8_t expected[kBoardCells] = {};
    expected[1] = static_cast<int8_t>(me | 2);
    expected[12] = static_cast<int8_t>(me | 5);
    expected[17] = static_cast<int8_t>(me | 3);
    expected[19] = static_cast<int8_t>(me | 5);
    // The second side mirrors the first: point p becomes 25 - p, so 1, 12, 17 and 19 give 24, 13,
    // 8 and 6.
    expected[24] = static_cast<int8_t>(you | 2);
    expected[13] = static_cast<int8_t>(you | 5);
    expected[8] = static_cast<int8_t>(you | 3);
    expected[6] = static_cast<int8_t>(you | 5);
    int8_t board[kBoardCells];
    B_Get_Board(board);
    EXPECT_EQ(0, std::memcmp(expected, board, kBoardCells)) << "me=" << int(me);
    EXPECT_EQ(1, g_cMeLastLoc);
    EXPECT_EQ(24, g_cYouLastLoc);
    EXPECT_EQ(0, B_Get_currentPlayer());
    EXPECT_EQ(0, g_cDice[0] | g_cDice[1] | g_cUndoDice[0] | g_nUndoCnt);
  }
}

TEST(Board, TurnPassesBetweenColoursAndClearsUndoCount) {
  B_Init_ready(kBlack, kWhite);
  B_Turn_currentPlayer();  // from "no side yet"
  EXPECT_EQ(kBlack, B_Get_currentPlayer());
  g_nUndoCnt = 2;
  B_Turn_currentPlayer();
  EXPECT_EQ(kWhite, B_Get_currentPlayer());
  EXPECT_EQ(0, B_Get_Move_undoCount());
  B_Set_first(kWhite);
  B_Turn_currentPlayer();
  EXPECT_EQ(kBlack, B_Get_currentPlayer());
}

TEST(Board, RearmostCells) {
  struct Case {
    const char* name;
    std::vector<Stack> first, second;
    // The first side moves upwards, so its rearmost cell is its lowest; the second side's is its
    // highest. With no checker left in play the values are 26 and 27.
    int meLast, youLast;
  };
  const Case cases[] = {
      {"bar wins over points", {{kMeBar, 1}, {3, 2}}, {{kYouBar, 2}, {20, 1}}, 0, 25},
      {"lowest and highest point", {{5, 1}, {20, 3}}, {{2, 1}, {18, 4}}, 5, 18},
      {"all borne off", {}, {}, 26, 27},
  };
  for (const Case& c : cases) {
    set_position(c.first, c.second, true, {1, 2, 0, 0});
    EXPECT_EQ(c.meLast, g_cMeLastLoc) << c.name;
    EXPECT_EQ(c.youLast, g_cYouLastLoc) << c.name;
  }
}

TEST(BoardCheck, RejectsWhatTheEncodingCannotHold) {
  using Edit = std::function<void(int8_t*)>;
  // The edit runs after set has returned, so it must capture cell and value by copy.
  auto set = [](int cell, int value) -> Edit { return [=](int8_t* b) { b[cell] = static_cast<int8_t>(value); }; };
  // Each edit changes a fresh starting position. Writing 0x21 to empty point 5 gives the first
  // side 16 checkers; on point 1 it replaces 0x22 and leaves 14, which is valid only once the tray
  // holds the missing one.
  const struct {
    const char* name;
    Edit edit;
    bool valid;
  } cases[] = {
      {"start position", [](int8_t*) {}, true},
      {"mixed point", set(5, 0x61), false},
      {"colour without count", set(5, 0x20), false},
      {"unknown colour", set(5, 0x11), false},
      {"negative bar", set(kMeBar, -1), false},
      {"bar over 15", set(kYouBar, 16), false},
      {"sixteenth checker", set(5, 0x21), false},
      {"opponent blot on a free point", set(5, 0x41), false},
      {"fourteen checkers", set(1, 0x21), false},
      {"one borne off", [](int8_t* b) { b[1] = 0x21, b[kMeTray] = 1; }, true},
      {"empty board", [](int8_t* b) { std::memset(b, 0, kBoardCells); }, false},
      {"both borne off", [](int8_t* b) { std::memset(b, 0, kBoardCells), b[kMeTray] = b[kYouTray] = 15; }, false},
      {"first side borne off",
       [](int8_t* b) {
         for (int p = 1; p <= 24; ++p)
           if (b[p] & kBlack) b[p] = 0;
         // The tray must take all 15, or the first side's total would be wrong as well.
         b[kMeTray] = 15;
       },
       true},
  };
  for (const auto& c : cases) {
    B_Init_ready(kBlack, kWhite);
    int8_t board[kBoardCells];
    B_Get_Board(board);
    c.edit(board);
    EXPECT_EQ(c.valid, board_error(board, kBlack, kWhite) == nullptr) << c.name;
  }
}

}  // namespace
