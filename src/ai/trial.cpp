#include "ai/trial.h"

void trial_move(int8_t source, uint8_t die) {
  for (int8_t& slot : g_cDice) {
    if (slot == static_cast<int8_t>(die)) {
      slot = 0;
      break;
    }
  }
  set_move(source, die);
}

namespace {
// Entry k of a dice-path list starts at this byte and holds up to k + 1 dice.
constexpr int kEntryStart[4] = {0, 1, 3, 6};
}  // namespace

int play_entry(int8_t list[8], int pos, int8_t source, const int8_t paths[10], int entry) {
  const int8_t* dice = paths + kEntryStart[entry];
  int played = 0;
  // The second side moves downward: each further die leaves where the last one landed.
  while (played <= entry && dice[played] != 0 && pos + 1 < 8) {
    const int8_t die = dice[played];
    list[pos] = source;
    list[pos + 1] = die;
    trial_move(source, static_cast<uint8_t>(die));
    source = static_cast<int8_t>(source - die);
    pos += 2;
    ++played;
  }
  return played;
}
