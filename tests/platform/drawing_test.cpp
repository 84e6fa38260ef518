// What reaches the pixels: draw order, exact-fit mapping, tint and opacity,
// texture rectangles, nine-slice frames, and a screenshot to look at.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine_fixture.h"
#include "platform/action.h"
#include "platform/backend/backend.h"
#include "platform/button.h"
#include "platform/menu.h"
#include "platform/label.h"
#include "platform/nine_slice.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace {
// Puts the middle of a new sprite at p, counted from the parent's lower-left corner. The file must
// be one of the fixture's good images, because create gives null for the others and the result is
// used unchecked. The parent holds the sprite; the returned pointer is for changing it later.
bg::Sprite* at(bg::Node* parent, const char* file, bg::Vec2 p, int z) {
  auto* s = bg::Sprite::create(file);
  s->setPosition(p);
  parent->addChild(s, z);
  return s;
}

// A renderer that takes no image (an image past a graphics card's size limit),
// counting what it is asked.
class RefusingRenderer : public bg::Renderer {
 public:
  int pixelWidth() const override { return 800; }
  int pixelHeight() const override { return 480; }
  bg::GpuTexture* upload(const bg::Image&) override {
    ++uploads;
    return nullptr;
  }
  void destroy(bg::GpuTexture*) override {}
  void beginFrame(bg::Color4B) override {}
  // Draws are told apart by the texture pointer alone. An image whose upload was refused but which
  // was drawn all the same would arrive with a null texture and be counted as solid, which is how
  // the test below notices it.
  void drawTriangles(bg::GpuTexture* texture, const bg::Vertex*, int, const int*, int) override {
    (texture ? textured : solid) += 1;
  }
  void endFrame() override {}
  bg::Image readPixels() override { return {}; }
  bool savePng(const std::string&) override { return false; }
  int uploads = 0, textured = 0, solid = 0;
};
}  // namespace

TEST_F(EngineTest, ChildrenDrawInZOrderThenInTheOrderTheyWereAdded) {
  auto* scene = bg::Scene::create();
  auto* red = at(scene, "red.png", {100, 100}, 1);
  auto* green = at(scene, "green.png", {110, 100}, 1);  // same z, added later: on top
  at(scene, "blue.png", {120, 100}, 0);     // lower z: beneath both
  director.runWithScene(scene);
  director.step();
  // Each picture is 40 wide, so red covers x 80 to 120, green 90 to 130 and blue 100 to 140. All
  // three meet at 105, red is alone at 85, green covers blue at 125, and blue is alone at 137.
  EXPECT_TRUE(isGreen(pixelAt({105, 100})));
  EXPECT_TRUE(isRed(pixelAt({85, 100})));
  EXPECT_TRUE(isGreen(pixelAt({125, 100}))) << "blue is behind";
  EXPECT_TRUE(isBlue(pixelAt({137, 100})));

  red->setLocalZOrder(1);  // re-set z: last among its equals
  director.step();
  EXPECT_TRUE(isRed(pixelAt({105, 100})));
  // Red now lies under blue, which has z 0, and green is hidden, so the point where all three meet
  // must turn blue.
  red->setLocalZOrder(-1);
  green->setVisible(false);
  director.step();
  EXPECT_TRUE(isBlue(pixelAt({105, 100})));
}

TEST_F(EngineTest, ExactFitStretchesBothAxesOfAnotherWindowSize) {
  ASSERT_TRUE(director.open(bg::WindowOptions::offscreenSurface(1600, 600)));  // 2x across, 1.25x up
  auto* scene = bg::Scene::create();
  at(scene, "red.png", {400, 240}, 0);   // 40 x 20 -> 80 x 25 pixels
  at(scene, "green.png", {20, 10}, 0);   // lower-left corner
  director.runWithScene(scene);
  director.step();
  // Read directly, since pixelAt takes design points and the mapping itself is tested here. Row 0
  // is the top of the picture, so a low design y lands in a high row.
  bg::Image img = director.renderer()->readPixels();
  ASSERT_EQ(img.width, 1600);
  ASSERT_EQ(img.height, 600);
  auto px = [&](int x, int y) {
    const uint8_t* q = &img.rgba[(size_t(y) * 1600 + size_t(x)) * 4];
    return bg::Color4B{q[0], q[1], q[2], q[3]};
  };
  EXPECT_TRUE(isRed(px(800, 300)));
  EXPECT_TRUE(isRed(px(762, 288)));   // just inside 760..840 x 287.5..312.5
  EXPECT_FALSE(isRed(px(757, 300)));
  EXPECT_FALSE(isRed(px(800, 285)));
  // Green covers design 0..40 x 0..20, which is pixels 0..80 x 575..600. The first two points lie
  // just inside opposite corners and the third is just past the right edge.
  EXPECT_TRUE(isGreen(px(2, 597)));
  EXPECT_TRUE(isGreen(px(78, 576)));
  EXPECT_FALSE(isGreen(px(82, 597)));

  // Window pixels (y down) map back to design units.
  bg::Vec2 p = director.designFromWindow({1600, 0});
  EXPECT_FLOAT_EQ(p.x, 800);
  EXPECT_FLOAT_EQ(p.y, 480);
  // Across, 800 / 2 = 400; up, 480 - 450 / 1.25 = 120.
  p = director.designFromWindow({800, 450});
  EXPECT_FLOAT_EQ(p.x, 400);
  EXPECT_FLOAT_EQ(p.y, 120);
  // The two axes scale by 2 and 1.25; the single figure expected is the one across.
  EXPECT_FLOAT_EQ(director.pixelScale(), 2);
}

