// Validation of a board given from outside (tools, tests): the game's own
// encoding, one side per point, 15 checkers a side over the points, bar and
// tray, and a game not over for both.
#pragma once
#include <cstdint>

#include "rules/rules.h"

// nullptr when the board is valid for sides `me` and `you`, else a short reason
// naming the first bad cell (valid until the next call).
const char* board_error(const int8_t board[kBoardCells], uint8_t me, uint8_t you);

// Checkers of one side on the board, its bar and its tray.
int checkers_of(const int8_t board[kBoardCells], bool firstSide, uint8_t code);
