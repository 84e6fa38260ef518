// The 1x, 2x and 3x picture sets: which one a pixel scale takes, how the cache
// swaps them in place, and the viewport a host may give the design area.
#include "engine_fixture.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace tc = bg::texture_cache;

TEST(PictureSets, APixelScaleTakesTheSetThatFitsAndNamesGoBesideThe1xFile) {
  const std::pair<float, int> scales[] = {{0.5f, 1}, {1, 1}, {1.25f, 1}, {1.6f, 2}, {2, 2}, {2.25f, 2}, {3, 3}, {4.5f, 3}};
  for (auto [scale, set] : scales) EXPECT_EQ(tc::setForPixelScale(scale), set) << scale;
  EXPECT_EQ(tc::fileInSet("ingame/board.png", 1), "ingame/board.png");
  EXPECT_EQ(tc::fileInSet("ingame/board.png", 2), "ingame/board@2x.png");
  EXPECT_EQ(tc::fileInSet("title/bottommore.webp", 3), "title/bottommore@3x.webp");
  EXPECT_EQ(tc::fileInSet("/cache/v1.0/icon", 2), "/cache/v1.0/icon@2x");
}

TEST_F(EngineTest, TheCacheSwapsSetsInPlaceKeepingDesignSizes) {
  bg::Texture* t = tc::get("sharp.png");
  bg::Texture* plain = tc::get("red.png");  // no other sets
  ASSERT_TRUE(t && plain);
  EXPECT_EQ(t->scale(), 1);

  ASSERT_TRUE(director.open(bg::WindowOptions::offscreenSurface(1600, 960)));
  EXPECT_EQ(tc::pictureSet(), 2);
  EXPECT_EQ(tc::get("sharp.png"), t) << "same texture, sprites keep it";
  EXPECT_EQ(t->scale(), 2);
  EXPECT_EQ(t->image().width, 80);
  EXPECT_EQ(t->size(), bg::Size(40, 20));
  EXPECT_EQ(plain->scale(), 1);

  auto* scene = bg::Scene::create();
  auto* s = bg::Sprite::create("sharp.png");
  s->setPosition(400, 240);
  scene->addChild(s);
  director.runWithScene(scene);
  director.step();
  EXPECT_EQ(s->getContentSize(), bg::Size(40, 20));
  EXPECT_TRUE(isGreen(pixelAt({400, 240})));
  EXPECT_TRUE(isGreen(pixelAt({381, 231})));  // the 2x picture fills the same design box
  EXPECT_FALSE(isGreen(pixelAt({378, 240})));

  // A 3x file that does not divide by three is passed over for the 2x one.
  ASSERT_TRUE(director.open(bg::WindowOptions::offscreenSurface(2400, 1440)));
  EXPECT_EQ(tc::pictureSet(), 3);
  EXPECT_EQ(tc::get("sharp.png")->scale(), 2);
}

TEST_F(EngineTest, AViewportPlacesTheDesignAreaAndTouchesFollowIt) {
  ASSERT_TRUE(director.open(bg::WindowOptions::offscreenSurface(1280, 1024)));
  director.renderer()->setViewport(bg::Rect(0, 128, 1280, 768));  // 5:3 with bars above and below
  EXPECT_FLOAT_EQ(director.pixelScale(), 1.6f);
  auto* scene = bg::Scene::create();
  auto* s = bg::Sprite::create("red.png");
  s->setPosition(20, 10);  // the design area's lower-left corner
  scene->addChild(s);
  director.runWithScene(scene);
  director.step();
  bg::Image img = director.renderer()->readPixels();
  auto red = [&](int x, int y) {
    const uint8_t* q = &img.rgba[(size_t(y) * 1280 + size_t(x)) * 4];
    return isRed(bg::Color4B{q[0], q[1], q[2], q[3]});
  };
  EXPECT_TRUE(red(2, 1024 - 128 - 2));
  EXPECT_FALSE(red(2, 1024 - 126)) << "the bar below stays clear";
  bg::Vec2 p = director.designFromWindow({640, 512});
  EXPECT_FLOAT_EQ(p.x, 400);
  EXPECT_FLOAT_EQ(p.y, 240);
  p = director.designFromWindow({0, 100});
  EXPECT_GT(p.y, 480) << "a touch in the bar above lands beyond the design area";
}
