// Position IDs typed by a user: decoding never crashes, and an accepted ID is
// a real position that encodes back to the same ID.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "backgammon-cli/position_id.h"
#include "rules/rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool firstOnRoll = data[0] & 1;
  const std::string id(reinterpret_cast<const char*>(data + 1), size - 1);
  int8_t board[kBoardCells];
  if (!position_id_decode(id, kBlack, kWhite, firstOnRoll, board).empty()) return 0;
  int black = 0, white = 0;
  for (int cell = 1; cell <= 24; ++cell) {
    const int count = board[cell] & 0x0F;
    if (board[cell] & kBlack) black += count;
    if (board[cell] & kWhite) white += count;
    if ((board[cell] & kBlack) && (board[cell] & kWhite)) abort();
  }
  black += board[kMeBar] + board[kMeTray];
  white += board[kYouBar] + board[kYouTray];
  if (black != 15 || white != 15) abort();
  if (position_id_encode(board, kBlack, kWhite, firstOnRoll) != id) abort();
  return 0;
}
