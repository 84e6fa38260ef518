// The game's one pseudo-random generator: the computer's tie-breaks, the
// promotion pick and each game's dice seed draw from it. Seeded once from the
// operating system's entropy at first use; tests and tools can set a seed for
// reproducible games.
//
// The dice have a stream of their own, seeded per game, so that a game's rolls
// follow from its seed alone whatever the computer draws in between, and can be
// saved and carried on.
#pragma once
#include <cstdint>
#include <string>

// Seeds the generator and the dice stream alike.
void game_seed(uint32_t seed);
// A non-negative number in [0, 2^31), like rand().
int game_rand();
// A fair die, 1-6, from the generator.
int game_die();

void dice_seed(uint32_t seed);
// A fair die, 1-6, from the dice stream (every roll of B_Get_dice and B_Get_dice_one).
int dice_die();
// The dice stream's whole state as one line of text, and back; a text that is not
// such a state is refused (false) and leaves the stream as it was.
std::string dice_state();
bool dice_set_state(const std::string& text);
