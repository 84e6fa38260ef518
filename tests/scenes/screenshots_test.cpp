// Pictures of the front end for people to look at (under BG_TEST_OUT/scenes),
// and what a picture must not show: a dialog text outside its window, or a
// dialog's rows overlapping, ragged or off their text.
#include <algorithm>
#include <vector>

#include "match_scene_env.h"
#include "platform/director.h"
#include "platform/label.h"
#include "platform/menu.h"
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
constexpr Language kLanguages[] = {{"en", 1}, {"ko", 0}, {"ja", 2}, {"zh", 3}, {"es", 4},
                                   {"ru", 5}, {"pt", 6}, {"fr", 7}, {"de", 8}};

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

bool overlap(const Rect& a, const Rect& b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// The rows of an open dialog or panel: every visible button whose centre is
// inside the window (a close button on the frame's corner is not a row) stands
// inside its frame, clear of the others and of the text, and all are one
// width. A text stands midway between the frame's top and the buttons below it.
void expectTidyWindow(const Node* window, const Label* text = nullptr) {
  constexpr float kFrame = 12;
  ASSERT_TRUE(window && window->isVisible());
  const Rect frame = window->getWorldBoundingBox();
  std::vector<Rect> rows;
  for (const Node* child : window->getChildren()) {
    if (!dynamic_cast<const bg::Menu*>(child)) continue;
    for (const Node* item : child->getChildren()) {
      const Rect box = item->getWorldBoundingBox();
      const Vec2 mid(box.minX() + box.size.width / 2, box.minY() + box.size.height / 2);
      if (item->isVisible() && frame.contains(mid)) rows.push_back(box);
    }
  }
  ASSERT_FALSE(rows.empty());
  float buttonsTop = frame.minY();
  for (size_t i = 0; i < rows.size(); ++i) {
    const Rect& r = rows[i];
    EXPECT_TRUE(r.minX() >= frame.minX() + kFrame && r.maxX() <= frame.maxX() - kFrame &&
                r.minY() >= frame.minY() + kFrame && r.maxY() <= frame.maxY() - kFrame)
        << "row " << i << " on or over the frame";
    EXPECT_FLOAT_EQ(r.size.width, rows[0].size.width) << "row " << i;
    for (size_t j = i + 1; j < rows.size(); ++j) EXPECT_FALSE(overlap(r, rows[j])) << i << " and " << j;
    if (text) {
      EXPECT_FALSE(overlap(r, text->getWorldBoundingBox())) << "row " << i << " under the text";
    }
    buttonsTop = std::max(buttonsTop, r.maxY());
  }
  if (!text) return;
  const Rect t = text->getWorldBoundingBox();
  // The frame's margin above is a little wider than the gap over the buttons.
  EXPECT_NEAR(frame.maxY() - t.maxY(), t.minY() - buttonsTop, 12) << text->getString();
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
  expectTidyWindow(title()->slidePanel());
  shot("title-slide-open", true);
  back();
  ticks(6);
  message({'w'});
  ticks(5);
  shot("title-waiting");
}

TEST_F(ScreenshotsTest, TitleDialogsAndWaitingViewInEveryLanguage) {
  for (const Language& l : kLanguages) {
    SCOPED_TRACE(l.code);
    ex_cLanguage = l.index;
    setTextLanguage(l.code);
    for (bool consent : {false, true}) {
      consentOn_ = consent;
      run("title");
      pressTitle(MenuId::Main, 6);
      expectTidyWindow(title()->dialogWindow());
      shot(std::string("title-settings") + (consent ? "-privacy-" : "-") + l.code, l.index == 1);
    }
    run("title");
    pressTitle(MenuId::Main, 5);
    expectInside(title()->dialogLabel());
    expectTidyWindow(title()->dialogWindow(), title()->dialogLabel());
    shot(std::string("title-quit-") + l.code, l.index == 1);
    ex_cReviewPopup = 1;
    run("title");
    expectInside(title()->dialogLabel());
    expectTidyWindow(title()->dialogWindow(), title()->dialogLabel());
    shot(std::string("title-review-") + l.code);
    run("title");
    message({'w'});
    ticks(5);
    ASSERT_TRUE(title()->waiting());
    const Rect text = title()->waitLabel()->getWorldBoundingBox();
    EXPECT_FALSE(overlap(text, title()->spinner()->getWorldBoundingBox())) << title()->waitLabel()->getString();
    EXPECT_GE(text.minX(), 0);
    shot(std::string("title-waiting-") + l.code);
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
  expectTidyWindow(setup()->dialogWindow());
  shot("setup-settings", true);
}
