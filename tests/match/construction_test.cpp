// What the construction reads from the settings: the tutorial rule, the
// players' names, the online-only nodes and the language fallback.
#include <filesystem>

#include "match/stone_sprite.h"
#include "match_fixture.h"
#include "platform/sprite.h"
#include "platform/director.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "platform/texture.h"
#include "settings/settings.h"

using namespace match;

struct Build {
  int playType;
  int level;
  int tutorialSeen;     // ex_cTutorial before
  bool tutorial;        // tutorial nodes built
  int tutorialSeenAfter;
  const char* names;
};

class Construction : public MatchTest, public ::testing::WithParamInterface<Build> {};

TEST_P(Construction, FollowsTheSettings) {
  const Build b = GetParam();
  ex_cTutorial = static_cast<uint8_t>(b.tutorialSeen);
  ex_cPlayType = static_cast<uint8_t>(b.playType);
  ex_cLevel = static_cast<uint8_t>(b.level);
  bg::Scene* scene = BoardLayer::createScene();
  layer_ = static_cast<BoardLayer*>(scene->getChildren()[0]);
  bg::Director::instance().runWithScene(scene);
  frames(1);
  EXPECT_EQ(probe().hasTutorial(), b.tutorial);
  EXPECT_EQ(ex_cTutorial, b.tutorialSeenAfter);
  EXPECT_EQ(probe().names(), b.names);
  EXPECT_EQ(probe().hasCountdown(), b.playType == 3);
  EXPECT_EQ(probe().workerThreaded(), b.playType == 1);
  EXPECT_EQ(layer_->dlgKind(), kFirstPlayer);  // the first-player notice, every play type
  EXPECT_TRUE(probe().undoGreyShown());
  EXPECT_FALSE(probe().undoOffered());
  EXPECT_FALSE(onScreen(BoardLayer::Tap::PauseButton));  // not during the opening
  // Copies share the first one's texture instead of loading the file again.
  for (int k = 1; k < 15; ++k) {
    EXPECT_EQ(probe().stone(true, k)->getTexture(), probe().stone(true, 0)->getTexture());
    EXPECT_EQ(probe().offStone(false, k)->getTexture(), probe().offStone(false, 0)->getTexture());
  }
  for (int k = 1; k < 4; ++k) EXPECT_EQ(probe().die(k)->getTexture(), probe().die(0)->getTexture());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Construction,
    ::testing::Values(Build{1, 0, 1, true, 1, "Me/Level 1"},    // lowest level: always
                      Build{1, 2, 0, true, 1, "Me/Level 3"},    // first time at another level: saved
                      Build{1, 2, 1, false, 1, "Me/Level 3"},   // only once
                      Build{2, 0, 0, false, 0, "Player1/Player2"},
                      Build{3, 0, 0, false, 0, "Me/Opponent"}));

TEST_F(MatchTest, UnknownLanguageCodeShowsTheEnglishNotice) {
  ex_cLanguage = 9;
  startMatch(kPlayTwoOnDevice);
  EXPECT_EQ(probe().noMoveText(), "No More Moves!");
}

// A damaged install: every picture missing. The match is still built and
// drawn, showing nothing of what is missing, and the opening plays out.
TEST_F(MatchPictureTest, MissingPicturesDrawNothingAndBreakNothing) {
  std::string empty = "/tmp/bg_no_assets_XXXXXX";
  ASSERT_TRUE(mkdtemp(empty.data()));
  bg::texture_cache::clear();
  bg::files::setAssetRoot(empty);
  ex_cPlayType = 1;
  bg::Scene* scene = BoardLayer::createScene();
  layer_ = static_cast<BoardLayer*>(scene->getChildren()[0]);
  bg::Director::instance().runWithScene(scene);
  frames(6 * 60);
  for (int i = 0; i < 40; ++i) {
    playerAct();
    ticks(5);
  }
  EXPECT_EQ(probe().die(0)->getTexture(), nullptr);
  bg::texture_cache::clear();  // the next test loads the real tree again
  std::filesystem::remove(empty);
}
