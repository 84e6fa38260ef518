/*
 * Converts between a 28-cell board and a 14-character ID through an 80-bit key. Both directions
 * visit the players in the same order, the one not on roll first, and share one mapping from point
 * index to cell, so a decode needs the same firstOnRoll as the encode. Decoding checks the text,
 * then the counts, and stops at the first error.
 */
#include "backgammon-cli/position_id.h"

#include <cstring>

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kKeyBytes = 10;
constexpr int kIdLength = 14;

// Cell of a player's point index (0-23 = its points 1-24, 24 = its bar).
int cell_of(bool firstSide, int index) {
  // The sides count in opposite directions: index 5 is cell 19 for the first side and cell 6 for
  // the second.
  if (index == 24) return firstSide ? kMeBar : kYouBar;
  return firstSide ? 24 - index : index + 1;
}

int count_at(const int8_t board[kBoardCells], bool firstSide, uint8_t code, int index) {
  const int cell = cell_of(firstSide, index);
  // A bar cell holds a bare count, while a point holds a colour code with the count in its low
  // four bits.
  if (index == 24) return board[cell];
  return (board[cell] & code) ? (board[cell] & 0x0F) : 0;
}

int base64_value(char c) {
  const char* at = std::strchr(kBase64, c);
  // strchr also matches the terminating null, so '\0' must be excluded or it would yield 64.
  return c != '\0' && at ? static_cast<int>(at - kBase64) : -1;
}

}  // namespace

std::string position_id_encode(const int8_t board[kBoardCells], uint8_t me, uint8_t you, bool firstOnRoll) {
  // Two spare zero bytes let the last group, starting at byte 9, read a full three bytes.
  uint8_t key[kKeyBytes + 2] = {};
  int bit = 0;
  for (bool firstSide : {!firstOnRoll, firstOnRoll}) {
    const uint8_t code = firstSide ? me : you;
    for (int index = 0; index < 25; ++index) {
      for (int n = count_at(board, firstSide, code, index); n > 0 && bit < 80; --n, ++bit) {
        key[bit / 8] |= static_cast<uint8_t>(1u << (bit % 8));
      }
      ++bit;  // the separating 0-bit
    }
  }
  std::string id;
  for (int i = 0; i < kKeyBytes; i += 3) {
    const uint32_t group = (key[i] << 16) | (key[i + 1] << 8) | key[i + 2];
    for (int shift = 18; shift >= 0; shift -= 6) id += kBase64[(group >> shift) & 0x3F];
  }
  // Four groups give 16 characters; the last two hold only padding.
  id.resize(kIdLength);
  return id;
}

std::string position_id_decode(const std::string& id, uint8_t me, uint8_t you, bool firstOnRoll,
                               int8_t board[kBoardCells]) {
  if (id.size() != kIdLength) return "a Position ID has 14 characters";
  uint8_t key[kKeyBytes + 1] = {};
  int bits = 0;
  for (char c : id) {
    const int v = base64_value(c);
    if (v < 0) return std::string("'") + c + "' is not a base64 character";
    for (int b = 5; b >= 0; --b, ++bits) {
      // A leading 'B' has value 1, so its set bit is number 5 and lands in key[0] as 1 << 2.
      if (v & (1 << b)) key[bits / 8] |= static_cast<uint8_t>(1u << (7 - bits % 8));
    }
  }
  // Base64 writes each byte's high bit first; the key's bit order is low bit first.
  auto key_bit = [&](int i) { return (key[i / 8] >> (i % 8)) & 1; };
  if (key[kKeyBytes] != 0) return "bits beyond the 80-bit key are set";

  // From here on an error can leave the board partly filled, so use it only after an empty result.
  std::memset(board, 0, kBoardCells);
  int bit = 0;
  for (bool firstSide : {!firstOnRoll, firstOnRoll}) {
    const uint8_t code = firstSide ? me : you;
    int total = 0;
    for (int index = 0; index < 25; ++index) {
      int n = 0;
      while (bit < 80 && key_bit(bit)) {
        ++n;
        ++bit;
      }
      if (bit >= 80) return "the key ends before both players' points";
      ++bit;
      total += n;
      // This limit also keeps each count within the low four bits and the tray from going
      // negative.
      if (total > 15) return "more than 15 checkers for one player";
      if (n == 0) continue;
      const int cell = cell_of(firstSide, index);
      if (index == 24) {
        board[cell] = static_cast<int8_t>(n);
      } else if (board[cell] != 0) {
        return "both players have checkers on cell " + std::to_string(cell);
      } else {
        board[cell] = static_cast<int8_t>(code | n);
      }
    }
    board[firstSide ? kMeTray : kYouTray] = static_cast<int8_t>(15 - total);
  }
  for (; bit < 80; ++bit) {
    if (key_bit(bit)) return "more checkers than the key can hold";
  }
  return "";
}
