#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "rules/random.h"
#include "rules/rules.h"

namespace {

TEST(Dice, RollsFillSlotsAndReturnTheirCount) {
  game_seed(7);
  B_Init_ready(kBlack, kWhite);
  // Seven entries let a face be its own index, with entry 0 unused.
  std::array<int, 7> faces{};
  int doubles = 0;
  for (int i = 0; i < 6000; ++i) {
    // 9 is neither a face nor an empty slot, so a slot left unwritten fails the checks.
    int8_t out[4] = {9, 9, 9, 9};
    const int n = B_Get_dice(out);
    ASSERT_GE(out[0], 1);
    ASSERT_LE(out[0], 6);
    ASSERT_GE(out[1], 1);
    ASSERT_LE(out[1], 6);
    ++faces[out[0]];
    ++faces[out[1]];
    const bool isDouble = out[0] == out[1];
    doubles += isDouble;
    // A roll of 3 and 3 gives 3, 3, 3, 3 and returns 4. A roll of 3 and 5 gives 3, 5, 0, 0 and
    // returns 2.
    ASSERT_EQ(isDouble ? 4 : 2, n);
    ASSERT_EQ(isDouble ? out[0] : 0, out[2]);
    ASSERT_EQ(isDouble ? out[0] : 0, out[3]);
    ASSERT_EQ(0, std::memcmp(out, g_cDice, 4));
    ASSERT_EQ(0, std::memcmp(out, g_cUndoDice, 4));
  }
  // 12000 faces: each near 2000, doubles near 1000; bounds far outside chance.
  for (int f = 1; f <= 6; ++f) EXPECT_NEAR(2000, faces[f], 250) << "face " << f;
  EXPECT_NEAR(1000, doubles, 200);
}

// Rolls in quick succession must not repeat (the clock is no seed), and a set seed replays.
TEST(Dice, OneGeneratorSeededOnce) {
  auto roll_many = [] {
    std::vector<int> rolls;
    for (int i = 0; i < 50; ++i) {
      int8_t die;
      B_Get_dice_one(&die);
      rolls.push_back(die);
    }
    return rolls;
  };
  game_seed(123);
  const std::vector<int> a = roll_many();
  game_seed(123);
  EXPECT_EQ(a, roll_many());
  // A generator stuck on one face would pass the replay check, so the rolls must also differ among
  // themselves.
  EXPECT_NE(std::vector<int>(50, a[0]), a);
}

// A game's dice follow from its seed alone: the computer's draws from the generator in
// between change nothing, and a saved state carries on with the very next rolls.
TEST(Dice, StreamOfItsOwnSavedAndCarriedOn) {
  auto rolls = [](int n, bool drawBetween) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
      if (drawBetween) game_rand();
      int8_t d[4];
      B_Get_dice(d);
      out.push_back(d[0] * 10 + d[1]);
    }
    return out;
  };
  dice_seed(99);
  const std::vector<int> plain = rolls(40, false);
  dice_seed(99);
  EXPECT_EQ(plain, rolls(40, true));

  dice_seed(99);
  rolls(15, false);
  const std::string state = dice_state();
  const std::vector<int> next = rolls(25, false);
  rolls(7, false);
  ASSERT_TRUE(dice_set_state(state));
  EXPECT_EQ(next, rolls(25, false));
  EXPECT_EQ(std::vector<int>(plain.begin() + 15, plain.end()), next);
}

TEST(Dice, ForeignStreamStateRefusedAndStreamKept) {
  dice_seed(5);
  const std::string state = dice_state();
  for (const std::string& bad : {std::string(), std::string("1 2 3"), state + " 7", state.substr(0, state.size() / 2),
                                std::string("x") + state}) {
    EXPECT_FALSE(dice_set_state(bad)) << bad.substr(0, 20);
    EXPECT_EQ(state, dice_state());
  }
}

TEST(Dice, OpeningDieLeavesSlotsAlone) {
  B_Set_dice(3, 5, 0, 0);
  int8_t die = 0;
  B_Get_dice_one(&die);
  EXPECT_GE(die, 1);
  EXPECT_LE(die, 6);
  const int8_t expected[4] = {3, 5, 0, 0};
  EXPECT_EQ(0, std::memcmp(expected, g_cDice, 4));
  EXPECT_EQ(0, std::memcmp(expected, g_cUndoDice, 4));
}

}  // namespace
