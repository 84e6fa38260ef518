// The board seen from the other side: the computer always plays the second
// side, so a first-side turn (self-play, tools) is computed on the mirror image.
#pragma once
#include <cstdint>

#include "rules/rules.h"

// 0 <-> 25 (bars), 26 <-> 27 (trays), point p <-> 25 - p.
int mirror_cell(int cell);
// Points move to their mirror cell and change hands (me <-> you); counts stay.
void mirror_board(const int8_t in[kBoardCells], int8_t out[kBoardCells], uint8_t me, uint8_t you);
// Mirrors the rules globals in place: board, rearmost cells, and the side to
// move switches. Doing it twice gives back the exact state.
void mirror_rules_state();
// The computer's choice for the first side (g_cCurrent == g_cMe) at `level`:
// moves in first-side cells (a source may be 0, its bar), returns the count.
// The rules state is unchanged; g_cAiMove is left in mirrored cells.
int play_ai_for_first_side(uint8_t level, int8_t moves[8]);
