/*
 * Checks a board cell by cell, then by totals, and stops at the first problem. Bars and trays hold
 * plain counts; a point holds a colour code in its high four bits and a count in the low four, or
 * 0 when empty. Reasons with numbers are built in one static buffer, so a new failure overwrites
 * the previous text.
 */
#include "rules/board_check.h"

#include <cstdio>
#include <initializer_list>

namespace {

char g_reason[96];

const char* fail(const char* what, int cell, int value) {
  std::snprintf(g_reason, sizeof g_reason, "cell %d (%d): %s", cell, value, what);
  return g_reason;
}

const char* count(int checkers, const char* side) {
  std::snprintf(g_reason, sizeof g_reason, "the %s side has %d checkers, not 15", side, checkers);
  return g_reason;
}

}  // namespace

int checkers_of(const int8_t board[kBoardCells], bool firstSide, uint8_t code) {
  int total = board[firstSide ? kMeBar : kYouBar] + board[firstSide ? kMeTray : kYouTray];
  for (int p = 1; p <= 24; ++p) {
    // 0x23 adds 3 for code 0x20 and nothing for 0x40.
    if (board[p] & code) total += board[p] & 0x0F;
  }
  return total;
}

const char* board_error(const int8_t board[kBoardCells], uint8_t me, uint8_t you) {
  for (int cell : {kMeBar, kYouBar, kMeTray, kYouTray}) {
    if (board[cell] < 0 || board[cell] > 15) return fail("a bar or tray holds 0-15 checkers", cell, board[cell]);
  }
  for (int p = 1; p <= 24; ++p) {
    const int v = static_cast<uint8_t>(board[p]);
    if (v == 0) continue;
    const int colour = v & ~0x0F;
    // With codes 0x20 and 0x40 a mixed point shows 0x60; testing it first gives it its own reason.
    if (colour == (me | you)) return fail("mixed point (both sides)", p, v);
    if (colour != me && colour != you) return fail("not a side's colour code plus a count", p, v);
    if ((v & 0x0F) == 0) return fail("colour code without checkers", p, v);
  }
  const int first = checkers_of(board, true, me), second = checkers_of(board, false, you);
  if (first != 15) return count(first, "first");
  if (second != 15) return count(second, "second");
  if (board[kMeTray] == 15 && board[kYouTray] == 15) return "both sides have borne off every checker";
  return nullptr;
}
