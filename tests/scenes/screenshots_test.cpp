// Pictures of the front end for people to look at (under BG_TEST_OUT/scenes),
// and the one thing a picture must not show: a dialog text outside its window.
#include "match_scene_env.h"
#include "platform/director.h"
#include "platform/label.h"
#include "platform/node.h"
#include "scenes/select_layer.h"
#include "scenes/title_layer.h"
#include "scenes_fixture.h"
#include "settings/settings.h"

using namespace bg;
using MenuId = TitleLayer::MenuId;

namespace {

class ScreenshotsTest : public ScenesTest {
 protected:
  bool pictures() const override { return true; }
  void shot(const std::string& name, bool alsoAt2x = false) {
    match_env::screenshot("scenes", name);
    if (alsoAt2x) match_env::screenshotAt2x("scenes", name);
  }
  void pressTitle(MenuId menu, int tag) {
    Vec2 p;
    ASSERT_TRUE(title()->tapPoint(menu, tag, &p));
    tap(p);
  }
};

struct Language {
  const char* code;
  uint8_t index;
};
constexpr Language kLanguages[] = {{"en", 1}, {"ko", 0}, {"ja", 2}, {"ru", 5}, {"de", 8}};

// The label's box inside its parent window, with the frame's margin.
void expectInside(const Label* label) {
  ASSERT_TRUE(label->getParent());
  const Rect box = label->getBoundingBox();
  const Size window = label->getParent()->getContentSize();
  EXPECT_GE(box.minX(), 12) << label->getString();
  EXPECT_LE(box.maxX(), window.width - 12) << label->getString();
  EXPECT_GE(box.minY(), 60) << label->getString();  // clear of the buttons' row
  EXPECT_LE(box.maxY(), window.height - 12) << label->getString();
}

}  // namespace

TEST_F(ScreenshotsTest, SplashTitlePanelAndWaitingView) {
  run("splash");
  shot("splash", true);
  run("title");
  ticks(1);
  shot("title-video-button");
  run("title");
  ticks(1);
  shot("title-social-button");
  pressTitle(MenuId::Bottom, 4);
  ticks(6);
  shot("title-slide-open", true);
  back();
  ticks(6);
  message({'w'});
  ticks(5);
  shot("title-waiting");
}

TEST_F(ScreenshotsTest, TitleDialogsInFiveLanguages) {
  for (const Language& l : kLanguages) {
    SCOPED_TRACE(l.code);
    ex_cLanguage = l.index;
    setTextLanguage(l.code);
    for (bool consent : {false, true}) {
      consentOn_ = consent;
      run("title");
      pressTitle(MenuId::Main, 6);
      shot(std::string("title-settings") + (consent ? "-privacy-" : "-") + l.code, l.index == 1);
    }
    run("title");
    pressTitle(MenuId::Main, 5);
    expectInside(title()->dialogLabel());
    shot(std::string("title-quit-") + l.code, l.index == 1);
    ex_cReviewPopup = 1;
    run("title");
    expectInside(title()->dialogLabel());
    shot(std::string("title-review-") + l.code);
  }
}

TEST_F(ScreenshotsTest, SetupWithEachColourAndLevel) {
  run("setup");
  for (int level = 0; level < 4; ++level) {
    const int colour = level % 2;
    for (int tag : {2 + colour, 4 + level}) {
      Vec2 p;
      ASSERT_TRUE(setup()->tapPoint(false, tag, &p));
      tap(p);
    }
    shot("setup-" + std::string(colour ? "white" : "black") + "-level" + std::to_string(level + 1), level == 0);
  }
  Vec2 p;
  ASSERT_TRUE(setup()->tapPoint(false, 1, &p));
  tap(p);
  shot("setup-settings", true);
}
