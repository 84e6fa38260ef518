#include "record/match_file.h"

#include <cstdio>

#include "record/notation.h"

namespace bg::record {

namespace {

constexpr int kMoveColumn = 28;  // width of the left play, as importers split the line

std::string playText(const TurnRecord& turn) {
  std::string text = std::to_string(turn.dice[0]) + std::to_string(turn.dice[1]) + ":";
  if (!turn.steps.empty())
    text += " " + play_notation(turn.steps.data(), static_cast<int>(turn.steps.size()), turn.firstSide);
  return text;
}

std::string padded(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

std::string matchFileName(const std::string& name) {
  std::string out;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || c == ':') continue;
    out += c == ' ' ? '_' : c;
  }
  return out.empty() ? "Player" : out;
}

std::string matchFileText(const GameRecord& game) {
  std::string out = " 1 point match\n\n Game 1\n";
  out += padded(" " + matchFileName(game.firstName) + " : 0", 33) + matchFileName(game.secondName) + " : 0\n";

  // Line n holds the first side's n-th turn on the left and the second side's on the right;
  // when the second side opens, the first line's left column stays empty.
  std::string left, right;
  int line = 0;
  bool open = false;
  auto flush = [&] {
    char number[16];
    std::snprintf(number, sizeof number, "%3d) ", ++line);
    out += number + (right.empty() ? left : padded(left, kMoveColumn) + right) + "\n";
    left.clear();
    right.clear();
    open = false;
  };
  for (const TurnRecord& turn : game.turns) {
    if (turn.firstSide) {
      if (open) flush();
      left = playText(turn);
      open = true;
    } else {
      right = playText(turn);
      flush();
    }
  }
  if (open) flush();
  if (game.winner == 1) out += "      Wins 1 point and the match\n";
  if (game.winner == 2) out += std::string(kMoveColumn + 6, ' ') + "Wins 1 point and the match\n";
  return out;
}

}  // namespace bg::record
