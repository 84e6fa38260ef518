// The computer opponent: chooses every move of one turn for the second side
// (g_cYou) from the dice in the slots, working directly on the rules globals
// and leaving them as it found them.
#pragma once
#include <cstdint>

// The chosen move list: up to four (source cell, die) pairs in playing order,
// zero after the last pair. A source is 1-25 (25 = the second side's bar).
extern int8_t g_cAiMove[8];
extern int32_t g_nAiMoveCnt;  // set by B_Find_AI_Move
extern uint8_t g_nLvl;        // level of the running computation

// Levels as ex_cLevel stores them: 0 random, 1-3 exhaustive search with a
// richer evaluation at each level. Fills g_cAiMove. Board, dice slots,
// rearmost cells and the undo record are unchanged on return.
int B_Play_ai(uint8_t level);
// Copies g_cAiMove to out, stores the number of moves in g_nAiMoveCnt and returns it.
int B_Find_AI_Move(int8_t out[8]);

// The pieces of the search, exposed for the tools and the tests.
void ai_play_lv1();                     // level 0: random moves
int re_Search(int8_t list[8], int pos); // best value reachable, list filled from pos
int evalute();                          // current position, second side's view, level g_nLvl
