/*
 * Writes the steps of a turn as play text such as "13/9(2)" and orders such texts for a listing.
 * play_notation converts each step to the mover's own point numbers, links the steps of one
 * checker into a chain, sorts the chains and merges equal ones into a count. play_before reads the
 * finished texts back into numbers, so a change to the written format has to be matched in
 * play_numbers.
 */
#include "backgammon-cli/notation.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// Bar and off lie just outside points 1 to 24, so plain number comparison puts the bar before
// every point and off after them.
constexpr int kBarPoint = 25;
constexpr int kOffPoint = 0;

// Mover's point of a cell: first side's cell c is its point 25 - c; its bar is 25.
int mover_point(int cell, bool firstSide) {
  // The two sides count in opposite directions: cell 12 is point 13 for the first side and point
  // 12 for the second. Cells at or beyond either end become bar or off, depending on the side.
  if (firstSide) return cell <= 0 ? kBarPoint : (cell >= 25 ? kOffPoint : 25 - cell);
  return cell >= 25 ? kBarPoint : (cell <= 0 ? kOffPoint : cell);
}

struct Hop {
  int point;
  bool hit;
};

// One checker's way: its start, then every landing point.
using Chain = std::vector<Hop>;

std::string point_text(int point) {
  if (point == kBarPoint) return "bar";
  if (point == kOffPoint) return "off";
  return std::to_string(point);
}

std::string chain_text(const Chain& chain) {
  std::string text = point_text(chain.front().point);
  for (size_t i = 1; i < chain.size(); ++i) {
    const bool last = i + 1 == chain.size();
    if (!last && !chain[i].hit) continue;
    text += "/" + point_text(chain[i].point);
    if (chain[i].hit) text += "*";
  }
  return text;
}

bool chain_before(const Chain& a, const Chain& b) {
  if (a.front().point != b.front().point) return a.front().point > b.front().point;
  return a.back().point > b.back().point;
}

// The points of a play in order, "bar" as 25 and "off" as 0, a counted move
// ("13/9(2)") repeated, for sorting.
std::vector<int> play_numbers(const std::string& play) {
  std::vector<int> out;
  size_t moveStart = 0;
  for (size_t i = 0; i < play.size();) {
    if (play[i] == ' ') {
      moveStart = out.size();
      ++i;
    } else if (play[i] == '(') {
      const int times = std::atoi(play.c_str() + i + 1);
      // Copies only the points since the last space, so "24/20 13/9(2)" becomes 24, 20, 13, 9, 13,
      // 9.
      const std::vector<int> move(out.begin() + static_cast<long>(moveStart), out.end());
      for (int k = 1; k < times; ++k) out.insert(out.end(), move.begin(), move.end());
      i = play.find(')', i);
    } else if (std::isdigit(static_cast<unsigned char>(play[i]))) {
      out.push_back(std::atoi(play.c_str() + i));
      while (i < play.size() && std::isdigit(static_cast<unsigned char>(play[i]))) ++i;
    } else if (play.compare(i, 3, "bar") == 0) {
      out.push_back(kBarPoint);
      i += 3;
    } else if (play.compare(i, 3, "off") == 0) {
      out.push_back(kOffPoint);
      i += 3;
    } else {
      // Slashes, stars and closing brackets add no number, so hits do not show in the result.
      ++i;
    }
  }
  return out;
}

}  // namespace

std::string play_notation(const TurnStep* steps, int count, bool firstSide) {
  std::vector<Chain> chains;
  for (int i = 0; i < count; ++i) {
    const int from = mover_point(steps[i].source, firstSide);
    const int to = mover_point(step_destination(steps[i], firstSide), firstSide);
    Chain* chain = nullptr;
    for (auto it = chains.rbegin(); it != chains.rend() && !chain; ++it) {
      // A step that starts where a chain ends continues that checker's way; the newest such chain
      // is taken. A chain that ended off the board is never continued.
      if (it->back().point == from && from != kOffPoint) chain = &*it;
    }
    if (!chain) {
      chains.push_back({{from, false}});
      chain = &chains.back();
    }
    chain->push_back({to, steps[i].hit != 0});
  }
  // Sorting also brings equal chains together, which the counting below relies on, as it compares
  // neighbours only.
  std::sort(chains.begin(), chains.end(), chain_before);

  std::string text;
  for (size_t i = 0; i < chains.size();) {
    const std::string move = chain_text(chains[i]);
    size_t same = 1;
    while (i + same < chains.size() && chain_text(chains[i + same]) == move) ++same;
    if (!text.empty()) text += " ";
    text += move;
    if (same > 1) text += "(" + std::to_string(same) + ")";
    i += same;
  }
  return text;
}

bool play_before(const std::string& a, const std::string& b) {
  const std::vector<int> na = play_numbers(a);
  const std::vector<int> nb = play_numbers(b);
  // The arguments are swapped to sort downwards: "24/20" comes before "13/9". If one list is the
  // beginning of the other, the longer one comes first.
  if (na != nb) return std::lexicographical_compare(nb.begin(), nb.end(), na.begin(), na.end());
  // Plays with equal numbers, such as "13/9" and "13/9*", are ordered by their text, so different
  // texts never tie.
  return a < b;
}
