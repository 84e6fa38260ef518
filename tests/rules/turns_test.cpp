// Complete turns: the enumerator against an independent brute force over single-die
// moves (the permissive rules written again from scratch), on a table of positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "position.h"
#include "rules/random.h"
#include "rules/turns.h"

namespace {

using Board = std::array<int8_t, kBoardCells>;

// The rules once more, by the book of single moves, with no shared code.
class BruteForce {
 public:
  // `me` is the side that moves up the point numbers and `you` the side that moves down; `first`
  // only picks which of the two is the mover.
  BruteForce(bool first, uint8_t me, uint8_t you)
      : first_(first), mine_(first ? me : you), theirs_(first ? you : me) {}

  // Equal dice must stand next to each other in `dice`, because walk() recognises a repeated die
  // only by its left neighbour.
  std::set<Board> finals(const Board& start, std::vector<int> dice) {
    std::set<Board> out;
    walk(start, dice, out);
    return out;
  }

 private:
  // A point packs the owner's bits with the number of checkers in the low four bits. Bar and tray
  // cells hold a bare number, so they are read directly and not through this function.
  int count(const Board& b, int p, uint8_t side) const { return (b[p] & side) ? (b[p] & 0x0F) : 0; }
  int bar() const { return first_ ? kMeBar : kYouBar; }
  // Pips from the mover's start: 1 for its farthest point, 25 for its bar.
  int point_at(int distance) const { return first_ ? 25 - distance : distance; }

  // Distances 7 to 24 lie outside the mover's home: points 18 down to 1 for the first side, 7 up
  // to 24 for the second. The bar needs its own check because its cell has no owner bits.
  bool all_home(const Board& b) const {
    if (b[bar()] > 0) return false;
    for (int d = 7; d <= 24; ++d) {
      if (count(b, point_at(d), mine_)) return false;
    }
    return true;
  }

  // Starts one pip behind `p`. For the first side on point 22 the distance is 3, so the scan
  // begins at distance 4, which is point 21, and goes back to point 1.
  bool farther_checker(const Board& b, int p) const {
    for (int d = first_ ? 25 - p + 1 : p + 1; d <= 24; ++d) {
      if (count(b, point_at(d), mine_)) return true;
    }
    return false;
  }

  // Applies one move if legal; returns false when it is not.
  bool move(Board& b, int from, int die) const {
    // All legality checks come before the first write, so a refused move leaves `b` as it was.
    const int to = first_ ? from + die : from - die;
    if (to >= 1 && to <= 24) {
      if (count(b, to, theirs_) >= 2) return false;
    } else {
      if (!all_home(b)) return false;
      // A die larger than needed bears off only the rearmost checker. For the first side on point
      // 20, a 5 gives 25 and is exact; a 6 gives 26 and is legal only with nothing of its own on
      // point 19.
      const bool exact = to == 25 || to == 0;
      if (!exact && farther_checker(b, from)) return false;
    }
    if (from == bar()) {
      --b[from];
    } else {
      const int left = count(b, from, mine_) - 1;
      // An emptied point must become plain 0. Owner bits left behind would make equal positions
      // compare as different boards in the set.
      b[from] = left ? static_cast<int8_t>(mine_ | left) : 0;
    }
    if (to < 1 || to > 24) {
      ++b[first_ ? kMeTray : kYouTray];
    } else if (count(b, to, theirs_) == 1) {
      // A lone opposing checker is overwritten, not added to, and goes to its owner's bar.
      b[to] = static_cast<int8_t>(mine_ | 1);
      ++b[first_ ? kYouBar : kMeBar];
    } else {
      b[to] = static_cast<int8_t>(mine_ | (count(b, to, mine_) + 1));
    }
    return true;
  }

  // Tries each different remaining die from every source and recurses with that die removed. Any
  // line of play that gets stuck is recorded, even if another order would have used more dice;
  // that is the permissive rule. Orders that lead to the same board merge in the set.
  void walk(const Board& b, const std::vector<int>& dice, std::set<Board>& out) {
    bool any = false;
    for (size_t i = 0; i < dice.size(); ++i) {
      // With four 6s only the first is tried at each level, since the others would repeat the same
      // subtree.
      if (i > 0 && dice[i] == dice[i - 1]) continue;
      std::vector<int> rest = dice;
      rest.erase(rest.begin() + static_cast<long>(i));
      std::vector<int> sources;
      // While a checker is on the bar it is the only source, so no other checker can move before
      // it enters.
      if (b[bar()] > 0) {
        sources.push_back(bar());
      } else {
        for (int p = 1; p <= 24; ++p) {
          if (count(b, p, mine_)) sources.push_back(p);
        }
      }
      for (int from : sources) {
        Board next = b;
        if (!move(next, from, dice[i])) continue;
        any = true;
        walk(next, rest, out);
      }
    }
    // Reached both when the dice have run out and when none of the rest can be played. If nothing
    // can move at all, the starting board itself is the single result.
    if (!any) out.insert(b);
  }

