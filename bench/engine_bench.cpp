// One frame of a match-sized scene drawn off-screen at 800 x 480 with the
// software renderer, and director start-up to the first drawn frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/action.h"
#include "platform/backend/backend.h"
#include "platform/director.h"
#include "platform/files.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace {
// The colour changes by row only: t is y / h, so it starts at 0 and stops just short of 1 (479/480
// on the last of 480 rows). The alpha in a and b is not used; each pixel is opaque, or clear
// outside the ellipse when round is set.
bg::Image gradient(int w, int h, bg::Color4B a, bg::Color4B b, bool round) {
  bg::Image img;
  img.width = w;
  img.height = h;
  img.rgba.resize(size_t(w) * size_t(h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float t = float(y) / float(h);
      // dx and dy place the pixel relative to the centre, from -1 to just under 1. In a 36 x 36
      // image the corner (0, 0) gives a sum of 2 and turns clear, while (18, 0) gives exactly 1
      // and stays opaque.
      float dx = (x - w / 2.0f) / (w / 2.0f), dy = (y - h / 2.0f) / (h / 2.0f);
      uint8_t alpha = round && dx * dx + dy * dy > 1 ? 0 : 255;
      uint8_t* p = &img.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
      p[0] = uint8_t(a.r + (b.r - a.r) * t), p[1] = uint8_t(a.g + (b.g - a.g) * t), p[2] = uint8_t(a.b + (b.b - a.b) * t);
      p[3] = alpha;
    }
  return img;
}

// Both benchmarks call this before building a scene, because the sprites there are named relative
// to the asset root set at the end. The static flag keeps a second call from writing the images
// again.
void writeAssets() {
  static bool done = false;
  if (done) return;
  done = true;
  std::string dir = std::filesystem::temp_directory_path().string() + "/bg-engine-bench";
  std::filesystem::create_directories(dir + "/ingame");
  bg::backend::writePng(gradient(800, 480, {20, 60, 30, 255}, {10, 30, 15, 255}, false), dir + "/bg.png");
  bg::backend::writePng(gradient(700, 400, {150, 100, 50, 255}, {110, 70, 30, 255}, false), dir + "/ingame/board.png");
  bg::backend::writePng(gradient(36, 36, {250, 250, 240, 255}, {190, 190, 180, 255}, true), dir + "/ingame/w.png");
  bg::backend::writePng(gradient(36, 36, {60, 60, 60, 255}, {10, 10, 10, 255}, true), dir + "/ingame/b.png");
  bg::backend::writePng(gradient(45, 60, {255, 230, 120, 255}, {230, 180, 60, 255}, false), dir + "/ingame/sel.png");
  bg::files::setAssetRoot(dir);
}

bg::Scene* matchLikeScene() {
  auto* scene = bg::Scene::create();
  auto* layer = bg::Layer::create();
  scene->addChild(layer);
  auto* bg = bg::Sprite::create("bg.png");
  bg->setPosition(400, 240);
  layer->addChild(bg, 0);
  auto* board = bg::Sprite::create("ingame/board.png");
  board->setPosition(400, 203);
  layer->addChild(board, 1);
  for (int i = 0; i < 30; ++i) {
    auto* s = bg::Sprite::create(i % 2 ? "ingame/b.png" : "ingame/w.png");
    // The x positions repeat after 12 checkers, and the y positions cycle through five steps of
    // 28. For i = 13 that gives x = 148.5 and y = 90 + 84 = 174.
    s->setPosition(float(100 + (i % 12) * 48.5f), float(i < 12 ? 370 - 28 * (i % 5) : 90 + 28 * (i % 5)));
    layer->addChild(s, 3);
  }
  for (int i = 0; i < 4; ++i) {  // blinking point markers
    auto* m = bg::Sprite::create("ingame/sel.png");
    m->setPosition(float(150 + 100 * i), 300);
    m->runAction(bg::RepeatForever::create(bg::Sequence::create({bg::FadeIn::create(0.5f), bg::FadeOut::create(0.5f)})));
    layer->addChild(m, 2);
  }
  auto* spinner = bg::Sprite::create("ingame/sel.png");
  spinner->setPosition(560, 240);
  spinner->runAction(bg::RepeatForever::create(bg::RotateBy::create(3, 360)));
  layer->addChild(spinner, 15);
  for (int i = 0; i < 20; ++i) {
    auto* l = bg::Label::create(i % 2 ? "Level 3" : "00", "Arial", 18);
    l->setPosition(float(60 + 35 * i), float(20 + (i % 3) * 200));
    layer->addChild(l, 4);
  }
  return scene;
}

// Opening the director, loading the scene and the first advances all happen ahead of the timed
// loop, so only step() is measured.
void BM_MatchSceneFrame(benchmark::State& state) {
  writeAssets();
  auto& d = bg::Director::instance();
  d.open(bg::WindowOptions::offscreenSurface(800, 480));
  d.runWithScene(matchLikeScene());
  d.advance(2);
  for (auto _ : state) d.step();
  d.shutdown();
}
BENCHMARK(BM_MatchSceneFrame)->Unit(benchmark::kMillisecond);

void BM_StartUpToFirstFrame(benchmark::State& state) {
  writeAssets();
  auto& d = bg::Director::instance();
  for (auto _ : state) {
    d.open(bg::WindowOptions::offscreenSurface(800, 480));
    d.runWithScene(matchLikeScene());  // loads every image and lays out every label
    d.step();
    // The director must be shut down before the next pass opens it again, but that is not part of
    // start-up, so the timer is stopped around it.
    state.PauseTiming();
    d.shutdown();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);
}  // namespace
