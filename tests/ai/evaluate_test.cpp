// The evaluation's terms per level, on boards worked out by hand.
#include <gtest/gtest.h>

#include "ai/ai.h"
#include "positions.h"

namespace {

struct EvalCase {
  const char* name;
  int8_t board[kBoardCells];
  int value[3];  // at g_nLvl 1, 2, 3
};

const EvalCase kEvalCases[] = {
    // Four made points (200); level 3 adds 10 x (28 - 24).
    {"start",
     {0, 0x22, 0, 0, 0, 0, 0x45, 0, 0x43, 0, 0, 0, 0x25, 0x45, 0, 0, 0, 0x23, 0, 0x25, 0, 0, 0, 0, 0x42, 0, 0, 0},
     {200, 200, 240}},
    // Bearing in with blots on 6 and 3 and two first-side checkers on the bar:
    // 1100 off + 50 - 2 - 2; +110 for the bar; +220 race, -400 for the two exposed blots.
    {"blots_behind_a_checker_on_the_bar",
     {2, 0, 0, 0x41, 0, 0x42, 0x41, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x2D, 0, 0, 0, 0, 0, 0, 11},
     {1146, 1256, 1076}},
    // The same second side, the first side's rearmost checker on 4: only the blot on 6
    // is still behind it; no hit, so levels 1 and 2 agree.
    {"blot_past_the_rearmost_checker_is_safe",
     {0, 0, 0, 0x41, 0x22, 0x42, 0x41, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x2D, 0, 0, 0, 0, 0, 0, 11},
     {1146, 1146, 1166}},
};

class Evaluation : public ::testing::TestWithParam<EvalCase> {};

TEST_P(Evaluation, TermsAddUpPerLevel) {
  const EvalCase& c = GetParam();
  load_position(make_position(c.board, 1, 2));
  for (uint8_t level = 1; level <= 3; ++level) {
    g_nLvl = level;
    EXPECT_EQ(evalute(), c.value[level - 1]) << "level " << int(level);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Evaluation, ::testing::ValuesIn(kEvalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Hitting pays only from level 2 on: with a blot to hit or a safe point to make
// with the same 6-1, level 1 makes the point and level 2 hits.
TEST(Evaluation, OnlyLevelsTwoAndThreeValueAHit) {
  // Second side: 8 (2), 7 (1), 13 (12); first side blot on 2 plus 14 on 20.
  const int8_t board[kBoardCells] = {0, 0, 0x21, 0, 0, 0, 0, 0x41, 0x42, 0, 0, 0, 0, 0x4C,
                                     0, 0, 0, 0, 0, 0, 0x2E, 0, 0, 0, 0, 0, 0, 0};
  int8_t moves[8];
  load_position(make_position(board, 6, 1));
  B_Play_ai(1);
  B_Find_AI_Move(moves);
  apply_moves(moves, 2);
  EXPECT_EQ(g_cBoard[kMeBar], 0);
  for (uint8_t level = 2; level <= 3; ++level) {
    load_position(make_position(board, 6, 1));
    B_Play_ai(level);
    B_Find_AI_Move(moves);
    apply_moves(moves, 2);
    EXPECT_EQ(g_cBoard[kMeBar], 1) << "level " << int(level);
  }
}

}  // namespace

namespace {

// The base terms written the plain way, for checking the word-at-a-time count.
int plain_base(uint8_t you) {
  int value = 100 * g_cBoard[kYouTray];
  for (int point = 1; point <= 24; ++point) {
    const int8_t cell = g_cBoard[point];
    if ((cell & you) != 0) value += (cell & 0x0F) >= 2 ? 50 : -2;
  }
  return value;
}

TEST(Evaluation, BaseTermsMatchAPlainCountForBothColourAssignments) {
  for (const AiPosition& position : random_positions(300, 31)) {
    for (const uint8_t you : {kWhite, kBlack}) {
      const uint8_t me = you == kWhite ? kBlack : kWhite;
      int8_t board[kBoardCells];
      for (int cell = 0; cell < kBoardCells; ++cell) {
        const int8_t value = position.board[cell];
        const bool point = cell >= 1 && cell <= 24 && value != 0;
        board[cell] = point ? static_cast<int8_t>(((value & kWhite) ? you : me) | (value & 0x0F)) : value;
      }
      B_Init_ready(me, you);
      B_Set_Board(board);
      g_nLvl = 1;
      ASSERT_EQ(evalute(), plain_base(you));
    }
  }
}

}  // namespace
