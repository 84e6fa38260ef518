// The desktop host's 5:3 screen inside any window.
#include "letterbox.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame_skipper.h"
#include "platform/director.h"

TEST(HostLetterbox, TheLargestCentredBoxOfTheDesignsShape) {
  struct Case {
    int w, h;
    bg::Rect box;
  };
  const Case cases[] = {
      {800, 480, {0, 0, 800, 480}},        // exactly 5:3
      {1600, 960, {0, 0, 1600, 960}},
      {1280, 1024, {0, 128, 1280, 768}},   // taller: bars above and below
      {1920, 1080, {60, 0, 1800, 1080}},   // wider: bars left and right
      {801, 480, {0, 0, 800, 480}},        // one spare column stays on the right
      {1000, 481, {99, 0, 802, 481}},
      {0, 480, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(host::letterbox(c.w, c.h, {800, 480}), c.box);
  }
}

// The host's renderer chain (frame skipper over letterbox over the surface): touches in
// window pixels land on the design area's own units, and text and pictures follow the box's scale.
TEST(HostLetterbox, TouchesAndPixelScaleFollowTheBoxThroughTheHostsRenderers) {
  bg::Director& d = bg::Director::instance();
  ASSERT_TRUE(d.open(bg::WindowOptions::offscreenSurface(1280, 1024)));
  d.setRenderer(std::make_unique<host::FrameSkipper>(std::make_unique<host::Letterbox>(d.takeRenderer())));
  EXPECT_EQ(d.renderer()->viewport(), bg::Rect(0, 128, 1280, 768));
  EXPECT_FLOAT_EQ(d.pixelScale(), 1.6f);
  const bg::Vec2 centre = d.designFromWindow({640, 512});
  EXPECT_FLOAT_EQ(centre.x, 400);
  EXPECT_FLOAT_EQ(centre.y, 240);
  const bg::Vec2 corner = d.designFromWindow({0, 128});
  EXPECT_FLOAT_EQ(corner.x, 0);
  EXPECT_FLOAT_EQ(corner.y, 480);
  d.shutdown();
}
