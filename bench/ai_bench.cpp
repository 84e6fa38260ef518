// Time of one computer turn at each level (ex_cLevel 0-3) on typical rolls and
// on the slowest double found, and whole self-play games per second.
#include <benchmark/benchmark.h>

#include <vector>

#include "ai/ai.h"
#include "ai/selfplay.h"
#include "positions.h"
#include "rules/random.h"

namespace {

// Positions from seeded random games, split by whether the roll is a double.
const std::vector<AiPosition>& typical(bool doubles) {
  static const auto split = [] {
    std::vector<AiPosition> parts[2];
    for (const AiPosition& p : random_positions(3000, 77)) {
      auto& part = parts[p.dice[2] != 0 ? 1 : 0];
      if (part.size() < 200) part.push_back(p);
    }
    return std::vector<std::vector<AiPosition>>{parts[0], parts[1]};
  }();
  return split[doubles ? 1 : 0];
}

// The slowest double found (a hill climb on the number of sequences scored):
// 1-1 with fifteen lone checkers free to move, 47,670 sequences.
AiPosition worst_double() {
  const int8_t board[kBoardCells] = {0,    0,    0,    0x41, 0x41, 0x41, 0,    0x41, 0x41, 0x41,
                                     0x41, 0x41, 0x41, 0,    0x41, 0x41, 0x41, 0,    0x41, 0x41,
                                     0x41, 0x23, 0x24, 0x24, 0x24, 0,    0,    0};
  return make_position(board, 1, 1);
}

void run_turns(benchmark::State& state, const std::vector<AiPosition>& positions) {
  const auto level = static_cast<uint8_t>(state.range(0));
  game_seed(1);
  size_t next = 0;
  // Loading the position is timed too (see BM_LoadPosition): pausing the
  // timer would cost more than the fastest turns.
  for (auto _ : state) {
    load_position(positions[next]);
    next = (next + 1) % positions.size();
    B_Play_ai(level);
    benchmark::DoNotOptimize(g_cAiMove);
  }
}

void BM_LoadPosition(benchmark::State& state) {
  const auto& positions = typical(false);
  size_t next = 0;
  for (auto _ : state) {
    load_position(positions[next]);
    next = (next + 1) % positions.size();
    benchmark::DoNotOptimize(g_cBoard);
  }
}

void BM_TurnTypicalNonDouble(benchmark::State& state) { run_turns(state, typical(false)); }
void BM_TurnTypicalDouble(benchmark::State& state) { run_turns(state, typical(true)); }
void BM_TurnWorstDouble(benchmark::State& state) { run_turns(state, {worst_double()}); }

void BM_SelfPlay(benchmark::State& state) {
  game_seed(42);
  const auto first = static_cast<uint8_t>(state.range(0));
  const auto second = static_cast<uint8_t>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(play_selfplay_game(first, second));
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_LoadPosition)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnTypicalNonDouble)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnTypicalDouble)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnWorstDouble)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelfPlay)->Args({3, 3})->Args({3, 0})->Unit(benchmark::kMillisecond);
