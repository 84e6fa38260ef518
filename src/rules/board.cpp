// Process-wide game state, game set-up and the turn hand-over.
#include <cstring>

#include "rules/rules.h"

int8_t g_cBoard[kBoardCells];
uint8_t g_cMe;
uint8_t g_cYou;
uint8_t g_cCurrent;
int8_t g_cMeLastLoc;
int8_t g_cYouLastLoc;
int8_t g_cDice[4];
int8_t g_cUndoDice[4];
int32_t g_nUndoCnt;
int8_t g_cUndoInfo[9];
int8_t g_cMoveFirst[kBoardCells];

void B_Init_ready(uint8_t me, uint8_t you) {
  g_cMe = me;
  g_cYou = you;
  g_nUndoCnt = 0;
  // Neither side is to move until B_Set_first.
  g_cCurrent = 0;
  std::memset(g_cMoveFirst, 0, sizeof g_cMoveFirst);
  std::memset(g_cDice, 0, sizeof g_cDice);
  std::memset(g_cUndoDice, 0, sizeof g_cUndoDice);
  std::memset(g_cUndoInfo, 0, sizeof g_cUndoInfo);

  std::memset(g_cBoard, 0, sizeof g_cBoard);
  // A point packs colour and count in one byte: with me = 0x20, five checkers are 0x25. Each side
  // gets 2 + 5 + 3 + 5 = 15.
  g_cBoard[1] = static_cast<int8_t>(me + 2);
  g_cBoard[12] = static_cast<int8_t>(me + 5);
  g_cBoard[17] = static_cast<int8_t>(me + 3);
  g_cBoard[19] = static_cast<int8_t>(me + 5);
  g_cBoard[24] = static_cast<int8_t>(you + 2);
  g_cBoard[13] = static_cast<int8_t>(you + 5);
  g_cBoard[8] = static_cast<int8_t>(you + 3);
  g_cBoard[6] = static_cast<int8_t>(you + 5);
  g_cMeLastLoc = 1;
  g_cYouLastLoc = 24;
}

void B_Set_first(uint8_t side) { g_cCurrent = side; }

uint8_t B_Get_currentPlayer() { return g_cCurrent; }

void B_Turn_currentPlayer() {
  g_cCurrent = g_cCurrent == kBlack ? kWhite : kBlack;
  // Moves of the finished turn can no longer be taken back.
  g_nUndoCnt = 0;
}

void B_Get_Board(int8_t out[kBoardCells]) { std::memcpy(out, g_cBoard, kBoardCells); }

int B_Get_Move_undoCount() { return g_nUndoCnt; }

void B_Set_Board(const int8_t in[kBoardCells]) {
  std::memcpy(g_cBoard, in, kBoardCells);
  update_last_locs();
}

void update_last_locs() {
  // Stays 26 when no checker is found on the bar or a point, which Mover::all_off reads as all
  // borne off; 27 does the same for the other side.
  int8_t me = 26;
  // The bar lies behind every point, so a checker there is the rearmost whatever the points hold.
  if (g_cBoard[kMeBar] > 0) {
    me = kMeBar;
  } else {
    for (int p = 1; p <= 24; ++p) {
      if (g_cBoard[p] & g_cMe) {
        me = static_cast<int8_t>(p);
        break;
      }
    }
  }
  int8_t you = 27;
  if (g_cBoard[kYouBar] > 0) {
    you = kYouBar;
  } else {
    // The second side moves downwards, so its rearmost checker is on the highest point.
    for (int p = 24; p >= 1; --p) {
      if (g_cBoard[p] & g_cYou) {
        you = static_cast<int8_t>(p);
        break;
      }
    }
  }
  g_cMeLastLoc = me;
  g_cYouLastLoc = you;
}
