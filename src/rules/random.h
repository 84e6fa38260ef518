// The game's one pseudo-random generator: dice, the computer's tie-breaks and
// the promotion pick all draw from it. Seeded once from the operating system's
// entropy at first use; tests and tools can set a seed for reproducible games.
#pragma once
#include <cstdint>

void game_seed(uint32_t seed);
// A non-negative number in [0, 2^31), like rand().
int game_rand();
// A fair die, 1-6.
int game_die();
