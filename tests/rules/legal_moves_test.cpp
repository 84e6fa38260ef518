/*
 * Checks the three move queries: the dice paths open from one cell, whether a single die may be
 * played in the home board, and which cells can move at all. The tables describe positions as
 * checker stacks, and set_position loads them into the engine's global state before the query
 * runs. The table tests fill the output buffer with 0x7F first, which shows whether a query that
 * found nothing still wrote to it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "position.h"
#include "rules/rules.h"

namespace {

using Entries = std::vector<std::vector<int>>;

struct PutlocCase {
  const char* name;
  std::vector<Stack> first, second;
  bool firstToMove;
  // The four dice slots; 0 marks a slot with no die left, so {0, 2, 2, 2} is a double with one die
  // played.
  std::array<int8_t, 4> dice;
  int source;
  // Each inner list is one path, its dice in playing order.
  Entries expected;
};


// A two-dice path names the order it is played in. With 6-1 from point 1, a blot on 7 gives {6,
// 1}, which lands on it, and a blot on 2 gives {1, 6}. Two checkers on 7 block the 6, leaving {1}
// and {1, 6} through point 2. The second side counts down from 25: with 3-4 its entry on 22 is
// blocked, but 4 reaches 21 and then 3 reaches 18.
const PutlocCase kPutlocCases[] = {
    {"two on the bar: singles only", {{kMeBar, 2}, {10, 1}}, {{20, 2}}, true, {6, 5, 0, 0}, kMeBar, {{6}, {5}}},
    {"one on the bar: singles and both", {{kMeBar, 1}, {10, 1}}, {{20, 2}}, true, {6, 5, 0, 0}, kMeBar, {{6}, {5}, {6, 5}}},
    {"doubles, two on the bar", {{kMeBar, 2}, {10, 1}}, {{20, 2}}, true, {3, 3, 3, 3}, kMeBar, {{3}}},
    {"doubles, one on the bar", {{kMeBar, 1}, {10, 1}}, {{20, 2}}, true, {3, 3, 3, 3}, kMeBar,
     {{3}, {3, 3}, {3, 3, 3}, {3, 3, 3, 3}}},
    {"doubles stop before a made point", {{2, 1}}, {{10, 2}}, true, {4, 4, 4, 4}, 2, {{4}}},
    {"doubles, three dice left", {{2, 1}}, {{20, 2}}, true, {0, 2, 2, 2}, 2, {{2}, {2, 2}, {2, 2, 2}}},
    {"doubles, two dice left, at home", {{19, 1}, {20, 1}}, {{3, 1}}, true, {0, 0, 2, 2}, 19, {{2}, {2, 2}}},
    {"6-1: the 6 lands on a blot", {{1, 1}}, {{7, 1}, {20, 2}}, true, {6, 1, 0, 0}, 1, {{6}, {1}, {6, 1}}},
    {"6-1: the 1 lands on a blot", {{1, 1}}, {{2, 1}, {20, 2}}, true, {6, 1, 0, 0}, 1, {{6}, {1}, {1, 6}}},
    {"one single blocked: only the other path", {{1, 1}}, {{7, 2}, {20, 2}}, true, {6, 1, 0, 0}, 1, {{1}, {1, 6}}},
    {"second side enters from its bar", {{22, 2}, {10, 1}}, {{kYouBar, 1}, {5, 1}}, false, {3, 4, 0, 0}, kYouBar,
     {{4}, {4, 3}}},
    {"second side, rearmost 3, dice 2-5", {{20, 1}}, {{3, 1}, {1, 1}}, false, {2, 5, 0, 0}, 3, {{5}, {2}}},
    {"second side, rearmost 3, dice 5-2", {{20, 1}}, {{3, 1}, {1, 1}}, false, {5, 2, 0, 0}, 3, {{5}, {2}}},
    {"larger die from a point that is not rearmost", {{20, 1}, {22, 1}}, {{3, 1}}, true, {5, 6, 0, 0}, 22, {}},
    {"second side, larger die from a point that is not rearmost", {{20, 1}}, {{2, 1}, {4, 1}}, false, {5, 6, 0, 0},
     2, {}},
    {"both dice bear off: the lower slot", {{23, 1}, {24, 1}}, {{3, 1}}, true, {3, 2, 0, 0}, 23, {{3}}},
    {"exact die off from any point", {{20, 1}, {22, 1}}, {{3, 1}}, true, {3, 1, 0, 0}, 22, {{3}, {1}}},
    {"home by the first die, off by the second", {{18, 1}, {20, 1}}, {{3, 1}}, true, {6, 1, 0, 0}, 18,
     {{6}, {1}, {6, 1}}},
    {"not home: a checker on 24 cannot leave", {{10, 1}, {24, 1}}, {{3, 1}}, true, {1, 2, 0, 0}, 24, {}},
    {"one die left, its step blocked", {{1, 1}}, {{5, 2}}, true, {0, 4, 0, 0}, 1, {}},
    {"source is an empty point", {{1, 1}}, {{20, 2}}, true, {3, 1, 0, 0}, 5, {}},
    {"source is the opponent's point", {{1, 1}}, {{20, 2}}, true, {3, 1, 0, 0}, 20, {}},
    {"source is the opponent's bar", {{1, 1}}, {{kYouBar, 1}, {20, 2}}, true, {3, 1, 0, 0}, kYouBar, {}},
    {"source beyond the cells", {{1, 1}}, {{20, 2}}, true, {3, 1, 0, 0}, 26, {}},
    {"negative source", {{1, 1}}, {{20, 2}}, false, {3, 1, 0, 0}, -1, {}},
};

class PutlocRow : public ::testing::TestWithParam<PutlocCase> {};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures; it
// must stay in the namespace of PutlocCase.
void PrintTo(const PutlocCase& c, std::ostream* os) { *os << c.name; }

TEST_P(PutlocRow, Entries) {
  const PutlocCase& c = GetParam();
  set_position(c.first, c.second, c.firstToMove, c.dice);
  const RulesState before = RulesState::now();
  // Ten bytes hold up to four entries, with room for 1, 2, 3 and 4 dice.
  int8_t out[10];
  std::memset(out, 0x7F, sizeof out);
  const int n = B_Find_putloc(static_cast<int8_t>(c.source), out);
  EXPECT_EQ(c.expected, path_entries(out, n));
  EXPECT_EQ(before, RulesState::now()) << "trial moves not taken back";
  if (n == 0) {
    for (int8_t b : out) EXPECT_EQ(0x7F, b) << "buffer written without entries";
  }
}

// RowName reduces descriptions to letters, digits and underscores, and test names must be unique,
// so two rows may not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(FindPutloc, PutlocRow, ::testing::ValuesIn(kPutlocCases), RowName());

TEST(FindPutloc, StartPositionBytes) {
  B_Init_ready(kBlack, kWhite);
  B_Set_first(kBlack);
  B_Set_dice(3, 1, 0, 0);
  int8_t out[10];
  ASSERT_EQ(3, B_Find_putloc(1, out));
  // Entry by entry: {3}, {1, 0}, {3, 1, 0}, then four unused bytes. A shorter path ends at its
  // first 0.
  const int8_t expected[10] = {3, 1, 0, 3, 1, 0, 0, 0, 0, 0};
  EXPECT_EQ(0, std::memcmp(expected, out, 10));
}

TEST(FindPutloc, NothingWhenASideIsAllOff) {
  // The empty second list puts 15 checkers in that side's tray; otherwise the 3 could move 20 to
  // 23.
  set_position({{20, 1}}, {}, true, {3, 1, 0, 0});
  int8_t out[10];
  EXPECT_EQ(0, B_Find_putloc(20, out));
}

// The opponent argument picks the direction: against g_cYou the mover is the first side.
TEST(IsHomeboardPut, DirectionFromTheOpponentsColour) {
  // The dice slots stay empty because the die is passed as an argument.
  set_position({{20, 1}, {22, 1}}, {{3, 1}, {5, 2}}, true, {0, 0, 0, 0});
  struct Case {
    int point, die;
    uint8_t opponent;
    int expected;
  };
  // The exact die is 25 - point for the first side and the point itself for the second. So 22
  // needs a 3, and a 5 fails while a checker stands behind it on 20.
  const Case cases[] = {
      {22, 3, kWhite, 1},  // exact off
      {22, 5, kWhite, 0},  // larger die, 22 is not the rearmost
      {20, 6, kWhite, 1},  // larger die from the rearmost
      {20, 2, kWhite, 1},  // onto own checkers
      {3, 6, kBlack, 0},   // second side, larger die, 3 is not its rearmost
      {5, 6, kBlack, 1},   // second side, larger die from its rearmost
      {0, 1, kWhite, 0},   // not a point
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, is_homeboard_put(c.point, static_cast<uint8_t>(c.die), c.opponent))
        << c.point << " by " << c.die;
  }
}

struct AllmoveCase {
  const char* name;
  std::vector<Stack> first, second;
  bool firstToMove;
  std::array<int8_t, 4> dice;
  std::vector<int> marked;  // empty: returns 0
};

// A checker on the bar keeps the side's other cells unmarked, even where they could move. In the
// row that is not home, 12 is blocked on both 13 and 14, while 10 can reach 11 or 12. In the home
// row with 6-2, 19 leaves by the exact 6 and 22 moves to 24, but 24 would need a larger die and is
// not rearmost.
const AllmoveCase kAllmoveCases[] = {
    {"bar entry blocked on both dice", {{kMeBar, 1}, {10, 1}}, {{4, 2}, {1, 2}}, true, {4, 1, 0, 0}, {}},
    {"bar entry open on one die", {{kMeBar, 1}, {10, 1}}, {{4, 2}}, true, {4, 1, 0, 0}, {kMeBar}},
    {"second side bar enters on 25 - die", {{18, 2}, {10, 1}}, {{kYouBar, 2}, {3, 1}}, false, {6, 6, 6, 6}, {kYouBar}},
    {"all off", {}, {{3, 1}}, true, {4, 1, 0, 0}, {}},
    {"not home: 24 stays, blocked points skipped", {{10, 1}, {12, 1}, {24, 1}}, {{13, 2}, {14, 2}}, true,
     {1, 2, 0, 0}, {10}},
    {"home: exact and rearmost", {{19, 1}, {22, 1}, {24, 2}}, {{3, 1}}, true, {6, 2, 0, 0}, {19, 22}},
    {"second side home", {{20, 1}}, {{1, 1}, {4, 2}}, false, {6, 1, 0, 0}, {1, 4}},
    {"no dice left", {{10, 1}}, {{3, 1}}, true, {0, 0, 0, 0}, {}},
};

class AllmoveRow : public ::testing::TestWithParam<AllmoveCase> {};
void PrintTo(const AllmoveCase& c, std::ostream* os) { *os << c.name; }

TEST_P(AllmoveRow, MarkedCells) {
  const AllmoveCase& c = GetParam();
  set_position(c.first, c.second, c.firstToMove, c.dice);
  // Filled with ones so that a query finding no move must be seen to clear it.
  std::memset(g_cMoveFirst, 1, sizeof g_cMoveFirst);
  int8_t out[kBoardCells];
  std::memset(out, 0x7F, sizeof out);
  const int found = B_Find_allmove(out);
  std::vector<int> marked;
  for (int i = 0; i < kBoardCells; ++i) {
    // The buffer is read only after a find, since otherwise it still holds the 0x7F filler.
    if (found && out[i]) marked.push_back(i);
    EXPECT_EQ(found ? out[i] : 0, g_cMoveFirst[i]) << "cell " << i;
  }
  EXPECT_EQ(c.marked, marked);
  EXPECT_EQ(!c.marked.empty(), found == 1);
  if (!found) {
    EXPECT_EQ(0x7F, out[0]) << "buffer written without a move";
  }
}

INSTANTIATE_TEST_SUITE_P(FindAllmove, AllmoveRow, ::testing::ValuesIn(kAllmoveCases), RowName());

TEST(FindAllmove, StartPosition) {
  B_Init_ready(kBlack, kWhite);
  B_Set_first(kBlack);
  B_Set_dice(3, 1, 0, 0);
  int8_t out[kBoardCells];
  ASSERT_EQ(1, B_Find_allmove(out));
  std::vector<int> marked;
  for (int i = 0; i < kBoardCells; ++i) {
    if (out[i]) marked.push_back(i);
  }
  // With 3-1 the checkers on 12 can use only the 3: the 1 would land on 13, which the opponent
  // holds with five.
  EXPECT_EQ((std::vector<int>{1, 12, 17, 19}), marked);
}

}  // namespace
