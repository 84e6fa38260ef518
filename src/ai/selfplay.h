// Whole games of the computer against itself with the rules engine's real dice.
#pragma once
#include <cstdint>
#include <functional>

constexpr int kSelfPlayTurnLimit = 5000;  // a game still running then is called off

// Plays one game from the starting position: the first side at `levelFirst`,
// the second at `levelSecond` (ex_cLevel values). `afterMove`, when given, runs
// after every applied move. Returns 0 when the first side bore off all its
// checkers, 1 for the second side, -1 when the turn limit was reached.
int play_selfplay_game(uint8_t levelFirst, uint8_t levelSecond,
                       const std::function<void()>& afterMove = {});
