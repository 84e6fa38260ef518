// Complete-turn enumeration: a depth-first walk over the plays the match offers,
// with every trial taken back from a snapshot. States already walked (same board,
// same dice left) are skipped, which keeps doubles cheap; final boards are kept once.
#include "rules/turns.h"

#include <cstring>

#include "rules/snapshot.h"

namespace {

// Everything a played entry can change.
struct Snapshot {
  PlayState play;
  UndoState undo;

  void take() {
    play.save();
    undo.save();
  }
  void restore() const {
    play.restore();
    undo.restore();
  }
};

uint64_t mix(uint64_t h, uint64_t word) {
  h ^= word + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h * 0xFF51AFD7ED558CCDull;
}

uint64_t hash_bytes(const int8_t* bytes, int n, uint64_t seed) {
  uint64_t h = seed;
  for (int i = 0; i < n; i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes + i, n - i < 8 ? n - i : 8);
    h = mix(h, word);
  }
  h ^= h >> 29;
  return h | 1;  // never 0
}

// Table index from the key's well-mixed high bits.
uint32_t slot_index(uint64_t key) { return static_cast<uint32_t>(key >> 40); }

uint64_t dice_word() {
  uint32_t w;
  std::memcpy(&w, g_cDice, sizeof w);
  return w;
}

class Walker {
 public:
  // With two dice there are at most a few hundred states: a small corner of the
  // tables stays in cache. Doubles use all of them.
  Walker(TurnList& out, uint32_t mask) : out_(out), first_(g_cCurrent == g_cMe), mask_(mask) {}

  void walk(int depth) {
    int8_t mask[kBoardCells];
    if (B_Find_allmove(mask) == 0) {
      record(depth);
      return;
    }
    Snapshot before;
    before.take();
    bool moved = false;
    for (int cell = 0; cell <= 25; ++cell) {
      if (!mask[cell]) continue;
      int8_t entries[10];
      const int n = B_Find_putloc(static_cast<int8_t>(cell), entries);
      for (int k = 0; k < n; ++k) {
        moved = true;
        const int steps = play_entry(cell, entries + kPathEntryOffset[k], k + 1, depth);
        if (!seen_before()) walk(depth + steps);
        before.restore();
      }
    }
    if (!moved) record(depth);
  }

 private:
  int play_entry(int cell, const int8_t* dice, int room, int depth) {
    int played = 0;
    for (int i = 0; i < room && dice[i] != 0 && depth + played < 4; ++i) {
      TurnStep& step = path_[depth + played];
      step.source = static_cast<int8_t>(cell);
      step.die = dice[i];
      const int destination = step_destination(step, first_);
      step.hit = static_cast<int8_t>(B_Set_move(step.source, destination));
      cell = destination;
      ++played;
    }
    return played;
  }

  bool seen_before() {
    const uint64_t key = mix(hash_bytes(g_cBoard, kBoardCells, 0x5EED), dice_word()) | 1;
    TurnList::Slot* slot = find(out_.visited, key);
    if (slot->generation == out_.generation) return true;
    // A nearly full table only stops the skipping; the walk stays complete.
    if (visitedCount_ >= static_cast<int>(mask_ / 4 * 3)) return false;
    *slot = {key, out_.generation, -1};
    ++visitedCount_;
    return false;
  }

  void record(int depth) {
    const uint64_t key = hash_bytes(g_cBoard, kBoardCells, 0xB0A4D);
    TurnList::Slot* slot = out_.finals;
    for (uint32_t i = slot_index(key);; ++i) {
      slot = &out_.finals[i & mask_];
      if (slot->generation != out_.generation) break;
      if (slot->key == key && std::memcmp(out_.turns[slot->turn].board, g_cBoard, kBoardCells) == 0) return;
    }
    if (out_.count == kMaxTurns) {
      out_.overflow = true;
      return;
    }
    Turn& turn = out_.turns[out_.count];
    std::memcpy(turn.board, g_cBoard, kBoardCells);
    std::memcpy(turn.steps, path_, sizeof path_);
    turn.stepCount = static_cast<int8_t>(depth);
    *slot = {key, out_.generation, out_.count};
    ++out_.count;
  }

  TurnList::Slot* find(TurnList::Slot* table, uint64_t key) {
    for (uint32_t i = slot_index(key);; ++i) {
      TurnList::Slot* slot = &table[i & mask_];
      if (slot->generation != out_.generation || slot->key == key) return slot;
    }
  }

  TurnList& out_;
  const bool first_;
  const uint32_t mask_;
  TurnStep path_[4] = {};
  int visitedCount_ = 0;
};

}  // namespace

int step_destination(const TurnStep& step, bool firstSide) {
  return firstSide ? step.source + step.die : step.source - step.die;
}

bool step_offered(int8_t source, int8_t die) {
  if (source < kMeBar || source > kYouBar || die < 1 || die > 6) return false;
  int8_t movable[kBoardCells];
  if (!B_Find_allmove(movable) || !movable[source]) return false;
  int8_t paths[10] = {};
  if (B_Find_putloc(source, paths) <= 0) return false;
  for (int k = 0; k < 4; ++k)
    if (paths[kPathEntryOffset[k]] == die) return true;
  return false;
}

int list_turns(TurnList& out) {
  out.count = 0;
  out.overflow = false;
  if (++out.generation == 0) {
    // Wrapped: clear the tables so no stale slot looks current.
    std::memset(out.finals, 0, sizeof out.finals);
    std::memset(out.visited, 0, sizeof out.visited);
    out.generation = 1;
  }
  WholeState start;
  start.save();

  int dice = 0;
  for (int8_t d : g_cDice) dice += d != 0;
  // Two dice: at most 16 sources x 3 entries, then 16 moves after each: 816 states, below 3/4 of 2048.
  Walker(out, dice <= 2 ? 2047u : kTurnHashSlots - 1u).walk(0);

  start.restore();
  return out.count;
}
