// The F2 overlay over a demo match run in-process: its counts and seed are those
// of the rolls and the seed the trace recorded, and follow the game while shown.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

#include "demo_player.h"
#include "match/board_layer.h"
#include "match_scene_env.h"
#include "overlay.h"
#include "platform/director.h"
#include "platform/trace.h"
#include "record/dice_stats.h"
#include "rules/random.h"
#include "settings/settings.h"

namespace {

struct Traced {
  uint32_t seed = 0;
  bg::record::DiceStats stats;
};

TEST(DiceOverlay, ShowsTheTracedRollsAndSeed) {
  const std::string dir = match_env::open("dice_overlay", true);
  Traced traced;
  bg::trace::setSink([&](const std::string& kind, const std::string& detail) {
    std::istringstream in(detail);
    int a = 0, b = 0;
    if (kind == "seed") in >> traced.seed;
    if (kind == "roll" && (in >> a)) (in >> b) ? traced.stats.addRoll(a, b) : traced.stats.addDie(a);
  });
  ex_cPlayType = 1;
  ex_cLevel = 1;
  game_seed(21);
  host::Overlay overlay;
  EXPECT_EQ("Dice: no match is running", (overlay.toggleDice(), overlay.diceText()));
  overlay.toggleDice();
  ASSERT_NE(match_env::runMatch(), nullptr);
  ASSERT_TRUE(host::startDemo(2));
  auto& d = bg::Director::instance();
  auto frame = [&] {
    host::demoFrame();
    overlay.frame();
    d.step(1.0f / 60);
  };
  // Some turns in (the computer thinks on its own thread, in real time).
  auto playUntilRolls = [&](int rolls) {
    for (long f = 0; f < 6L * 20000 && traced.stats.rolls < rolls; ++f) {
      frame();
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    frame();
  };
  playUntilRolls(4);
  EXPECT_FALSE(overlay.diceShown());
  d.queueKeyRelease(bg::Key::F2);
  frame();
  ASSERT_TRUE(overlay.diceShown());
  EXPECT_EQ(4, traced.stats.rolls);
  EXPECT_EQ(bg::record::diceStatsText(traced.stats, traced.seed), overlay.diceText());
  // It follows the game while it is shown.
  playUntilRolls(10);
  EXPECT_EQ(10, traced.stats.rolls);
  EXPECT_EQ(bg::record::diceStatsText(traced.stats, traced.seed), overlay.diceText());
  if (const char* out = std::getenv("BG_TEST_OUT")) {
    EXPECT_TRUE(d.saveScreenshot(std::string(out) + "/host-dice-overlay.png"));
  }

  d.queueKeyRelease(bg::Key::F2);
  frame();
  EXPECT_FALSE(overlay.diceShown());
  overlay.release();
  bg::trace::setSink({});
  match_env::close(dir);
}

}  // namespace
