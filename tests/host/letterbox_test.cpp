// The desktop host's 5:3 screen inside any window.
#include "letterbox.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame_skipper.h"
#include "platform/director.h"
#include "platform/scene.h"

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

// What a scene draws beyond its screen (the title's side panel waiting off the
// right edge) is covered by the bars, in the window and in a screenshot (read
// before the frame ends) alike.
TEST(HostLetterbox, NothingOfTheSceneShowsInTheBars) {
  bg::Director& d = bg::Director::instance();
  ASSERT_TRUE(d.open(bg::WindowOptions::offscreenSurface(1000, 480)));
  d.setRenderer(std::make_unique<host::FrameSkipper>(std::make_unique<host::Letterbox>(d.takeRenderer())));
  bg::Scene* scene = bg::Scene::create();
  bg::ColorLayer* red = bg::ColorLayer::create({255, 0, 0, 255});
  red->setPosition(150, 0);  // design x 150..950: into the right bar, which starts at 800
  scene->addChild(red);
  d.runWithScene(scene);
  d.step();
  bg::Renderer& r = *d.renderer();
  const bg::Image frame = r.readPixels();
  r.beginFrame({0, 0, 0, 255});
  scene->visit(r, bg::Transform{}, 255);
  const bg::Image shot = r.readPixels();
  r.endFrame();
  for (const bg::Image* image : {&frame, &shot}) {
    ASSERT_EQ(image->width, 1000);
    auto isRed = [&](int x) {
      const uint8_t* p = &image->rgba[(size_t(240) * 1000 + size_t(x)) * 4];
      return p[0] > 200 && p[1] < 40 && p[2] < 40;
    };
    EXPECT_TRUE(isRed(850));   // design x 750, inside the screen
    EXPECT_FALSE(isRed(950));  // design x 850, in the bar
    EXPECT_FALSE(isRed(50));   // the left bar
  }
  d.shutdown();
}
