// The computer's choice at every level: a legal complete turn, the best one by
// the evaluation for levels 1-3, and the rules state untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "ai/ai.h"
#include "positions.h"
#include "rules/random.h"
#include "rules/turns.h"

namespace {

TurnList g_turns;

int value_of(const int8_t board[kBoardCells], uint8_t level) {
  int8_t saved[kBoardCells];
  std::memcpy(saved, g_cBoard, kBoardCells);
  B_Set_Board(board);
  g_nLvl = level;
  const int value = evalute();
  B_Set_Board(saved);
  return value;
}

bool same_board(const int8_t a[kBoardCells], const int8_t b[kBoardCells]) {
  return std::memcmp(a, b, kBoardCells) == 0;
}

struct EdgeCase {
  const char* name;
  int8_t board[kBoardCells];
  int a, b;
  int expectedCount;
};

// Cells: 0 first bar, 1-24 points, 25 second bar, 26/27 trays. 0x2n first side, 0x4n second.
const EdgeCase kEdgeCases[] = {
    // Second side on the bar, both entry points (20 and 19) made by the first side.
    {"bar_entry_blocked",
     {0, 0, 0, 0, 0, 0, 0x45, 0, 0x43, 0, 0, 0, 0, 0x45, 0, 0, 0, 0, 0x25, 0x23, 0x22, 0, 0, 0, 0, 2, 5, 0},
     5, 6, 0},
    // One checker left outside: both dice through one checker (10 -> 7 -> 6 or 10 -> 9 -> 6).
    {"one_checker_plays_both_dice",
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x41, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x2F, 0, 0, 14},
     3, 1, 2},
    // The first side has borne everything off: B_Find_allmove still marks cells but
    // B_Find_putloc offers nothing; level 0 must give up instead of redrawing forever.
    {"first_side_already_off",
     {0, 0, 0, 0, 0, 0, 0x45, 0, 0x43, 0, 0, 0, 0, 0x45, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x42, 0, 15, 0},
     3, 1, 0},
    // 5-5 with only two checkers, each stopped after one step by a made point on 10.
    {"double_with_two_moves",
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x22, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x42, 0, 0x2D, 0, 0, 0, 0, 13},
     5, 5, 2},
};

