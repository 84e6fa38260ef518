// Legal-move queries and complete-turn enumeration over a fixed set of positions
// taken from seeded random games (start, middle game, bar, bearing off; plain
// rolls and doubles kept apart).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "rules/random.h"
#include "rules/rules.h"
#include "rules/turns.h"

namespace {

// A snapshot of the globals g_cBoard, g_cCurrent and g_cDice, taken after the roll and before the
// move; load() puts it back.
struct Position {
  int8_t board[kBoardCells];
  uint8_t current;
  int8_t dice[4];
};

struct PositionSet {
  std::vector<Position> plain, doubles;
};

constexpr size_t kPerSet = 300;

// Plays random games until both buckets hold kPerSet positions. The fixed seed makes the set
// repeatable, and the static local means the games are played once, on the first call.
const PositionSet& positions() {
  static const PositionSet set = [] {
    PositionSet s;
    auto turns = std::make_unique<TurnList>();
    game_seed(2024);
    while (s.plain.size() < kPerSet || s.doubles.size() < kPerSet) {
      B_Init_ready(kBlack, kWhite);
      B_Set_first(kBlack);
      // A game ends when either tray holds 15 checkers; the cap of 400 turns bounds one that drags
      // on. The outer loop then starts another if a bucket is still short.
      for (int turn = 0; turn < 400 && g_cBoard[kMeTray] < 15 && g_cBoard[kYouTray] < 15; ++turn) {
        int8_t dice[4];
        B_Get_dice(dice);
        Position p;
        std::memcpy(p.board, g_cBoard, kBoardCells);
        p.current = g_cCurrent;
        std::memcpy(p.dice, g_cDice, 4);
        // The third die is non-zero just for a double. Doubles are one roll in six, so the plain
        // bucket tends to fill first and its surplus positions are played through but not stored.
        std::vector<Position>& bucket = dice[2] ? s.doubles : s.plain;
        if (bucket.size() < kPerSet) bucket.push_back(p);
        list_turns(*turns);
        // The modulo picks one of the listed turns and needs count to be at least 1. The chosen
        // board becomes the current one before the side changes.
        B_Set_Board(turns->turns[game_rand() % turns->count].board);
        B_Turn_currentPlayer();
      }
    }
    return s;
  }();
  return set;
}

// The rules functions take no position argument and work on global state, so each measured query
// has to be preceded by this call; its cost is part of the measured time.
void load(const Position& p) {
  B_Set_Board(p.board);
  g_cCurrent = p.current;
  B_Set_dice(p.dice[0], p.dice[1], p.dice[2], p.dice[3]);
}

// How many positions of a set have the mover on the bar or bearing off: the set's spread.
void count_kinds(benchmark::State& state, const std::vector<Position>& set) {
  int onBar = 0, bearingOff = 0;
  for (const Position& p : set) {
    load(p);
    // The first side moves up the cells and bears off from 19-24, the other moves down and bears
    // off from 1-6. Hence the two opposite tests on the last location below.
    const bool first = g_cCurrent == g_cMe;
    onBar += g_cBoard[first ? kMeBar : kYouBar] > 0;
    bearingOff += first ? g_cMeLastLoc >= 19 : g_cYouLastLoc <= 6;
  }
  state.counters["positions"] = static_cast<double>(set.size());
  state.counters["on_bar"] = onBar;
  state.counters["bearing_off"] = bearingOff;
}

// One query of the match: the movable cells, then the destinations of each.
void BM_LegalMoveQuery(benchmark::State& state) {
  const std::vector<Position>& set = state.range(0) ? positions().doubles : positions().plain;
  int64_t queries = 0;
  for (auto _ : state) {
    for (const Position& p : set) {
      load(p);
      int8_t mask[kBoardCells];
      // A position without a legal move adds nothing to queries, though its load and this call are
      // still timed.
      if (!B_Find_allmove(mask)) continue;
      // Cells 0 and 25 are the two bars, so checkers waiting to enter are queried as well as those
      // on points 1-24.
      for (int cell = 0; cell <= 25; ++cell) {
        if (!mask[cell]) continue;
        int8_t out[10];
        benchmark::DoNotOptimize(B_Find_putloc(static_cast<int8_t>(cell), out));
        ++queries;
      }
    }
  }
  state.SetItemsProcessed(queries);
  // Runs after the timed loop, since it loads every position again and would distort the figures
  // inside it.
  count_kinds(state, set);
}
BENCHMARK(BM_LegalMoveQuery)->Arg(0)->Arg(1)->ArgName("doubles");

void BM_FindAllmove(benchmark::State& state) {
  const std::vector<Position>& set = positions().plain;
  for (auto _ : state) {
    for (const Position& p : set) {
      load(p);
      int8_t mask[kBoardCells];
      benchmark::DoNotOptimize(B_Find_allmove(mask));
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * set.size()));
}
BENCHMARK(BM_FindAllmove);

// Complete-turn enumerations per second; the time per item is the figure to watch.
void BM_ListTurns(benchmark::State& state) {
  const std::vector<Position>& set = state.range(0) ? positions().doubles : positions().plain;
  // One list on the heap is reused for all calls, which keeps allocation out of the measured time.
  auto turns = std::make_unique<TurnList>();
  int64_t found = 0;
  for (auto _ : state) {
    for (const Position& p : set) {
      load(p);
      found += list_turns(*turns);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * set.size()));
  // found adds up over all iterations, so it is divided by the number of calls: 10 iterations over
  // 300 positions are 3000 calls, and 60,000 turns found would give 20.
  state.counters["turns_per_position"] =
      static_cast<double>(found) / static_cast<double>(state.iterations() * set.size());
  count_kinds(state, set);
}
BENCHMARK(BM_ListTurns)->Arg(0)->Arg(1)->ArgName("doubles")->Unit(benchmark::kMicrosecond);

void BM_ListTurnsStart(benchmark::State& state) {
  auto turns = std::make_unique<TurnList>();
  B_Init_ready(kBlack, kWhite);
  B_Set_first(kBlack);
  const int8_t a = static_cast<int8_t>(state.range(0)), b = static_cast<int8_t>(state.range(1));
  // A double fills all four dice and a plain roll leaves the last two at 0: 6 and 6 become 6, 6,
  // 6, 6, while 3 and 1 become 3, 1, 0, 0.
  B_Set_dice(a, b, a == b ? a : 0, a == b ? a : 0);
  for (auto _ : state) benchmark::DoNotOptimize(list_turns(*turns));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListTurnsStart)->Args({3, 1})->Args({6, 6})->Unit(benchmark::kMicrosecond);

}  // namespace
