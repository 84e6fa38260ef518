// Trial moves of the search: played like B_Set_move plays them (first dice slot
// of that value cleared, set_move), undone by restoring a saved copy.
#pragma once
#include <cstdint>

#include "rules/rules.h"
#include "rules/snapshot.h"

void trial_move(int8_t source, uint8_t die);

// Plays entry `entry` of a B_Find_putloc list from `source`, die by die, and
// writes its (source, die) pairs into list from byte pos. Returns the number
// of dice played.
int play_entry(int8_t list[8], int pos, int8_t source, const int8_t paths[10], int entry);
