#include "overlay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/director.h"
#include "platform/input.h"
#include "platform/label.h"
#include "platform/scene.h"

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
  const auto& children = d.getRunningScene()->getChildren();
  ASSERT_FALSE(children.empty());
  EXPECT_EQ(children.back()->getName(), "host-overlay");
  EXPECT_EQ(overlay.currentToast(), "one");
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
