/*
 * Checks how a turn's steps become the text of a play and how plays are ordered. A table pins
 * single plays, and random games then compare each position with its mirror image, where the other
 * side moves. That second check works on the rules' shared position, so it saves the real board,
 * sets up the mirror and puts the board back before the next turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "record/notation.h"
#include "rules/position.h"

namespace {

// A step is the source cell, the die and whether it hit. The first side moves up the cells and the
// second side down.
struct Case {
  const char* name;
  bool firstSide;
  std::vector<TurnStep> steps;
  const char* text;
};

// The first side's point is 25 minus the cell, so {1, 3, 0} goes from cell 1 to 4 and reads 24/21.
// In the three-checker case the steps are 5/4, 6/5, 13/8 and 8/6, which chain into 13/4.
const Case kCases[] = {
    {"first side, counted from its side", true, {{1, 3, 0}, {12, 1, 0}}, "24/21 13/12"},
    {"second side uses cell numbers", false, {{24, 3, 0}, {13, 1, 0}}, "24/21 13/12"},
    {"entering and hitting", true, {{0, 3, 1}}, "bar/22*"},
    {"second side enters", false, {{25, 4, 0}}, "bar/21"},
    {"bearing off, first side", true, {{19, 6, 0}, {24, 1, 0}}, "6/off 1/off"},
    {"bearing off, second side with a larger die", false, {{3, 5, 0}}, "3/off"},
    {"one checker's hops joined", true, {{1, 6, 0}, {7, 5, 0}}, "24/13"},
    {"a hit on the way stays visible", true, {{1, 6, 1}, {7, 5, 0}}, "24/18*/13"},
    {"hops found out of order joined", false, {{8, 3, 0}, {13, 5, 0}}, "13/5"},
    {"out of order, three checkers", true, {{20, 1, 0}, {19, 1, 0}, {12, 5, 0}, {17, 2, 0}}, "13/4"},
    {"the star on the first listed move ending there", false, {{6, 1, 1}, {8, 3, 0}}, "8/5* 6/5"},
    {"equal moves counted", false, {{13, 4, 0}, {13, 4, 0}, {6, 4, 0}, {6, 4, 0}}, "13/9(2) 6/2(2)"},
    {"higher points first", false, {{6, 1, 0}, {8, 3, 0}}, "8/5 6/5"},
    {"nothing played", true, {}, ""},
};

TEST(Notation, PlaysFromTheMoversSide) {
  for (const Case& c : kCases) {
    EXPECT_EQ(c.text, play_notation(c.steps.data(), static_cast<int>(c.steps.size()), c.firstSide)) << c.name;
  }
}

TEST(Notation, ListsHigherPointsFirst) {
  // Sorting as plain text would put "bar" last; here it ranks above 24. Plays with the same first
  // move are decided by the next one.
  std::vector<std::string> plays = {"6/5 6/3", "24/23 8/5", "13/9(2)", "24/23 24/21", "13/9 13/5", "bar/20"};
  std::sort(plays.begin(), plays.end(), play_before);
  const std::vector<std::string> expected = {"bar/20", "24/23 24/21", "24/23 8/5", "13/9(2)", "13/9 13/5", "6/5 6/3"};
  EXPECT_EQ(expected, plays);
}

// The board seen from the other side: points mirrored, bars and trays swapped, colours kept
// with their checkers.
void mirror(const int8_t in[kBoardCells], int8_t out[kBoardCells]) {
  // This also swaps the bars, cells 0 and 25. The arrays must be different ones, as cells are read
  // after others are written.
  for (int cell = 0; cell <= 25; ++cell) out[25 - cell] = in[cell];
  out[kMeTray] = in[kYouTray];
  out[kYouTray] = in[kMeTray];
}

std::vector<std::string> sorted_plays(TurnList& turns, bool firstSide) {
  list_turns(turns);
  std::vector<std::string> plays;
  for (int i = 0; i < turns.count; ++i) {
    plays.push_back(play_notation(turns.turns[i].steps, turns.turns[i].stepCount, firstSide));
  }
  // Plain text order is enough, since only the two sets of plays are compared.
  std::sort(plays.begin(), plays.end());
  return plays;
}

// Whatever order the enumeration finds a play's hops in, and whichever side plays it, the
// same play reads the same: the first side on a board and the second side on its mirror.
TEST(Notation, SamePlaysForEitherSideOfAMirroredBoard) {
  auto turns = std::make_unique<TurnList>();
  for (int game = 0; game < 30; ++game) {
    game_seed(static_cast<uint32_t>(game));
    B_Init_ready(kBlack, kWhite);
    B_Set_first(kBlack);
    for (int turn = 0; turn < 200 && !game_over(); ++turn) {
      int8_t board[kBoardCells], mirrored[kBoardCells];
      // Board, dice and mover are copied out first, because setting up the mirror overwrites them.
      B_Get_Board(board);
      mirror(board, mirrored);
      int8_t dice[4];
      B_Get_dice(dice);
      const uint8_t mover = g_cCurrent;
      const std::vector<std::string> plays = sorted_plays(*turns, mover == kBlack);
      // B_Init_ready lays out the start position, so the mirrored board has to be set after it.
      B_Init_ready(kWhite, kBlack);  // in the mirror black is the second side
      B_Set_Board(mirrored);
      B_Set_first(mover);
      B_Set_dice(dice[0], dice[1], dice[2], dice[3]);
      ASSERT_EQ(plays, sorted_plays(*turns, mover == kWhite)) << "game " << game << " turn " << turn;

      B_Init_ready(kBlack, kWhite);
      B_Set_Board(board);
      B_Set_first(mover);
      play_random_turn(*turns);
    }
  }
}

}  // namespace
