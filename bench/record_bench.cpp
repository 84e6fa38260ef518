// What a local game costs at each turn start (the state written as text, then
// put in place atomically) and at launch (the saved game read back), for a game
// some 40 turns in.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "record/saved_match.h"
#include "rules/random.h"
#include "rules/rules.h"

namespace {

bg::record::SavedMatch midGame() {
  bg::record::SavedMatch m;
  B_Init_ready(0x20, 0x40);
  B_Get_Board(m.board);
  m.current = 0x20;
  dice_seed(11);
  m.diceState = dice_state();
  for (int t = 0; t < 40; ++t) {
    m.record.beginTurn(t % 2 == 0, 1 + t % 6, 1 + (t * 5) % 6);
    m.record.addStep(t % 2 == 0 ? 12 : 13, t % 2 == 0 ? 15 : 10, false);
    m.record.addStep(t % 2 == 0 ? 17 : 8, t % 2 == 0 ? 19 : 6, false);
  }
  return m;
}

void BM_SavedMatchText(benchmark::State& state) {
  const bg::record::SavedMatch m = midGame();
  for (auto _ : state) benchmark::DoNotOptimize(bg::record::savedMatchText(m));
}
BENCHMARK(BM_SavedMatchText);

void BM_ParseSavedMatch(benchmark::State& state) {
  const std::string text = bg::record::savedMatchText(midGame());
  for (auto _ : state) benchmark::DoNotOptimize(bg::record::parseSavedMatch(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseSavedMatch);

// The file put in place as a turn start does it (rename, no disk sync), and as the
// durable files are (synced): the second is what a sync would cost every turn.
void BM_WriteSavedGame(benchmark::State& state) {
  const std::string text = bg::record::savedMatchText(midGame());
  const char* dir = std::getenv("TMPDIR");
  const std::string path = std::string(dir ? dir : "/tmp") + "/bg_record_bench_state.txt";
  const auto survives = state.range(0) ? bg::files::Survives::MachineCrash : bg::files::Survives::ProgramCrash;
  for (auto _ : state) benchmark::DoNotOptimize(bg::files::writeFileAtomic(path, text, survives));
  std::remove(path.c_str());
}
BENCHMARK(BM_WriteSavedGame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
