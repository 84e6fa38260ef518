// GNU Backgammon Position IDs: 14 base64 characters over an 80-bit key. The key
// lists the checkers of the player NOT on roll first, then those of the player on
// roll; for each, points 1-24 from that player's own side, then its bar, each as
// that many 1-bits and a 0-bit. Checkers not on the board are borne off.
#pragma once
#include <cstdint>
#include <string>

#include "rules/rules.h"

// The ID of `board` (the game's 28 cells, sides coded `me` and `you`) with the
// first side on roll when firstOnRoll, else the second side.
std::string position_id_encode(const int8_t board[kBoardCells], uint8_t me, uint8_t you, bool firstOnRoll);

// Decodes `id` into the game's cells (trays hold the checkers missing from the
// board). Returns an empty string on success, else the reason it is invalid.
std::string position_id_decode(const std::string& id, uint8_t me, uint8_t you, bool firstOnRoll,
                               int8_t board[kBoardCells]);