TEST_F(EngineTest, TintAndCascadedOpacityReachThePixels) {
  auto* scene = bg::Scene::create();
  auto* grey = at(scene, "sheet.png", {100, 100}, 0);
  // White times the tint gives the tint itself, so the pixel shows kGrey unmixed.
  grey->setTextureRect(bg::Rect(30, 0, 10, 10));  // the white cell
  grey->setColor(bg::colors::kGrey);
  grey->setScale(4);
  auto* parent = at(scene, "red.png", {300, 100}, 0);
  parent->setOpacity(128);
  auto* child = bg::Sprite::create("green.png");
  // The parent's lower-left corner is at (280, 90), so the child's middle comes to (300, 150), the
  // point read below.
  child->setPosition(20, 60);  // above the parent, in its space
  parent->addChild(child);
  auto* alone = at(scene, "red.png", {500, 100}, 0);
  alone->setOpacity(128);
  // Cascading concerns the children only: the sprite itself is still drawn at its own 128, while
  // the child on it stays at 255.
  alone->setCascadeOpacity(false);
  at(alone, "green.png", {20, 60}, 0);
  director.runWithScene(scene);
  director.step();
  bg::Color4B g = pixelAt({100, 100});
  EXPECT_NEAR(g.r, 166, 3);
  EXPECT_NEAR(g.b, 166, 3);
  // Unscaled, the cell would end at x = 105; scaled by 4 it reaches 120, so 118 is covered.
  EXPECT_NEAR(pixelAt({118, 100}).r, 166, 3) << "scaled 4x: 40 units wide";
  // Full red at opacity 128 over the black clear colour leaves about 128 in the red channel.
  EXPECT_NEAR(pixelAt({300, 100}).r, 128, 4);
  EXPECT_NEAR(pixelAt({300, 150}).g, 128, 4) << "the child fades with its parent";
  EXPECT_NEAR(pixelAt({500, 100}).r, 128, 4);
  EXPECT_EQ(pixelAt({500, 150}).g, 255) << "without cascading the child keeps its own opacity";
}

TEST_F(EngineTest, TextureRectanglesAndNineSliceFrames) {
  auto* scene = bg::Scene::create();
  auto* cell = bg::Sprite::create("sheet.png", bg::Rect(20, 0, 10, 10));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->getContentSize(), bg::Size(10, 10));
  cell->setPosition(50, 50);
  scene->addChild(cell);
  // The second rectangle is the part that stretches. It leaves a border of 18 on each side, as 18
  // + 12 + 18 = 48.
  auto* window = bg::NineSliceSprite::create("frame.png", bg::Rect(0, 0, 48, 48), bg::Rect(18, 18, 12, 12));
  ASSERT_NE(window, nullptr);
  // Centred on (400, 240), the box covers x 250 to 550 and y 190 to 290.
  window->setContentSize({300, 100});
  window->setPosition(400, 240);
  scene->addChild(window);
  director.runWithScene(scene);
  director.step();
  EXPECT_TRUE(isBlue(pixelAt({50, 50})));
  cell->setTextureRect(bg::Rect(10, 0, 10, 10));
  director.step();
  EXPECT_TRUE(isGreen(pixelAt({50, 50})));
  // Corners keep 18 units of border; the middle stretches.
  EXPECT_LT(pixelAt({255, 195}).r, 60);
  EXPECT_LT(pixelAt({400, 285}).r, 60);
  EXPECT_GT(pixelAt({400, 240}).r, 200);
  // This point is 20 units in from the left and bottom edges, just past the border of 18. Had the
  // whole picture been stretched, the left border would be 18 * 300 / 48 = 112.5 wide and the
  // point dark.
  EXPECT_GT(pixelAt({270, 210}).r, 200);
  EXPECT_EQ(pixelAt({240, 240}).r, 0) << "nothing outside the box";
}

