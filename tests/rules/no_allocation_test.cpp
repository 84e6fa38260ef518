// The move queries run thousands of times per computer turn: they must not allocate.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "position.h"
#include "rules/turns.h"

namespace {

// One plain roll and one double are run, so paths of up to four steps are counted too. The counter
// starts after the position is set up and stops before a failure message is built, which keeps the
// test's own allocations out of the count.
TEST(NoAllocation, QueriesMovesAndTurnEnumeration) {
  static TurnList turns;
  for (std::array<int8_t, 4> dice : {std::array<int8_t, 4>{6, 5, 0, 0}, {2, 2, 2, 2}}) {
    B_Init_ready(kBlack, kWhite);
    B_Set_first(kBlack);
    B_Set_dice(dice[0], dice[1], dice[2], dice[3]);
    start_counting_allocations();
    int8_t mask[kBoardCells];
    int8_t entries[10];
    B_Find_allmove(mask);
    for (int cell = 0; cell <= 25; ++cell) {
      if (mask[cell]) B_Find_putloc(static_cast<int8_t>(cell), entries);
    }
    B_Set_move(1, 1 + dice[0]);
    B_Set_move_undo();
    list_turns(turns);
    EXPECT_EQ(0, stop_counting_allocations()) << "dice " << int(dice[0]) << "-" << int(dice[1]);
  }
}

}  // namespace
