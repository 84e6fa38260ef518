// One frame of the match scene at 800 x 480 in software: a mid-game position
// with blinking buttons and pulsing dice, against the computer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "match/board_layer.h"
#include "platform/director.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "rules/random.h"
#include "settings/settings.h"

namespace {

class MatchScene {
 public:
  MatchScene() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    bg::files::setAssetRoot(BG_ASSET_DIR);
    bg::files::setWritableDir(std::string("/tmp/match_bench/"));
    ex_cPlayType = 1;
    ex_cLevel = 1;
    ex_cTutorial = 1;
    ex_cSound = 0;
    ex_cPlayer1 = 0x20;
    ex_cPlayer2 = 0x40;
    game_seed(3);
    BoardLayer::setLeaveHandler([] {});
    ok_ = bg::Director::instance().openOffscreen(800, 480);
    if (!ok_) return;
    bg::Director::instance().runWithScene(BoardLayer::createScene());
    bg::Director::instance().advance(6 * 25);  // the notice closed, the dice invite a roll
  }
  ~MatchScene() {
    bg::Director::instance().shutdown();
    BoardLayer::setLeaveHandler(nullptr);
  }
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

void BM_MatchFrame(benchmark::State& state) {
  MatchScene scene;
  if (!scene.ok()) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  for (auto _ : state) bg::Director::instance().step(1.0f / 60);
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond);

void BM_MatchSceneBuildAndTeardown(benchmark::State& state) {
  MatchScene scene;
  if (!scene.ok()) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  for (auto _ : state) {
    bg::Director::instance().replaceScene(BoardLayer::createScene());
    bg::Director::instance().step(1.0f / 60);
  }
}
BENCHMARK(BM_MatchSceneBuildAndTeardown)->Unit(benchmark::kMillisecond);

}  // namespace
