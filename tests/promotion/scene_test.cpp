// The promotion scene, built from a loaded catalogue and driven through taps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/audio.h"
#include "platform/director.h"
#include "platform/host_call.h"
#include "platform/menu.h"
#include "platform/scene.h"
#include "platform/scene_routes.h"
#include "platform/texture.h"
#include "promotion/more_layer.h"
#include "promotion_env.h"

using namespace bg;

namespace {

class MoreSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    routes::clear();
    routes::registerScene(routes::kTitle, [] {
      Scene* s = Scene::create();
      s->setName(routes::kTitle);
      return s;
    });
    MoreLayer::registerRoute();
  }
  void TearDown() override { routes::clear(); }

  MoreLayer* show(QUELLARK_SCREEN screen, const std::vector<std::string>& installed = {}) {
    env_.serveCatalogue(promo_env::Env::entries(14));
    MoreManager* more = env_.load("US", screen);
    for (const std::string& p : installed) more->addInstalledPackage(p);
    if (!installed.empty()) env_.load("US", screen);
    EXPECT_TRUE(more->isReady());
    EXPECT_TRUE(routes::replaceWith(routes::kMore));
    Director::instance().advance(2);
    Scene* running = Director::instance().getRunningScene();
    if (!running || running->getName() != routes::kMore || running->getChildren().empty()) {
      ADD_FAILURE() << "the promotion scene is not running";
      return nullptr;
    }
    return static_cast<MoreLayer*>(running->getChildren()[0]);
  }

  static Vec2 centreOf(Node* n) {
    const Rect box = n->getWorldBoundingBox();
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
  }
  static void tap(Node* n) {
    Director::instance().queueTap(centreOf(n));
    Director::instance().advance(2);
  }
  static std::string runningName() {
    Scene* s = Director::instance().getRunningScene();
    return s ? s->getName() : "";
  }
  static void screenshot(const std::string& name) {
    const char* out = std::getenv("BG_TEST_OUT");
    const std::string dir = std::string(out ? out : ".") + "/promotion";
    std::filesystem::create_directories(dir);
    Director::instance().advance(1);
    EXPECT_TRUE(Director::instance().saveScreenshot(dir + "/" + name + ".png")) << name;
  }

  promo_env::Env env_;
};

TEST_F(MoreSceneTest, BothGridsStartBottomLeftAndHoldTwelveDistinctGames) {
  struct Case {
    QUELLARK_SCREEN screen;
    int columns, rows;
    const char* shot;
  };
  for (const Case c : {Case{QUELLARK_SCREEN_ROW, 6, 2, "grid_row"}, Case{QUELLARK_SCREEN_COL, 3, 4, "grid_col"}}) {
    SCOPED_TRACE(c.shot);
    MoreLayer* layer = show(c.screen);
    ASSERT_TRUE(layer);
    std::set<std::string> packages;
    for (int i = 0; i < kMoreIconCount; ++i) packages.insert(layer->icon(i).package);
    EXPECT_EQ(packages.size(), 12u);
    // Record i sits in row i / columns (row 0 at the bottom), column i % columns.
    for (int i = 1; i < kMoreIconCount; ++i) {
      const Vec2 a = centreOf(layer->iconItem(i - 1)), b = centreOf(layer->iconItem(i));
      if (i % c.columns == 0) {
        EXPECT_GT(b.y, a.y + 10) << i;
        EXPECT_LT(b.x, a.x) << i;
      } else {
        EXPECT_NEAR(b.y, a.y, 0.5f) << i;
        EXPECT_GT(b.x, a.x + 10) << i;
      }
    }
    const Vec2 first = centreOf(layer->iconItem(0));
    EXPECT_LT(first.x, 800.0f / c.columns);
    EXPECT_LT(first.y, 480.0f / c.rows + 40);
    screenshot(c.shot);
  }
}

TEST_F(MoreSceneTest, IconsOpenTheirStorePageAndInstalledOnesAreDimmedWithABadge) {
  MoreLayer* layer = show(QUELLARK_SCREEN_ROW, {"COM.TEST.GAME3", "com.test.game5"});
  ASSERT_TRUE(layer);
  int installed = 0;
  for (int i = 0; i < kMoreIconCount; ++i) {
    SCOPED_TRACE(i);
    MenuItem* item = layer->iconItem(i);
    const bool on = layer->icon(i).package == "com.test.game3" || layer->icon(i).package == "com.test.game5";
    EXPECT_EQ(layer->icon(i).state, on ? 1 : 0);
    EXPECT_EQ(item->getNormalImage()->getOpacity(), on ? 75 : 255);
    EXPECT_EQ(item->getChildren().size(), on ? 3u : 2u);  // normal, pressed (+ badge)
    installed += on;
    clearRecordedHostCalls();
    audio::clearPlayLog();
    tap(item);
    const auto calls = recordedHostCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(describeHostCall(calls[0].method, calls[0].args), "doGameCall \"" + layer->icon(i).package + "\"");
    EXPECT_EQ(runningName(), routes::kMore);
  }
  screenshot("installed_badges");
  EXPECT_LE(installed, 2);
}

TEST_F(MoreSceneTest, MoreGamesAsksTheHostAndStartCloseAndBackGoToTheTitle) {
  MoreLayer* layer = show(QUELLARK_SCREEN_COL);
  ASSERT_TRUE(layer);
  clearRecordedHostCalls();
  tap(layer->moreItem());
  auto calls = recordedHostCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method.name, "doRecommand");
  EXPECT_EQ(runningName(), routes::kMore);

  enum How { kStart, kClose, kBack };
  for (How how : {kStart, kClose, kBack}) {
    SCOPED_TRACE(how);
    layer = show(QUELLARK_SCREEN_COL);
    ASSERT_TRUE(layer);
    if (how == kStart) tap(layer->startItem());
    if (how == kClose) tap(layer->closeItem());
    if (how == kBack) {
      Director::instance().queueKeyRelease(Key::Back);
      Director::instance().advance(2);
    }
    EXPECT_EQ(runningName(), routes::kTitle);
  }
}

TEST_F(MoreSceneTest, EnteringHidesEveryAdvert) {
  clearRecordedHostCalls();
  ASSERT_TRUE(show(QUELLARK_SCREEN_ROW));
  bool adsOff = false;
  for (const auto& call : recordedHostCalls()) adsOff = adsOff || call.method.name == "doAlladOff";
  EXPECT_TRUE(adsOff);
}

TEST_F(MoreSceneTest, AnImageGoneSinceTheCheckLeadsToTheTitle) {
  env_.serveCatalogue(promo_env::Env::entries(12));
  MoreManager* more = env_.load();
  ASSERT_TRUE(more->isReady());
  for (const std::string& name : env_.cacheFiles()) std::filesystem::remove(MoreManager::cacheDir() + name);
  texture_cache::clear();
  EXPECT_TRUE(routes::replaceWith(routes::kMore));
  Director::instance().advance(2);
  EXPECT_EQ(runningName(), routes::kTitle);
  EXPECT_FALSE(more->isMoreViewOk());  // the title's more-games button asks the host instead
}

}  // namespace
