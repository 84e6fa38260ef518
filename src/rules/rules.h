// The rules engine: one game per process, kept in process-wide globals that the
// match scene and the computer opponent share. Cell numbers, colour codes and
// dice slots are the game's own encoding (see board cells below).
#pragma once
#include <cstdint>

// Colour codes; a cell holds side S when (cell & S) != 0.
constexpr uint8_t kBlack = 0x20;
constexpr uint8_t kWhite = 0x40;

// Board cells.
constexpr int kMeBar = 0;     // first side's bar (plain count)
constexpr int kYouBar = 25;   // second side's bar (plain count)
constexpr int kMeTray = 26;   // first side's borne-off tray
constexpr int kYouTray = 27;  // second side's borne-off tray
constexpr int kBoardCells = 28;

extern int8_t g_cBoard[kBoardCells];
extern uint8_t g_cMe;
extern uint8_t g_cYou;
extern uint8_t g_cCurrent;
extern int8_t g_cMeLastLoc;
extern int8_t g_cYouLastLoc;
extern int8_t g_cDice[4];
extern int8_t g_cUndoDice[4];
extern int32_t g_nUndoCnt;
extern int8_t g_cUndoInfo[9];
extern int8_t g_cMoveFirst[kBoardCells];

// Game set-up and turn (board and dice).
void B_Init_ready(uint8_t me, uint8_t you);
void B_Set_first(uint8_t side);
uint8_t B_Get_currentPlayer();
void B_Turn_currentPlayer();
void B_Get_Board(int8_t out[kBoardCells]);
int B_Get_dice(int8_t out[4]);
void B_Get_dice_one(int8_t* out);
void B_Set_dice(int8_t a, int8_t b, int8_t c, int8_t d);
int B_Get_Move_undoCount();
// Copies a whole board into g_cBoard and recomputes both rearmost cells (tools, tests, set-ups).
void B_Set_Board(const int8_t in[kBoardCells]);
// Recomputes g_cMeLastLoc and g_cYouLastLoc from g_cBoard.
void update_last_locs();

// Legal-move finding.
// The dice-path list of B_Find_putloc is 10 bytes: entry k starts at kPathEntryOffset[k]
// and has room for k + 1 dice; unused bytes are 0.
constexpr int kPathEntryOffset[4] = {0, 1, 3, 6};
int B_Find_allmove(int8_t out[kBoardCells]);
int B_Find_putloc(int8_t source, int8_t out[10]);
int is_homeboard_put(int point, uint8_t die, uint8_t opponent);
int is_outerboard_put(int point, uint8_t opponent);

// Move execution and undo.
int set_move(int8_t source, uint8_t die);
void set_move_undo(int8_t source, uint8_t die, int hit);
int B_Set_move(int8_t source, int32_t destination);
int B_Set_move_undo();
