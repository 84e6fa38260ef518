/*
 * Checks how moves change the global position and how they are taken back. The lower pair,
 * set_move and set_move_undo, takes a source and a die, and the caller hands the returned hit flag
 * to the undo. B_Set_move takes a destination instead, finds the die from the distance, uses up
 * its slot and records the move, so B_Set_move_undo needs no arguments and goes back from the
 * latest move.
 */
#include <gtest/gtest.h>

#include "position.h"
#include "rules/rules.h"

namespace {

TEST(SetMove, HitSendsTheBlotToItsBarAndUndoRestoresIt) {
  set_position({{1, 2}}, {{4, 1}, {20, 2}}, true, {3, 1, 0, 0});
  const RulesState before = RulesState::now();
  EXPECT_EQ(1, set_move(1, 3));
  // A point holds colour bits plus a count, so 0x21 is one kBlack checker; the bar cells hold a
  // bare count.
  EXPECT_EQ(0x21, g_cBoard[4]);
  EXPECT_EQ(1, g_cBoard[kYouBar]);
  EXPECT_EQ(25, g_cYouLastLoc);
  set_move_undo(1, 3, 1);
  EXPECT_EQ(before, RulesState::now());
}

TEST(SetMove, CellsAfterOneMove) {
  struct Case {
    const char* name;
    std::vector<Stack> first, second;
    bool firstToMove;
    int source, die;
    std::vector<std::pair<int, int>> cells;  // cell, value after the move
    int meLast, youLast;
  };
  // The last two numbers are the rearmost cells of both sides. With two on the bar, entering one
  // leaves meLast at 0; entering the last one moves it to 3. Trays start at 15 minus the listed
  // checkers, so 13 becomes 14.
  const Case cases[] = {
      {"enter with two on the bar", {{kMeBar, 2}, {10, 1}}, {{20, 2}}, true, 0, 3, {{0, 1}, {3, 0x21}}, 0, 20},
      {"enter the last one", {{kMeBar, 1}, {10, 1}}, {{20, 2}}, true, 0, 3, {{0, 0}, {3, 0x21}}, 3, 20},
      {"onto own checkers", {{1, 2}, {4, 2}}, {{20, 2}}, true, 1, 3, {{1, 0x21}, {4, 0x23}}, 1, 20},
      {"first side bears off exactly", {{20, 1}, {24, 1}}, {{3, 1}}, true, 24, 1, {{24, 0}, {kMeTray, 14}}, 20, 3},
      {"second side bears off with a 5 from 3", {{20, 1}}, {{3, 2}}, false, 3, 5, {{3, 0x41}, {kYouTray, 14}}, 20, 3},
      {"second side hits", {{5, 1}, {20, 1}}, {{8, 1}}, false, 8, 3, {{5, 0x41}, {8, 0}, {kMeBar, 1}}, 0, 5},
  };
  for (const Case& c : cases) {
    // No slot holds a 3 or a 5, yet set_move must play them: it goes by its die argument, not by
    // the slots.
    set_position(c.first, c.second, c.firstToMove, {1, 2, 0, 0});
    const RulesState before = RulesState::now();
    const int hit = set_move(static_cast<int8_t>(c.source), static_cast<uint8_t>(c.die));
    for (auto [cell, value] : c.cells) EXPECT_EQ(value, g_cBoard[cell]) << c.name << " cell " << cell;
    EXPECT_EQ(c.meLast, g_cMeLastLoc) << c.name;
    EXPECT_EQ(c.youLast, g_cYouLastLoc) << c.name;
    set_move_undo(static_cast<int8_t>(c.source), static_cast<uint8_t>(c.die), hit);
    EXPECT_EQ(before, RulesState::now()) << c.name << ": undo";
  }
}

TEST(SetMove, BearOffDestinationBeyondTheBoard) {
  set_position({{20, 1}}, {{3, 1}, {2, 1}}, false, {5, 1, 0, 0});
  // The distance 3 - (-2) = 5 picks the die, so the destination must not be clamped to the edge of
  // the board. The 0 returned means no hit.
  EXPECT_EQ(0, B_Set_move(3, -2));
  EXPECT_EQ(14, g_cBoard[kYouTray]);
  EXPECT_EQ(0, g_cDice[0]);
  EXPECT_EQ(1, g_cDice[1]);
}

TEST(SetMove, DistanceWithoutADieChangesNothing) {
  for (int destination : {9, 6}) {  // 3 matches no die; 0 must not match a used slot
    set_position({{6, 2}}, {{20, 2}}, true, {4, 0, 2, 0});
    const RulesState before = RulesState::now();
    EXPECT_EQ(0, B_Set_move(6, destination));
    EXPECT_EQ(before, RulesState::now());
    EXPECT_EQ(0, B_Get_Move_undoCount());
  }
}

// Moves from outside (a peer's message) may name any cell; nothing may be corrupted.
TEST(SetMove, SourceWithoutACheckerOfTheMoverChangesNothing) {
  for (int source : {5, 20, kYouBar, kMeBar, 26, 30, -3}) {
    set_position({{1, 2}}, {{20, 2}, {kYouBar, 1}}, true, {3, 1, 0, 0});
    const RulesState before = RulesState::now();
    // The distance is 3, which slot 0 does hold, so the refusal has to come from the source cell.
    EXPECT_EQ(0, B_Set_move(static_cast<int8_t>(source), source + 3)) << source;
    EXPECT_EQ(before, RulesState::now()) << source;
    EXPECT_EQ(0, B_Get_Move_undoCount()) << source;
  }
}

TEST(SetMoveUndo, DoublesRecordThreeMovesOnly) {
  set_position({{1, 4}}, {{20, 2}}, true, {3, 3, 3, 3});
  const RulesState start = RulesState::now();
  for (int i = 0; i < 4; ++i) B_Set_move(1, 4);
  EXPECT_EQ(3, B_Get_Move_undoCount());
  EXPECT_EQ(0x24, g_cBoard[4]);
  EXPECT_EQ(0, g_cDice[0] | g_cDice[1] | g_cDice[2] | g_cDice[3]);
  // The fourth move is played but the undo log has room for three, so one checker stays on 4 and
  // one slot stays empty. With the log empty, undo returns 0.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(3, B_Set_move_undo());
  EXPECT_EQ(0, B_Set_move_undo());
  const int8_t dice[4] = {3, 3, 3, 0};
  EXPECT_EQ(0, std::memcmp(dice, g_cDice, 4));
  EXPECT_EQ(0x21, g_cBoard[4]);
  EXPECT_EQ(0x23, g_cBoard[1]);
  EXPECT_NE(start, RulesState::now());
}

// An emptied slot still remembers its value for the turn. The 2 is played first and the 5 second;
// undo returns the 5 to slot 0 while slot 1 stays empty, then the 2 to slot 1.
TEST(SetMoveUndo, RefillsEachSlotByItsTurnValue) {
  set_position({{1, 2}}, {{20, 2}}, true, {5, 2, 0, 0});
  B_Set_move(1, 3);
  B_Set_move(1, 6);
  EXPECT_EQ(5, B_Set_move_undo());
  EXPECT_EQ(5, g_cDice[0]);
  EXPECT_EQ(0, g_cDice[1]);
  EXPECT_EQ(2, B_Set_move_undo());
  EXPECT_EQ(2, g_cDice[1]);
  EXPECT_EQ(0x22, g_cBoard[1]);
}

TEST(SetMoveUndo, UndoOfAHitPutsTheBlotBack) {
  set_position({{1, 2}}, {{4, 1}, {20, 2}}, true, {3, 1, 0, 0});
  const RulesState before = RulesState::now();
  EXPECT_EQ(1, B_Set_move(1, 4));
  EXPECT_EQ(3, B_Set_move_undo());
  EXPECT_EQ(before, RulesState::now());
  EXPECT_EQ(0, B_Get_Move_undoCount());
}

TEST(SetMoveUndo, NoSlotForTheDieChangesNothing) {
  set_position({{1, 2}}, {{20, 2}}, true, {3, 1, 0, 0});
  B_Set_move(1, 4);
  B_Set_dice(6, 5, 0, 0);  // dice replaced: no empty slot held a 3
  // This leaves an empty slot, but one whose turn value is 6. The undo of a 3 must refuse it and
  // keep its record.
  g_cDice[0] = 0;
  const RulesState before = RulesState::now();
  EXPECT_EQ(0, B_Set_move_undo());
  EXPECT_EQ(before, RulesState::now());
  EXPECT_EQ(1, B_Get_Move_undoCount());
}

}  // namespace
