// Labels in the nine languages of the game: the face covers every character
// and glyphs reach the pixels; text is rasterized at the window's pixel scale.
#include "engine_fixture.h"
#include "platform/backend/backend.h"
#include "platform/label.h"
#include "platform/renderer.h"
#include "platform/scene.h"

namespace {
struct Text {
  const char* lang;
  const char* text;
};
// The Spanish and German texts contain a line break, so labels of more than one line are covered
// too.
const Text kTexts[] = {
    {"ko", "이동 할 수 없습니다."},  {"en", "No More Moves!"},       {"ja", "しばらくお待ちください。"},
    {"zh-tw", "請稍候"},               {"es", "¿Estás seguro de que\nquiere cerrar el juego?"},
    {"ru", "Пожалуйста, подождите"},   {"pt", "Não é possível conectar à rede."},
    {"fr", "L'autre joueur a quitté la salle."}, {"de", "Bist du sicher, dass du\ndas Spiel schließen willst?"},
};

// The box is in design units with y upwards, while image rows count down from the top, hence 480 -
// y: a box from y 200 to 230 covers rows 250 to 279. One pixel must equal one design unit, so this
// fits an 800 x 480 surface and not the doubled one.
int litPixelsIn(const bg::Image& img, const bg::Rect& box) {
  int n = 0;
  for (int y = int(480 - box.maxY()); y < int(480 - box.minY()); ++y)
    for (int x = int(box.minX()); x < int(box.maxX()); ++x) {
      // A box may reach past the picture; those pixels are skipped so that the index below stays
      // inside the buffer.
      if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
      // Each pixel takes four bytes and the index points at the first, red. A value above 100
      // counts as lit, which works for light text on a dark ground.
      if (img.rgba[(size_t(y) * size_t(img.width) + size_t(x)) * 4] > 100) ++n;
    }
  return n;
}
}  // namespace

class LabelTest : public EngineTest {
 protected:
  // The text language outlives a single test, so it is put back to English for whichever test runs
  // next.
  void TearDown() override {
    bg::setTextLanguage("en");
    EngineTest::TearDown();
  }
};

TEST_F(LabelTest, EveryLanguageRendersRealGlyphs) {
  for (const Text& t : kTexts) {
    SCOPED_TRACE(t.lang);
    bg::setTextLanguage(t.lang);
    EXPECT_TRUE(bg::backend::fontCovers("Arial", t.lang, t.text)) << bg::backend::fontFaceFor("Arial", t.lang, t.text);
    auto* scene = bg::Scene::create();
    auto* label = bg::Label::create(t.text, "Arial", 24);
    label->setPosition(400, 240);
    scene->addChild(label);
    director.replaceScene(scene);
    // The replaced scene comes in with the frame, so a step is needed before the pixels can show
    // the label.
    director.step();
    bg::Size size = label->getContentSize();
    EXPECT_GT(size.width, 40);
    EXPECT_GT(size.height, 20);
    int lit = litPixelsIn(director.renderer()->readPixels(), label->getWorldBoundingBox());
    // Glyphs cover part of the box, never none and never all of it (a filled box is not text).
    EXPECT_GT(lit, int(size.width * size.height * 0.04f));
    // The limits scale with the label: a 200 x 30 box has 6000 pixels and must have more than 240
    // and fewer than 3600 lit.
    EXPECT_LT(lit, int(size.width * size.height * 0.6f));
  }
  // All nine at twice the design size, for people to look at.
  ASSERT_TRUE(director.open(bg::WindowOptions::offscreenSurface(1600, 960)));
  auto* sheet = bg::Scene::create();
  float y = 450;
  for (const Text& t : kTexts) {
    bg::setTextLanguage(t.lang);
    auto* label = bg::Label::create(t.text, "Arial", 20);
    // Anchored at its top left corner, each label hangs down from y, and the next y is found by
    // subtracting its height and a gap of 4. A label 28 high moves y from 450 to 418.
    label->setAnchorPoint({0, 1});
    label->setPosition(20, y);
    y -= label->getContentSize().height + 4;
    sheet->addChild(label);
  }
  director.replaceScene(sheet);
  director.step();
  EXPECT_TRUE(director.saveScreenshot(outDir() + "/engine_labels_2x.png"));
}