TEST_F(EngineTest, WebpLoadsAndMissingOrBrokenImagesGiveNull) {
  auto* webp = bg::Sprite::create("green.webp");
  ASSERT_NE(webp, nullptr);
  EXPECT_EQ(webp->getContentSize(), bg::Size(4, 2));
  webp->setScale(10);
  webp->setPosition(400, 240);
  auto* scene = bg::Scene::create();
  scene->addChild(webp);
  director.runWithScene(scene);
  director.step();
  bg::Color4B c = pixelAt({400, 240});
  EXPECT_NEAR(c.g, 200, 2);
  EXPECT_LT(c.r + c.b, 4);

  EXPECT_EQ(bg::texture_cache::get("green.webp"), webp->getTexture()) << "loaded once";
  for (const char* bad : {"missing.png", "broken.png", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(bg::Sprite::create(bad), nullptr);
    EXPECT_EQ(bg::Sprite::create(bad, bg::Rect(0, 0, 1, 1)), nullptr);
    EXPECT_EQ(bg::NineSliceSprite::create(bad, bg::Rect(0, 0, 4, 4), bg::Rect(1, 1, 2, 2)), nullptr);
    EXPECT_EQ(bg::MenuItem::createFromFile(bad, nullptr), nullptr);
    EXPECT_EQ(bg::Button::create(bad), nullptr);
    // Unlike create, createOrEmpty still gives a sprite when the picture can't be had, with no
    // texture and no size.
    bg::Sprite* empty = bg::Sprite::createOrEmpty(bad);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize(), bg::Size(0, 0));
  }
  EXPECT_EQ(bg::Sprite::createOrEmpty("green.webp")->getTexture(), webp->getTexture());
  auto* keep = bg::Sprite::create("red.png");
  keep->setTexture("missing.png");  // a missing image leaves the sprite as it was
  EXPECT_EQ(keep->getContentSize(), bg::Size(40, 20));
}

TEST_F(EngineTest, AnImageTheRendererRefusesDrawsNothingInsteadOfASolidBox) {
  auto owned = std::make_unique<RefusingRenderer>();
  // Kept before the move, so that the counters can be read while the director owns the renderer.
  RefusingRenderer* r = owned.get();
  director.setRenderer(std::move(owned));
  auto* scene = bg::Scene::create();
  scene->addChild(bg::ColorLayer::create({0, 0, 80, 255}));
  at(scene, "red.png", {100, 100}, 0);
  auto* frame = bg::NineSliceSprite::create("frame.png", bg::Rect(0, 0, 48, 48), bg::Rect(18, 18, 12, 12));
  scene->addChild(frame);
  scene->addChild(bg::Label::create("text", "Arial", 20));
  director.runWithScene(scene);
  director.advance(3);
  EXPECT_EQ(r->solid, 3) << "only the colour layer, once a frame";
  EXPECT_EQ(r->textured, 0);
  // The three are red.png, frame.png and the picture of the label's text. Offered again in each of
  // the three frames, they would make nine.
  EXPECT_EQ(r->uploads, 3) << "each image is offered once, not every frame";
}

TEST_F(EngineTest, AScreenshotOfASmallSceneIsSaved) {
  auto* scene = bg::Scene::create();
  scene->addChild(bg::ColorLayer::create({30, 90, 50, 255}));
  auto* window = bg::NineSliceSprite::create("frame.png", bg::Rect(0, 0, 48, 48), bg::Rect(18, 18, 12, 12));
  window->setContentSize({360, 160});
  window->setPosition(400, 300);
  scene->addChild(window, 1);
  auto* label = bg::Label::create("Screenshot\nof the engine", "Arial", 28, bg::Size(320, 0), bg::HAlign::Center);
  label->setColor(bg::colors::kBlack);
  // The middle of the window in its own space, half of 360 x 160.
  label->setPosition(180, 80);
  window->addChild(label);
  for (int i = 0; i < 5; ++i) {
    auto* s = at(scene, i % 2 ? "red.png" : "blue.png", {float(140 + 130 * i), 110}, 2);
    s->setRotation(float(20 * i));
    s->setScale(1.5f);
  }
  director.runWithScene(scene);
  director.step();
  std::string path = outDir() + "/engine_screenshot.png";
  // A picture left by an earlier run must not make the checks below pass.
  std::filesystem::remove(path);
  ASSERT_TRUE(director.saveScreenshot(path));
  bg::Image back = bg::backend::loadImage(path);
  EXPECT_EQ(back.width, 800);
  EXPECT_EQ(back.height, 480);
  EXPECT_FALSE(director.saveScreenshot("/nonexistent-dir/x.png"));
}