class AiEdgeCase : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(AiEdgeCase, EveryLevelPlaysTheExpectedNumberOfMoves) {
  const EdgeCase& c = GetParam();
  for (uint8_t level = 0; level <= 3; ++level) {
    SCOPED_TRACE(level);
    load_position(make_position(c.board, c.a, c.b));
    game_seed(7);
    B_Play_ai(level);
    int8_t moves[8];
    ASSERT_EQ(B_Find_AI_Move(moves), c.expectedCount);
    EXPECT_EQ(g_nAiMoveCnt, c.expectedCount);
    for (int pair = c.expectedCount; pair < 4; ++pair) {
      EXPECT_EQ(moves[2 * pair], 0);
      EXPECT_EQ(moves[2 * pair + 1], 0);
    }
    // A checker playing both dice: the second move leaves where the first landed.
    if (std::string(c.name) == "one_checker_plays_both_dice") {
      EXPECT_EQ(moves[2], moves[0] - moves[1]);
    }
    EXPECT_TRUE(apply_moves(moves, c.expectedCount));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, AiEdgeCase, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Over seeded random positions and every level: the state comes back exactly
// (including a turn's undo record in progress), the moves are a legal complete
// turn, and the search finds the maximum evaluation over all complete turns.
TEST(AiSearch, ChoosesALegalTurnWithTheBestValueAndRestoresTheState) {
  const auto positions = random_positions(300, 2024);
  int doubles = 0;
  for (size_t i = 0; i < positions.size(); ++i) {
    const AiPosition& position = positions[i];
    doubles += position.dice[2] != 0;
    for (uint8_t level = 0; level <= 3; ++level) {
      SCOPED_TRACE(testing::Message() << "position " << i << " level " << int(level));
      load_position(position);
      g_nUndoCnt = static_cast<int32_t>(i % 4);
      for (int k = 0; k < 9; ++k) g_cUndoInfo[k] = static_cast<int8_t>(i * 7 + k);
      const RulesSnapshot before = RulesSnapshot::take();
      game_seed(static_cast<uint32_t>(i));
      B_Play_ai(level);
      ASSERT_TRUE(RulesSnapshot::take() == before);

      list_turns(g_turns);
      int best = INT_MIN;
      for (int t = 0; t < g_turns.count; ++t) best = std::max(best, value_of(g_turns.turns[t].board, level));

      int8_t moves[8];
      const int count = B_Find_AI_Move(moves);
      ASSERT_TRUE(apply_moves(moves, count));
      int8_t mask[kBoardCells];
      EXPECT_EQ(B_Find_allmove(mask), 0) << "the turn is not complete";
      const bool listed = std::any_of(g_turns.turns, g_turns.turns + g_turns.count,
                                      [](const Turn& t) { return same_board(t.board, g_cBoard); });
      EXPECT_TRUE(listed) << "the final board is not a complete turn";
      if (level > 0) {
        EXPECT_EQ(value_of(g_cBoard, level), best);
      }
    }
  }
  EXPECT_GT(doubles, 20);
}

// Level 0 walks the movable cells upward and lets each further one replace the
// choice on an odd draw: with three movable checkers the first is played first
// a quarter of the time, the second a quarter, the last half.
TEST(RandomPlayer, LaterCellsAreFavouredByTheReplacementRule) {
  const int8_t board[kBoardCells] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x41, 0, 0, 0, 0, 0x41,
                                     0, 0, 0, 0, 0x41, 0, 0, 0, 0x2F, 0, 0, 12};
  int first[kBoardCells] = {};
  const int runs = 4000;
  for (int run = 0; run < runs; ++run) {
    load_position(make_position(board, 2, 1));
    game_seed(static_cast<uint32_t>(run));
    B_Play_ai(0);
    ++first[g_cAiMove[0]];
  }
  EXPECT_NEAR(first[10] / double(runs), 0.25, 0.03);
  EXPECT_NEAR(first[15] / double(runs), 0.25, 0.03);
  EXPECT_NEAR(first[20] / double(runs), 0.5, 0.03);
}

// The same seed gives the same choice, another seed another one somewhere: the
// computation draws from the game's generator and never reseeds it (a reseed
// from the clock would make both seeds agree within the same second).
TEST(AiSearch, ASetSeedReproducesTheChoice) {
  const auto positions = random_positions(40, 99);
  for (uint8_t level = 0; level <= 3; ++level) {
    int differing = 0;
    for (const AiPosition& position : positions) {
      int8_t first[8], second[8], other[8];
      for (auto [seed, out] : {std::pair{5u, first}, {5u, second}, {6u, other}}) {
        load_position(position);
        game_seed(seed);
        B_Play_ai(level);
        B_Find_AI_Move(out);
      }
      EXPECT_EQ(std::memcmp(first, second, 8), 0);
      differing += std::memcmp(first, other, 8) != 0;
    }
    EXPECT_GT(differing, 0) << "level " << int(level);
  }
}

// Each later candidate replaces the choice on one draw of the generator: an odd
// draw for the random player's checkers, an even draw for a search value equal
// to the best. The first two draws after the seed decide among three candidates.
struct DrawRule {
  const char* name;
  uint8_t level;
  int8_t board[kBoardCells];
  int a, b;
  int byte;           // the g_cAiMove byte that tells the candidates apart
  int candidate[3];   // its value for each candidate, in the order they are tried
  int replaceParity;  // a draw with this parity replaces the choice
};

const DrawRule kDrawRules[] = {
    // Three lone checkers on 10, 15 and 20: the first move's source.
    {"random_player_source", 0,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x41, 0, 0, 0, 0, 0x41, 0, 0, 0, 0, 0x41, 0, 0, 0, 0x2F, 0, 0, 12},
     2, 1, 0, {10, 15, 20}, 1},
    // One checker with 2-1: entries [2], [1], [2, 1] all end on 7 with the same
    // value; the first die played tells them apart.
    {"search_equal_values", 1,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x41, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x2F, 0, 0, 14},
     2, 1, 1, {2, 1, 2}, 0},
};

class DrawRuleCase : public ::testing::TestWithParam<DrawRule> {};

TEST_P(DrawRuleCase, LaterCandidatesReplaceTheChoiceOnTheirDraw) {
  const DrawRule& c = GetParam();
  for (uint32_t seed = 0; seed < 64; ++seed) {
    game_seed(seed);
    const int draws[2] = {game_rand(), game_rand()};
    int expected = c.candidate[0];
    for (int k = 0; k < 2; ++k) {
      if (draws[k] % 2 == c.replaceParity) expected = c.candidate[k + 1];
    }
    load_position(make_position(c.board, c.a, c.b));
    game_seed(seed);
    B_Play_ai(c.level);
    EXPECT_EQ(g_cAiMove[c.byte], expected) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, DrawRuleCase, ::testing::ValuesIn(kDrawRules),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
