// The match scene at 800 x 480 in software: one frame of a mid-game position
// (30 checkers, a count badge, a checker on the bar, blinking point buttons,
// the dice shown), and building and tearing down a match against the computer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "match/board_layer.h"
#include "platform/director.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "rules/random.h"
#include "rules/rules.h"
#include "settings/settings.h"

namespace {

using Tap = BoardLayer::Tap;
bg::Director& director() { return bg::Director::instance(); }

class MatchScene {
 public:
  explicit MatchScene(int playType) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    bg::files::setAssetRoot(BG_ASSET_DIR);
    bg::files::setWritableDir(std::string("/tmp/match_bench/"));
    ex_cPlayType = static_cast<uint8_t>(playType);
    ex_cLevel = 1;
    ex_cTutorial = 1;
    ex_cSound = 0;
    ex_cPlayer1 = kBlack;
    ex_cPlayer2 = kWhite;
    game_seed(3);
    BoardLayer::setLeaveHandler([] {});
    ok_ = director().open(bg::WindowOptions::offscreenSurface(800, 480));
    if (!ok_) return;
    bg::Scene* scene = BoardLayer::createScene();
    layer_ = static_cast<BoardLayer*>(scene->getChildren()[0]);
    director().runWithScene(scene);
    director().advance(6 * 25);  // the notice closed, the dice invite a roll
  }
  ~MatchScene() {
    director().shutdown();
    BoardLayer::setLeaveHandler(nullptr);
  }
  bool ok() const { return ok_; }

  // Two local players: both opening dice rolled by taps, then a mid-game
  // position for the side to move, whose movable checkers blink.
  bool toMidGame() {
    if (!waitFor([&] { return layer_->turnStep() == 1 && tap(Tap::Dice1); })) return false;
    tap(Tap::Dice2);
    if (!waitFor([&] { return layer_->dlgKind() == 2 && tap(Tap::DialogOk); })) return false;
    int8_t board[kBoardCells] = {};
    for (auto [loc, n] : {std::pair{4, 3}, {6, 7}, {8, 2}, {12, 2}}) board[loc] = int8_t(kBlack | n);
    for (auto [loc, n] : {std::pair{11, 2}, {13, 4}, {19, 5}, {20, 3}}) board[loc] = int8_t(kWhite | n);
    board[kMeTray] = 1;  // black, player 1
    board[25] = 1;       // white on the bar
    B_Set_Board(board);
    layer_->draw_stone();
    return waitFor([&] { return layer_->turnStep() == 0; });
  }

 private:
  bool tap(Tap what) {
    bg::Vec2 p;
    if (!layer_->tapPoint(what, 0, &p)) return false;
    director().queueTap(p);
    director().advance(2);
    return true;
  }
  template <class Pred>
  bool waitFor(Pred pred) {
    for (int i = 0; i < 600; ++i) {
      if (pred()) return true;
      director().advance(1);
    }
    return false;
  }

  bool ok_ = false;
  BoardLayer* layer_ = nullptr;
};

void BM_MatchFrame(benchmark::State& state) {
  MatchScene scene(2);
  if (!scene.ok() || !scene.toMidGame()) {
    state.SkipWithError("no off-screen renderer, or the match did not reach play");
    return;
  }
  for (auto _ : state) director().step(1.0f / 60);
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond);

// One iteration: a new match against the computer is built (its worker
// started), the old one torn down (its worker joined), one frame drawn.
void BM_MatchSceneBuildAndTeardown(benchmark::State& state) {
  MatchScene scene(1);
  if (!scene.ok()) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  for (auto _ : state) {
    director().replaceScene(BoardLayer::createScene());
    director().step(1.0f / 60);
  }
}
BENCHMARK(BM_MatchSceneBuildAndTeardown)->Unit(benchmark::kMillisecond);

}  // namespace
