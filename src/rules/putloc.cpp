// Where one checker can go: the dice-path list of B_Find_putloc. Trial moves are
// played with set_move and taken back with set_move_undo, so board and rearmost
// cells are always left as found; only the chain of doubles copies the board.
#include <cstring>

#include "rules/mover.h"
#include "rules/rules.h"

using rules_detail::Mover;

namespace {

struct PathList {
  int8_t bytes[10] = {};
  int count = 0;

  void add(int8_t a, int8_t b = 0) {
    bytes[kPathEntryOffset[count]] = a;
    if (b != 0) bytes[kPathEntryOffset[count] + 1] = b;
    ++count;
  }
};

bool bears_off(const Mover& m, int s, int die) { return m.first ? s + die >= 25 : die >= s; }

// Can the checker on s play `first`, then `second` from where it landed?
bool path_possible(const Mover& m, int s, int first, int second, bool home) {
  const int hit = set_move(static_cast<int8_t>(s), static_cast<uint8_t>(first));
  const int mid = m.step(s, first);
  bool ok;
  if (home) {
    ok = m.may_bear_in_home(mid, second);
  } else if (m.home()) {
    ok = !m.all_off() && m.may_bear_in_home(mid, second);
  } else {
    ok = m.open(m.step(mid, second));
  }
  set_move_undo(static_cast<int8_t>(s), static_cast<uint8_t>(first), hit);
  return ok;
}

// With both paths possible, prefer the one that hits on its way.
void add_combined(const Mover& m, PathList& list, int s, int8_t a, int8_t b, bool pathAB, bool pathBA) {
  if (pathAB && pathBA) {
    const bool hitViaA = (g_cBoard[m.step(s, a)] & m.opponent) != 0;
    const bool hitViaB = (g_cBoard[m.step(s, b)] & m.opponent) != 0;
    if (!hitViaA && hitViaB) {
      list.add(b, a);
    } else {
      list.add(a, b);
    }
  } else if (pathAB) {
    list.add(a, b);
  } else if (pathBA) {
    list.add(b, a);
  }
}

void two_dice_away(const Mover& m, PathList& list, int s, int8_t a, int8_t b) {
  const bool singleA = m.open(m.step(s, a));
  const bool singleB = a != b && m.open(m.step(s, b));
  const bool fewOnBar = m.bar_count() <= 1;
  const bool pathAB = singleA && fewOnBar && path_possible(m, s, a, b, false);
  const bool pathBA = singleB && fewOnBar && path_possible(m, s, b, a, false);
  if (singleA) list.add(a);
  if (singleB) list.add(b);
  add_combined(m, list, s, a, b, pathAB, pathBA);
}

void two_dice_home(const Mover& m, PathList& list, int s, int8_t a, int8_t b) {
  const bool singleA = m.may_bear_in_home(s, a);
  const bool singleB = a != b && m.may_bear_in_home(s, b);
  const bool pathAB = singleA && path_possible(m, s, a, b, true);
  const bool pathBA = singleB && path_possible(m, s, b, a, true);
  const bool offA = singleA && bears_off(m, s, a);
  const bool offB = singleB && bears_off(m, s, b);
  if (offA && offB) {
    list.add(a);
  } else if (offA || offB) {
    list.add(offA ? a : b);
    if (offA && singleB) list.add(b);
    if (offB && singleA) list.add(a);
  } else {
    if (singleA) list.add(a);
    if (singleB) list.add(b);
    add_combined(m, list, s, a, b, pathAB, pathBA);
  }
}

void chain_of_doubles(const Mover& m, PathList& list, int s, int8_t h, int dice) {
  int8_t saved[kBoardCells];
  std::memcpy(saved, g_cBoard, kBoardCells);
  const int8_t savedMe = g_cMeLastLoc;
  const int8_t savedYou = g_cYouLastLoc;

  int point = s;
  for (int k = 1; k <= dice; ++k) {
    const bool ok = m.home() ? !m.all_off() && m.may_bear_in_home(point, h) : m.open(m.step(s, k * h));
    if (!ok) break;
    set_move(static_cast<int8_t>(point), static_cast<uint8_t>(h));
    point = m.step(point, h);
    int8_t* entry = list.bytes + kPathEntryOffset[k - 1];
    for (int i = 0; i < k; ++i) entry[i] = h;
    list.count = k;
    if (m.bar_count() > 0) break;
  }

  std::memcpy(g_cBoard, saved, kBoardCells);
  g_cMeLastLoc = savedMe;
  g_cYouLastLoc = savedYou;
}

}  // namespace

int B_Find_putloc(int8_t source, int8_t out[10]) {
  if (g_cMeLastLoc == 26 || g_cYouLastLoc == 27) return 0;
  int8_t unplayed[4];
  int count = 0;
  for (int i = 0; i < 4; ++i) {
    if (g_cDice[i] != 0) unplayed[count++] = g_cDice[i];
  }
  if (count == 0) return 0;

  const int s = source;
  const Mover m = Mover::now();
  // A source without a checker of the mover (say, from a peer's message) would make the
  // trial moves write outside the board or leave a negative cell behind.
  if (!m.can_leave(s)) return 0;
  PathList list;
  const bool home = m.home();
  if (count == 1) {
    const int8_t d = unplayed[0];
    if (home ? m.may_bear_in_home(s, d) : m.open(m.step(s, d))) list.add(d);
  } else if (count == 2) {
    if (home) {
      two_dice_home(m, list, s, unplayed[0], unplayed[1]);
    } else {
      two_dice_away(m, list, s, unplayed[0], unplayed[1]);
    }
  } else {
    chain_of_doubles(m, list, s, unplayed[0], count);
  }

  if (list.count > 0) std::memcpy(out, list.bytes, sizeof list.bytes);
  return list.count;
}
