// Rolling and setting the dice slots of a turn.
#include <cstring>

#include "rules/random.h"
#include "rules/rules.h"

// A double fills all four slots: 3-3 gives 3,3,3,3 and returns 4, while 5-2 gives 5,2,0,0 and
// returns 2.
int B_Get_dice(int8_t out[4]) {
  const int8_t a = static_cast<int8_t>(dice_die());
  const int8_t b = static_cast<int8_t>(dice_die());
  const bool doubles = a == b;
  g_cDice[0] = a;
  g_cDice[1] = b;
  g_cDice[2] = doubles ? a : 0;
  g_cDice[3] = doubles ? a : 0;
  std::memcpy(g_cUndoDice, g_cDice, sizeof g_cDice);
  std::memcpy(out, g_cDice, sizeof g_cDice);
  return doubles ? 4 : 2;
}

void B_Get_dice_one(int8_t* out) { *out = static_cast<int8_t>(dice_die()); }

// The caller fills c and d itself for a double. B_Set_move_undo uses the copy to find which
// emptied slot held a die.
void B_Set_dice(int8_t a, int8_t b, int8_t c, int8_t d) {
  g_cDice[0] = a;
  g_cDice[1] = b;
  g_cDice[2] = c;
  g_cDice[3] = d;
  std::memcpy(g_cUndoDice, g_cDice, sizeof g_cDice);
}
