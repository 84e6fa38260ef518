#include "record/notation.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

constexpr int kBarPoint = 25;
constexpr int kOffPoint = 0;

// Mover's point of a cell: first side's cell c is its point 25 - c; its bar is 25.
int mover_point(int cell, bool firstSide) {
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

// Whichever checker reached a point first did the hitting; the star goes on the first
// listed move that ends there, else on the first that passes through it.
void place_hits(std::vector<Chain>& chains) {
  std::vector<int> hitPoints;
  for (Chain& chain : chains) {
    for (Hop& hop : chain) {
      if (hop.hit) hitPoints.push_back(hop.point);
      hop.hit = false;
    }
  }
  for (int point : hitPoints) {
    Hop* mark = nullptr;
    for (Chain& chain : chains) {
      if (chain.back().point == point) {
        mark = &chain.back();
        break;
      }
    }
    for (auto chain = chains.begin(); chain != chains.end() && !mark; ++chain) {
      for (Hop& hop : *chain) {
        if (hop.point == point) mark = &hop;
      }
    }
    mark->hit = true;
  }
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
      ++i;
    }
  }
  return out;
}

// Hops are joined into one checker's way in an order that does not depend on the order
// they were played in: farthest source first, so everything arriving at a point is in place
// before anything leaves it, and a hop goes on the way that started farthest back. The
// hops follow from the board (but for the hidden middle of one checker playing both dice),
// so one board always reads the same, whichever side plays and whatever order found it.
std::vector<Chain> join_hops(std::vector<std::pair<Hop, Hop>> hops) {
  std::sort(hops.begin(), hops.end(), [](const auto& a, const auto& b) {
    return a.first.point != b.first.point ? a.first.point > b.first.point : a.second.point > b.second.point;
  });
  std::vector<Chain> chains;
  for (const auto& [from, to] : hops) {
    Chain* way = nullptr;
    for (Chain& chain : chains) {
      if (chain.back().point == from.point && (!way || chain.front().point > way->front().point)) way = &chain;
    }
    if (!way) way = &chains.emplace_back(Chain{from});
    way->push_back(to);
  }
  return chains;
}

}  // namespace

std::string play_notation(const TurnStep* steps, int count, bool firstSide) {
  std::vector<std::pair<Hop, Hop>> hops;
  for (int i = 0; i < count; ++i) {
    hops.push_back({{mover_point(steps[i].source, firstSide), false},
                    {mover_point(step_destination(steps[i], firstSide), firstSide), steps[i].hit != 0}});
  }
  std::vector<Chain> chains = join_hops(hops);
  std::sort(chains.begin(), chains.end(), chain_before);
  place_hits(chains);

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
  if (na != nb) return std::lexicographical_compare(nb.begin(), nb.end(), na.begin(), na.end());
  return a < b;
}
