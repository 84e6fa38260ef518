// Mirroring the board for first-side turns: a pure mapping that offers exactly
// the mirrored plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "ai/ai.h"
#include "ai/mirror.h"
#include "positions.h"
#include "rules/turns.h"

namespace {

TurnList g_mirrorTurns;

std::vector<std::vector<int8_t>> final_boards() {
  list_turns(g_mirrorTurns);
  std::vector<std::vector<int8_t>> boards;
  for (int t = 0; t < g_mirrorTurns.count; ++t)
    boards.emplace_back(g_mirrorTurns.turns[t].board, g_mirrorTurns.turns[t].board + kBoardCells);
  std::sort(boards.begin(), boards.end());
  return boards;
}

TEST(Mirror, CellsAndBoardMapBackToThemselves) {
  EXPECT_EQ(mirror_cell(0), 25);
  EXPECT_EQ(mirror_cell(25), 0);
  EXPECT_EQ(mirror_cell(26), 27);
  EXPECT_EQ(mirror_cell(1), 24);
  B_Init_ready(kBlack, kWhite);
  int8_t once[kBoardCells], twice[kBoardCells];
  mirror_board(g_cBoard, once, kBlack, kWhite);
  // The starting position is its own mirror image.
  EXPECT_EQ(std::memcmp(once, g_cBoard, kBoardCells), 0);
  for (const AiPosition& position : random_positions(200, 11)) {
    load_position(position);
    const RulesSnapshot before = RulesSnapshot::take();
    mirror_board(position.board, once, kBlack, kWhite);
    mirror_board(once, twice, kBlack, kWhite);
    EXPECT_EQ(std::memcmp(twice, position.board, kBoardCells), 0);
    mirror_rules_state();
    EXPECT_EQ(g_cCurrent, kBlack);
    EXPECT_EQ(std::memcmp(g_cBoard, once, kBoardCells), 0);
    mirror_rules_state();
    EXPECT_TRUE(RulesSnapshot::take() == before);
  }
}

TEST(Mirror, MirroredPositionOffersTheMirroredPlays) {
  for (const AiPosition& position : random_positions(200, 12)) {
    load_position(position);
    auto direct = final_boards();
    for (auto& board : direct) mirror_board(board.data(), board.data(), kBlack, kWhite);
    std::sort(direct.begin(), direct.end());
    mirror_rules_state();
    EXPECT_EQ(final_boards(), direct);
  }
}

// The first side's choice, computed on the mirror image, is the mirror of the
// second side's choice on the mirrored board.
TEST(Mirror, FirstSideChoiceIsTheMirroredChoice) {
  for (const AiPosition& position : random_positions(60, 13)) {
    load_position(position);
    mirror_rules_state();  // the first side to move on the mirrored board
    const RulesSnapshot before = RulesSnapshot::take();
    int8_t moves[8];
    const int count = play_ai_for_first_side(3, moves);
    EXPECT_TRUE(RulesSnapshot::take() == before);
    EXPECT_TRUE(apply_moves(moves, count));
    int8_t expected[kBoardCells];
    mirror_board(g_cBoard, expected, kBlack, kWhite);
    load_position(position);
    B_Play_ai(3);
    int8_t direct[8];
    apply_moves(direct, B_Find_AI_Move(direct));
    const int direct_best = evalute();
    B_Set_Board(expected);
    EXPECT_EQ(evalute(), direct_best);
  }
}

}  // namespace
