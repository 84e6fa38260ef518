#include "run_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <thread>

#include "demo_player.h"
#include "frame_skipper.h"
#include "letterbox.h"
#include "overlay.h"
#include "platform/application.h"
#include "platform/director.h"
#include "platform/http.h"

namespace host {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerTick = 6;
constexpr int kFramesPerFastDraw = 60;

using Clock = std::chrono::steady_clock;

// Runs the script's steps that take no frames; returns the frames to run before
// the next step is looked at (0 when the script is done or asked to quit).
class ScriptRunner {
 public:
  ScriptRunner(const std::vector<ScriptStep>& steps, std::string outDir) : steps_(steps), outDir_(std::move(outDir)) {}

  // false: stop the run (quit, the end of the script, or a failed screenshot).
  bool advance(bg::Director& d, int& exitCode) {
    if (waitFrames_ > 0) {
      --waitFrames_;
      return true;
    }
    // Answers come in real time, whatever the clock's speed: wait for them by
    // the real clock, never for ever.
    if (httpDeadline_ && bg::http::inFlight() > 0 && Clock::now() < *httpDeadline_) return true;
    httpDeadline_.reset();
    while (next_ < steps_.size()) {
      const ScriptStep& s = steps_[next_++];
      switch (s.kind) {
        case ScriptStep::Kind::Wait:
          waitFrames_ = s.ticks * kFramesPerTick - 1;
          if (waitFrames_ >= 0) return true;
          waitFrames_ = 0;
          break;
        case ScriptStep::Kind::WaitHttp:
          httpDeadline_ = Clock::now() + std::chrono::seconds(30);
          return true;
        case ScriptStep::Kind::Tap:
          d.queueTap({s.x, s.y});
          return true;  // one frame delivers it
        case ScriptStep::Kind::KeyBack:
          d.queueKeyRelease(bg::Key::Back);
          return true;
        case ScriptStep::Kind::Screenshot:
          if (!d.saveScreenshot(outDir_ + "/" + s.name)) {
            std::fprintf(stderr, "backgammon: script line %d: cannot write %s/%s\n", s.line, outDir_.c_str(),
                         s.name.c_str());
            exitCode = 1;
            return false;
          }
          break;
        case ScriptStep::Kind::Quit:
          return false;
      }
    }
    return false;
  }

 private:
  const std::vector<ScriptStep>& steps_;
  std::string outDir_;
  size_t next_ = 0;
  long waitFrames_ = 0;
  std::optional<Clock::time_point> httpDeadline_;
};

FrameSkipper* openSurface(bg::Director& d, bg::WindowOptions window, bool automated) {
  // Headless runs (no display, SDL's dummy driver) still draw for screenshots.
  window.offscreenFallback = automated;
  if (!d.open(window)) return nullptr;
  if (!automated && !d.windowVisible()) {
    // Without a display SDL falls back to an invisible window: a player would wait for nothing.
    std::fprintf(stderr,
                 "backgammon: no display to show the game on (is DISPLAY or WAYLAND_DISPLAY set?); "
                 "headless runs take --script or --demo\n");
    d.shutdown();
    return nullptr;
  }
  auto skipper = std::make_unique<FrameSkipper>(std::make_unique<Letterbox>(d.takeRenderer()));
  FrameSkipper* raw = skipper.get();
  d.setRenderer(std::move(skipper));
  return raw;
}

}  // namespace

long currentTick() {
  bg::Director& d = bg::Director::instance();
  return static_cast<long>(d.totalTime() * 10 + 1e-6);
}

int runLoop(bg::Application& app, const bg::WindowOptions& window, const LoopConfig& config) {
  bg::Director& d = bg::Director::instance();
  const bool automated = config.script || config.demoLevel > 0;
  FrameSkipper* surface = openSurface(d, window, automated);
  if (!surface) {
    std::fprintf(stderr, "backgammon: cannot open a window\n");
    return 1;
  }
  d.setFrameInterval(kFrame);
  if (!app.onLaunch()) {
    std::fprintf(stderr, "backgammon: the game could not start\n");
    d.shutdown();
    return 1;
  }
  int exitCode = 0;
  if (config.demoLevel > 0 && !startDemo(config.demoLevel, config.demoWaitsForMatch)) {
    std::fprintf(stderr, "backgammon: the demo player is not available\n");
    d.shutdown();
    return 2;
  }
  std::optional<ScriptRunner> script;
  if (config.script) script.emplace(*config.script, config.outDir);

  auto last = Clock::now();
  while (d.pollEvents(&app)) {
    auto frameStart = Clock::now();
    float dt = kFrame;
    if (!config.fixedStep) {
      // A stall (debugger, suspended laptop) must not fast-forward the game.
      dt = std::min(std::chrono::duration<float>(frameStart - last).count(), 0.25f);
    }
    last = frameStart;
    if (config.demoLevel > 0) demoFrame();
    if (config.everyFrame) config.everyFrame();
    if (config.overlay) config.overlay->frame();
    // As fast as possible: a window still shows about one frame a second of play.
    // Faster than real time, a frame is still drawn only about 60 times a second.
    const long drawEvery = !config.paced ? kFramesPerFastDraw : config.speed > 1 ? std::lround(config.speed) : 1;
    surface->setDrawing(d.frameCount() % drawEvery == 0);
    d.step(dt);
    surface->setDrawing(true);
    if (d.isEnding()) break;
    if (config.demoLevel > 0 && demoFinished()) break;
    if (script && !script->advance(d, exitCode)) break;
    if (config.paced) std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(kFrame / config.speed));
  }
  if (config.overlay) config.overlay->release();
  d.shutdown();
  return exitCode;
}

}  // namespace host
