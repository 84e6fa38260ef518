// Property test: thousands of seeded random games of random complete turns, checking
// after every move that the position is sound and that every query and trial move
// leaves the state exactly as it found it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "position.h"
#include "rules/board_check.h"
#include "rules/random.h"
#include "rules/turns.h"

namespace {

// Rearmost cells recomputed here from the definition, not by the engine.
std::pair<int, int> rearmost(const int8_t* b) {
  int me = 26, you = 27;
  for (int p = 24; p >= 1; --p) {
    if (b[p] & g_cMe) me = p;
  }
  for (int p = 1; p <= 24; ++p) {
    if (b[p] & g_cYou) you = p;
  }
  if (b[kMeBar] > 0) me = 0;
  if (b[kYouBar] > 0) you = 25;
  return {me, you};
}

void expect_sound(const char* when) {
  ASSERT_EQ(nullptr, board_error(g_cBoard, g_cMe, g_cYou)) << when;
  ASSERT_EQ(15, checkers_of(g_cBoard, true, g_cMe)) << when;
  ASSERT_EQ(15, checkers_of(g_cBoard, false, g_cYou)) << when;
  const auto [me, you] = rearmost(g_cBoard);
  ASSERT_EQ(me, g_cMeLastLoc) << when;
  ASSERT_EQ(you, g_cYouLastLoc) << when;
}

// Undo refills the first empty slot of the die's value, so with doubles the slots may
// come back in another order; the dice left are what must match.
RulesState with_sorted_dice(RulesState s) {
  std::sort(s.dice.begin(), s.dice.end());
  return s;
}

int pick(int n) { return game_rand() % n; }

// Plays one random entry of one random movable cell; false when nothing can move.
bool play_random_entry() {
  int8_t mask[kBoardCells];
  const RulesState before = RulesState::now();
  if (!B_Find_allmove(mask)) {
    EXPECT_EQ(before, RulesState::now());
    return false;
  }
  EXPECT_EQ(before, RulesState::now()) << "B_Find_allmove changed the state";
  // Every cell is asked, marked or not: each query's trials must be taken back exactly.
  int8_t lists[kBoardCells][10];
  int counts[kBoardCells] = {};
  int cells[kBoardCells];
  int n = 0;
  for (int i = 0; i <= kYouBar; ++i) {
    counts[i] = B_Find_putloc(static_cast<int8_t>(i), lists[i]);
    EXPECT_EQ(before, RulesState::now()) << "B_Find_putloc(" << i << ") changed the state";
    if (mask[i]) cells[n++] = i;
  }
  const int source = cells[pick(n)];
  const int8_t* list = lists[source];
  const int entries = counts[source];
  if (entries == 0) return false;
  const int k = pick(entries);
  int cell = source;
  const bool first = g_cCurrent == g_cMe;
  for (int i = 0; i <= k && list[kPathEntryOffset[k] + i] != 0; ++i) {
    const int die = list[kPathEntryOffset[k] + i];
    const int destination = first ? cell + die : cell - die;
    const RulesState prior = RulesState::now();
    const int undoCount = B_Get_Move_undoCount();
    const int hit = B_Set_move(static_cast<int8_t>(cell), destination);
    expect_sound("after a move");
    // Take back and replay every recorded move.
    if (B_Get_Move_undoCount() > undoCount) {
      EXPECT_EQ(die, B_Set_move_undo());
      EXPECT_EQ(with_sorted_dice(prior), with_sorted_dice(RulesState::now())) << "undo did not restore the position";
      EXPECT_EQ(undoCount, B_Get_Move_undoCount());
      EXPECT_EQ(hit, B_Set_move(static_cast<int8_t>(cell), destination));
    }
    cell = destination;
  }
  return true;
}

TEST(RandomGames, EveryMoveKeepsThePositionSound) {
  auto turns = std::make_unique<TurnList>();
  constexpr int kGames = 3000;
  constexpr int kCheckedGames = 200;  // games whose every turn is also checked against list_turns
  int finished = 0;
  for (int game = 0; game < kGames; ++game) {
    game_seed(static_cast<uint32_t>(game));
    const bool swapped = game % 2 == 1;
    B_Init_ready(swapped ? kWhite : kBlack, swapped ? kBlack : kWhite);
    B_Set_first(pick(2) ? g_cMe : g_cYou);
    expect_sound("start");
    for (int turn = 0; turn < 600; ++turn) {
      int8_t dice[4];
      B_Get_dice(dice);
      if (game < kCheckedGames) list_turns(*turns);
      while (play_random_entry()) {
      }
      if (game < kCheckedGames) {
        bool listed = false;
        for (int i = 0; i < turns->count && !listed; ++i) {
          listed = std::memcmp(turns->turns[i].board, g_cBoard, kBoardCells) == 0;
        }
        ASSERT_TRUE(listed) << "game " << game << " turn " << turn << ": a played turn list_turns missed";
      }
      if (game_over()) {
        ++finished;
        break;
      }
      B_Turn_currentPlayer();
    }
    if (HasFatalFailure()) return;
  }
  // Random play almost always ends; a few games may stall with both sides shut out.
  EXPECT_GT(finished, kGames * 9 / 10);
}

}  // namespace