TEST_F(LabelTest, CjkTextPicksTheFaceOfItsLanguage) {
  EXPECT_NE(bg::backend::fontFaceFor("Arial", "ko", "이동").find("CJK"), std::string::npos);
  EXPECT_NE(bg::backend::fontFaceFor("Arial", "ja", "ゲーム").find("CJK"), std::string::npos);
  // Hangul shown while the language is still English falls back to a face that has it.
  EXPECT_TRUE(bg::backend::fontCovers("Arial", "en", "잠시만 기다려주세요."));
}

TEST_F(LabelTest, BoxWrapsAndAlignsAndTextFollowsThePixelScale) {
  auto* scene = bg::Scene::create();
  // The width is fixed at 200 and the height of 0 leaves the label to grow with its lines. The
  // factor 2.5 checked below lies between two lines and three.
  auto* boxed = bg::Label::create("Did you have fun? If you did, please review the game.", "Arial", 24,
                                  bg::Size(200, 0), bg::HAlign::Center, bg::VAlign::Top);
  auto* one = bg::Label::create("Did you have fun?", "Arial", 24);
  scene->addChild(boxed);
  scene->addChild(one);
  director.runWithScene(scene);
  EXPECT_FLOAT_EQ(boxed->getContentSize().width, 200);
  EXPECT_GT(boxed->getContentSize().height, one->getContentSize().height * 2.5f) << "wrapped onto 3+ lines";
  auto* empty = bg::Label::create("", "Arial", 24);
  EXPECT_EQ(empty->getContentSize().width, 0);
  // The new size is read with no step in between, so changing the string has to measure the text
  // again at once.
  empty->setString("00");
  EXPECT_GT(empty->getContentSize().width, 10);

  // Both widths must be taken before the surface is reopened. Afterwards the texture should have
  // about twice the pixels, say 380 for 190, while the size in design units stays within 2.
  float width = one->getContentSize().width;
  int texture = one->texture()->width();
  ASSERT_TRUE(director.open(bg::WindowOptions::offscreenSurface(1600, 960)));
  director.step();  // redrawn at 2x
  EXPECT_NEAR(one->texture()->width(), 2 * texture, 4);
  EXPECT_NEAR(one->getContentSize().width, width, 2) << "same size in design units";
}

TEST_F(LabelTest, TextSitsWhereItsAlignmentPutsItInTheBox) {
  struct Case {
    bg::HAlign h;
    bg::VAlign v;
    float x, y;  // expected centre of the lit pixels, as a fraction of the box
  } cases[] = {
      {bg::HAlign::Left, bg::VAlign::Top, 0.1f, 0.8f},      {bg::HAlign::Center, bg::VAlign::Center, 0.5f, 0.5f},
      {bg::HAlign::Right, bg::VAlign::Bottom, 0.9f, 0.2f},  {bg::HAlign::Center, bg::VAlign::Top, 0.5f, 0.8f},
  };
  for (const Case& c : cases) {
    // The trace number names the failing case: ten times the horizontal alignment plus the
    // vertical one.
    SCOPED_TRACE(int(c.h) * 10 + int(c.v));
    auto* scene = bg::Scene::create();
    auto* label = bg::Label::create("MM", "Arial", 24, bg::Size(300, 120), c.h, c.v);
    label->setPosition(400, 240);  // box 250..550 x 180..300
    scene->addChild(label);
    director.replaceScene(scene);
    director.step();
    bg::Image img = director.renderer()->readPixels();
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x)
        if (img.rgba[(size_t(y) * size_t(img.width) + size_t(x)) * 4] > 100) sx += x, sy += 480 - y, ++n;
    // Stops the test when next to nothing was drawn, which also keeps the divisions below from
    // dividing by zero.
    ASSERT_GT(n, 50);
    // Turns the centre into a fraction of the box, whose lower left corner is (250,180). Left and
    // Top expect 0.1 and 0.8, which is x = 280 and y = 276, with a tolerance of 30 units across
    // and 18 up or down.
    EXPECT_NEAR((sx / n - 250) / 300, c.x, 0.1);
    EXPECT_NEAR((sy / n - 180) / 120, c.y, 0.15);
  }
}