TEST_F(EngineTest, AWindowDrawsResizesAndTogglesFullScreenOnTheDummyDriver) {
  bg::WindowOptions options;
  options.width = 640;
  options.height = 384;
  ASSERT_TRUE(director.open(options));
  auto* scene = bg::Scene::create();
  at(scene, "red.png", {400, 240}, 0);
  director.runWithScene(scene);
  director.step();
  EXPECT_EQ(director.getFrameSize(), bg::Size(640, 384));
  std::string path = outDir() + "/engine_window.png";
  ASSERT_TRUE(director.saveScreenshot(path));
  bg::Image shot = bg::backend::loadImage(path);
  ASSERT_EQ(shot.width, 640);
  // The middle of the design, (400, 240), falls on pixel (320, 192) of a 640 x 384 window; each
  // pixel takes four bytes.
  const uint8_t* centre = &shot.rgba[(size_t(192) * 640 + 320) * 4];
  EXPECT_GT(centre[0], 200);
  EXPECT_LT(centre[1], 60);

  director.setWindowSize(800, 480);
  // The size is compared only after the events have been polled and a frame drawn.
  EXPECT_TRUE(director.pollEvents(nullptr));
  director.step();
  EXPECT_EQ(director.getFrameSize(), bg::Size(800, 480));
  EXPECT_FALSE(director.isFullscreen());
  director.toggleFullscreen();
  EXPECT_TRUE(director.isFullscreen());
  director.toggleFullscreen();
  EXPECT_FALSE(director.isFullscreen());
  director.end();
  EXPECT_FALSE(director.pollEvents(nullptr)) << "the game loop stops";
}

// A picture's size is checked from its header, so a tiny download that would
// decode to gigabytes is refused without decoding it.
TEST(ImageFiles, PicturesPastTheSizeLimitAreRefusedInEveryFormat) {
  const std::string dir = EngineTest::outDir() + "/image-limits";
  std::filesystem::create_directories(dir);
  struct Case {
    int width, height;
    const char* webp;  // cwebp options, or null for the PNG itself
    bool loads;
  };
  // The limit is 4096 on either side: exactly 4096 loads, and one more is refused even where the
  // other side is 1.
  const Case cases[] = {
      {4096, 2, nullptr, true},       {4097, 1, nullptr, false},      {1, 4097, nullptr, false},
      {4096, 2, "-lossless", true},   {4097, 1, "-lossless", false},  {4097, 2, "-q 50", false},
      {2, 4097, "-q 50 -alpha_q 50", false},
  };
  for (const Case& c : cases) {
    bg::Image image;
    image.width = c.width;
    image.height = c.height;
    image.rgba.assign(size_t(c.width) * size_t(c.height) * 4, 255);
    // One transparent pixel gives the alpha option something to encode, since a fully opaque
    // picture needs no alpha channel.
    if (c.webp && std::string(c.webp).find("alpha") != std::string::npos) image.rgba[3] = 0;
    const std::string name = dir + "/" + std::to_string(c.width) + "x" + std::to_string(c.height);
    // Writing has no such limit, so the oversized pictures can be made with the engine's own
    // writer.
    ASSERT_TRUE(bg::backend::writePng(image, name + ".png"));
    std::string file = name + ".png";
    if (c.webp) {
      // The second character tells the options apart: 'l' in "-lossless", 'q' in "-q 50".
      file = name + (c.webp[1] == 'l' ? "-lossless" : "-lossy") + ".webp";
      const std::string command = std::string("cwebp -quiet ") + c.webp + " " + name + ".png -o " + file;
      ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    const bg::Image back = bg::backend::loadImage(file);
    // A refused picture comes back as an empty image.
    EXPECT_EQ(!back.empty(), c.loads) << file;
    if (c.loads) {
      EXPECT_EQ(back.width, c.width) << file;
    }
  }
}
