#include "overlay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/director.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "store_panels.h"

namespace {

class OverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(d.open(bg::WindowOptions::offscreenSurface(800, 480)));
    d.runWithScene(bg::Scene::create());
  }
  void TearDown() override {
    overlay.release();
    d.shutdown();
    bg::setTextLanguage("en");
  }
  // n frames of 1/60 s, with the overlay's per-frame work as the host loop does it.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      overlay.frame();
      d.step();
    }
  }
  bg::Director& d = bg::Director::instance();
  host::Overlay overlay;
};

TEST_F(OverlayTest, ToastsShowOneAfterAnotherAndGo) {
  bg::setTextLanguage("ko");
  overlay.toast("접속에 실패하였습니다.");
  overlay.toast("");  // ignored
  overlay.toast("The other Player left the room.");
  // The checks fall at 30, 150 and 280 frames, or 0.5, 2.5 and about 4.7 seconds: first toast,
  // second toast, none.
  frames(30);
  EXPECT_EQ(overlay.currentToast(), "접속에 실패하였습니다.");
  const char* out = std::getenv("BG_TEST_OUT");
  if (out) {
    EXPECT_TRUE(d.saveScreenshot(std::string(out) + "/host-toast-ko.png"));
  }
  frames(120);
  EXPECT_EQ(overlay.currentToast(), "The other Player left the room.");
  frames(130);
  EXPECT_EQ(overlay.currentToast(), "");
}

TEST_F(OverlayTest, FollowsSceneChanges) {
  overlay.toast("one");
  frames(2);
  d.replaceScene(bg::Scene::create());
  frames(2);
  // The overlay has to be the last child of the new scene, and the toast must survive the move.
  const auto& children = d.getRunningScene()->getChildren();
  ASSERT_FALSE(children.empty());
  EXPECT_EQ(children.back()->getName(), "host-overlay");
  EXPECT_EQ(overlay.currentToast(), "one");
}

// The panel takes every touch and the back key while it is open: the scene
// below hears none of them. A tap outside the window, or the back key, closes it.
TEST_F(OverlayTest, PanelKeepsInputFromTheSceneUntilClosed) {
  bg::files::setAssetRoot(BG_ASSET_DIR);
  std::vector<std::string> heard;
  auto* layer = bg::Layer::create();
  auto* keys = bg::KeyListener::create();
  keys->onReleased = [&](bg::Key) { heard.push_back("key"); };
  layer->addKeyListener(keys);
  auto* touches = bg::TouchListener::create();
  touches->onBegan = [&](const bg::Touch&) {
    heard.push_back("touch");
    return true;
  };
  layer->addTouchListener(touches);
  d.getRunningScene()->addChild(layer);

  host::CloudData data;
  data.wins = 3;
  data.achievements[2] = 1;
  auto close = [&] { overlay.setPanel(nullptr); };
  overlay.setPanel(host::storePanelNode(host::achievementsPanel(data), close), true);
  overlay.toast("on top");
  frames(2);
  ASSERT_NE(overlay.panel(), nullptr);
  if (const char* out = std::getenv("BG_TEST_OUT")) {
    EXPECT_TRUE(d.saveScreenshot(std::string(out) + "/host-achievements.png"));
  }
  d.queueTap({400, 240});  // inside the window: stays open
  frames(2);
  EXPECT_NE(overlay.panel(), nullptr);
  d.queueTap({30, 30});  // outside
  frames(2);
  EXPECT_EQ(overlay.panel(), nullptr);
  EXPECT_TRUE(heard.empty());

  overlay.setPanel(host::storePanelNode(host::leaderboardPanel(data), close), true);
  frames(2);
  if (const char* out = std::getenv("BG_TEST_OUT")) {
    EXPECT_TRUE(d.saveScreenshot(std::string(out) + "/host-leaderboard.png"));
  }
  std::vector<host::LeaderEntry> top;
  for (const char* name : {"Quentin_the_Long_Named", "bob", "cat", "dan", "eve", "fay", "gus", "hal", "ivy", "ann"})
    top.push_back({name, 40 - static_cast<int>(top.size()) * 3});
  overlay.setPanel(host::storePanelNode(host::topTenPanel(top, "ann"), close), true);
  frames(2);
  if (const char* out = std::getenv("BG_TEST_OUT")) {
    EXPECT_TRUE(d.saveScreenshot(std::string(out) + "/host-top-ten.png"));
  }
  d.queueKeyRelease(bg::Key::Back);
  frames(2);
  EXPECT_EQ(overlay.panel(), nullptr);
  EXPECT_TRUE(heard.empty());
  d.queueKeyRelease(bg::Key::Back);
  d.queueTap({30, 30});
  frames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"key", "touch"}));
}

// F11 comes through the key path a player's keyboard takes, over any scene.
TEST(OverlayWindow, F11TogglesFullScreen) {
  bg::Director& d = bg::Director::instance();
  bg::WindowOptions options;
  ASSERT_TRUE(d.open(options));
  d.runWithScene(bg::Scene::create());
  host::Overlay overlay;
  auto press = [&](bg::Key key) {
    d.queueKeyRelease(key);
    overlay.frame();
    d.step();
  };
  // Back is the control: another key on the same path must leave the window as it is.
  press(bg::Key::Back);
  EXPECT_FALSE(d.isFullscreen());
  press(bg::Key::F11);
  EXPECT_TRUE(d.isFullscreen());
  press(bg::Key::F11);
  EXPECT_FALSE(d.isFullscreen());
  overlay.release();
  d.shutdown();
}

}  // namespace