  bool first_;
  uint8_t mine_, theirs_;
};

struct PerftCase {
  const char* name;
  std::vector<Stack> first, second;  // empty first and second: the starting position
  bool firstToMove;
  // Unused places are 0; a double fills all four.
  std::array<int8_t, 4> dice;
  // Number of distinct final boards. A position where nothing can move counts as 1.
  int turns;
};

// In the prime row, a 6 or 5 from point 2 lands on 8 or 7, both held by two. The 5 plays 19 to 24,
// but 19 plus 6 would bear off while point 2 is still occupied, so one turn remains.
const PerftCase kPerft[] = {
    {"start 3-1", {}, {}, true, {3, 1, 0, 0}, 16},
    {"start 6-5", {}, {}, true, {6, 5, 0, 0}, 7},
    {"start 1-1", {}, {}, true, {1, 1, 1, 1}, 42},
    {"start 6-6, second side", {}, {}, false, {6, 6, 6, 6}, 11},
    {"start 4-2, second side", {}, {}, false, {4, 2, 0, 0}, 18},
    {"two on the bar 5-3", {{kMeBar, 2}, {1, 2}, {12, 4}, {17, 3}, {19, 4}}, {{3, 2}, {6, 4}, {8, 3}, {13, 4}, {24, 2}},
     true, {5, 3, 0, 0}, 1},
    {"one on the bar 2-2", {{kMeBar, 1}, {1, 2}, {12, 4}, {17, 3}, {19, 5}}, {{4, 2}, {6, 4}, {8, 3}, {13, 4}, {24, 2}},
     true, {2, 2, 2, 2}, 33},
    {"bar entry blocked", {{kMeBar, 1}, {12, 14}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}, true,
     {4, 2, 0, 0}, 1},
    {"bearing off 6-4", {{19, 3}, {20, 2}, {22, 4}, {24, 6}}, {{2, 5}, {5, 5}}, true, {6, 4, 0, 0}, 2},
    {"bearing off 5-5", {{19, 3}, {20, 2}, {22, 4}, {24, 6}}, {{2, 5}, {5, 5}}, true, {5, 5, 5, 5}, 2},
    {"second side bearing off 1-1", {{20, 4}}, {{1, 3}, {2, 2}, {4, 4}, {6, 1}}, false, {1, 1, 1, 1}, 37},
    {"second side bearing off 6-3", {{20, 4}}, {{1, 2}, {2, 3}, {3, 2}, {5, 3}}, false, {6, 3, 0, 0}, 2},
    {"middle game 6-2", {{3, 1}, {7, 2}, {12, 3}, {16, 1}, {19, 4}, {20, 2}, {22, 2}},
     {{kYouBar, 1}, {5, 2}, {6, 3}, {8, 2}, {11, 1}, {13, 4}, {18, 1}}, true, {6, 2, 0, 0}, 22},
    {"middle game 3-3", {{3, 1}, {7, 2}, {12, 3}, {16, 1}, {19, 4}, {20, 2}, {22, 2}},
     {{5, 2}, {6, 3}, {8, 2}, {11, 1}, {13, 4}, {18, 2}, {24, 1}}, true, {3, 3, 3, 3}, 44},
    {"behind a prime 6-5: only the 5 plays", {{2, 2}, {19, 13}}, {{7, 2}, {8, 2}, {9, 2}, {10, 2}, {11, 2}, {12, 2}, {14, 3}}, true,
     {6, 5, 0, 0}, 1},
};

// Shared by all tests here, so what it holds is good only until the next call that is given it.
std::unique_ptr<TurnList> g_list = std::make_unique<TurnList>();

void set_perft_position(const PerftCase& c) {
  if (c.first.size() == 0 && c.second.size() == 0) {
    B_Init_ready(kBlack, kWhite);
    B_Set_first(c.firstToMove ? kBlack : kWhite);
    B_Set_dice(c.dice[0], c.dice[1], c.dice[2], c.dice[3]);
  } else {
    set_position(c.first, c.second, c.firstToMove, c.dice);
  }
}

std::set<Board> listed_boards() {
  std::set<Board> boards;
  for (int i = 0; i < g_list->count; ++i) {
    Board b;
    std::memcpy(b.data(), g_list->turns[i].board, kBoardCells);
    boards.insert(b);
  }
  return boards;
}

class PerftRow : public ::testing::TestWithParam<PerftCase> {};
// GoogleTest finds this overload by name and prints the row's name instead of its raw bytes.
void PrintTo(const PerftCase& c, std::ostream* os) { *os << c.name; }

TEST_P(PerftRow, DistinctFinalBoardsMatchBruteForce) {
  const PerftCase& c = GetParam();
  set_perft_position(c);
  Board start;
  std::memcpy(start.data(), g_cBoard, kBoardCells);
  std::vector<int> dice;
  for (int8_t d : c.dice) {
    if (d) dice.push_back(d);
  }
  // Puts equal dice side by side, as walk() requires.
  std::sort(dice.begin(), dice.end());
  const std::set<Board> expected = BruteForce(c.firstToMove, kBlack, kWhite).finals(start, dice);

  // Taken before the call to show that listing turns leaves the rules' globals as it found them.
  const RulesState before = RulesState::now();
  list_turns(*g_list);
  EXPECT_EQ(before, RulesState::now()) << c.name << ": globals changed";
  EXPECT_FALSE(g_list->overflow);
  const std::set<Board> found = listed_boards();
  // The set drops duplicates, so a smaller set than the count means a board was listed more than
  // once.
  EXPECT_EQ(static_cast<size_t>(g_list->count), found.size()) << c.name << ": a board listed twice";
  EXPECT_EQ(expected, found) << c.name;
  EXPECT_EQ(c.turns, g_list->count) << c.name;
}

// Each turn's steps, replayed through B_Set_move, reach its board.
TEST_P(PerftRow, StepsReplayToTheirBoard) {
  const PerftCase& c = GetParam();
  set_perft_position(c);
  list_turns(*g_list);
  const RulesState start = RulesState::now();
  const bool first = c.firstToMove;
  for (int i = 0; i < g_list->count; ++i) {
    const Turn& t = g_list->turns[i];
    for (int s = 0; s < t.stepCount; ++s) {
      EXPECT_EQ(t.steps[s].hit, B_Set_move(t.steps[s].source, step_destination(t.steps[s], first))) << c.name;
    }
    EXPECT_EQ(0, std::memcmp(t.board, g_cBoard, kBoardCells)) << c.name << " turn " << i;
    int8_t mask[kBoardCells];
    // No legal move may be left after the last step, otherwise the listed turn stopped too early.
    EXPECT_EQ(0, B_Find_allmove(mask)) << c.name << ": turn " << i << " is not complete";
    // B_Set_move plays on the globals, so board, dice and undo count go back to the start before
    // the next turn is replayed.
    B_Set_Board(start.board.data());
    std::memcpy(g_cDice, start.dice.data(), 4);
    g_nUndoCnt = 0;
  }
}

INSTANTIATE_TEST_SUITE_P(Turns, PerftRow, ::testing::ValuesIn(kPerft), RowName());

// Every roll from the current position: the enumerator's boards against the brute force.
void expect_every_roll_matches_brute_force(int game, int turn) {
  Board start;
  std::memcpy(start.data(), g_cBoard, kBoardCells);
  const bool first = g_cCurrent == g_cMe;
  for (int a = 1; a <= 6; ++a) {
    // Starting at `a` gives each of the 21 different rolls once.
    for (int b = a; b <= 6; ++b) {
      const int8_t more = static_cast<int8_t>(a == b ? a : 0);
      B_Set_dice(static_cast<int8_t>(b), static_cast<int8_t>(a), more, more);
      const std::vector<int> dice = a == b ? std::vector<int>{a, a, a, a} : std::vector<int>{a, b};
      list_turns(*g_list);
      // A fatal assertion leaves only this helper, so the caller has to test HasFatalFailure()
      // itself.
      ASSERT_EQ(BruteForce(first, kBlack, kWhite).finals(start, dice), listed_boards())
          << "game " << game << " turn " << turn << " dice " << b << "-" << a;
    }
  }
}

// The table cannot reach every corner: positions of seeded random games (both sides
// to move, bar, bearing off), every roll of each against the brute force.
TEST(Turns, MatchBruteForceOverRandomGames) {
  int positions = 0;
  for (int game = 0; game < 20; ++game) {
    game_seed(static_cast<uint32_t>(game));
    B_Init_ready(kBlack, kWhite);
    B_Set_first(game % 2 ? kWhite : kBlack);
    for (int turn = 0; turn < 300 && !game_over(); ++turn) {
      if (turn % 10 == 0) {
        expect_every_roll_matches_brute_force(game, turn);
        if (HasFatalFailure()) return;
        ++positions;
      }
      play_random_turn(*g_list);
    }
  }
  // Keeps the test from passing on too little: turn 0 of each game gives 20 positions, and the
  // rest must come from games that last longer.
  EXPECT_GT(positions, 50);
}

TEST(Turns, NothingToMoveIsOneEmptyTurn) {
  set_position({{kMeBar, 1}, {12, 14}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}, true, {4, 2, 0, 0});
  // The list has one turn with no steps, not zero turns, when the bar checker finds both entry
  // points, 4 and 2, held by two.
  ASSERT_EQ(1, list_turns(*g_list));
  EXPECT_EQ(0, g_list->turns[0].stepCount);
  EXPECT_EQ(0, std::memcmp(g_list->turns[0].board, g_cBoard, kBoardCells));
}

}  // namespace
