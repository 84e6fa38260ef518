/*
 * Sets up the process-wide state a match-scene test runs on, drives the scene frame by frame and
 * saves pictures of it. The helpers share the one Director instance, so open comes first and close
 * last, given the folder open returned. Input is only queued and takes effect as frames advance.
 */
#include "match_scene_env.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "match/board_layer.h"
#include "null_renderer.h"
#include "platform/audio.h"
#include "platform/director.h"
#include "platform/files.h"
#include "platform/host_call.h"
#include "platform/input.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace bg;

namespace match_env {

std::string open(const char* prefix, bool pictures) {
  // mkdtemp replaces the six X's in place, so tmpl holds the real folder name afterwards.
  std::string tmpl = std::string("/tmp/") + prefix + "_XXXXXX";
  if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "no temporary folder";
  files::setWritableDir(tmpl + "/");
  files::setAssetRoot(BG_ASSET_DIR);
  g_strInfoName.clear();
  infoRead();  // no file yet: names it
  // Assigned after infoRead, so these values stand whatever it set.
  ex_cSound = 1;
  ex_cTutorial = 1;  // no tutorial overlay
  ex_cLanguage = 1;
  ex_cLocalWin = 0;
  ex_cPlayer1 = kBlack;
  ex_cPlayer2 = kWhite;
  ex_nPlayer1Win = 0;
  ex_nPlayer1Lose = 0;
  setTextLanguage("en");
  BoardLayer::setLeaveHandler([] {});
  EXPECT_TRUE(Director::instance().open(bg::WindowOptions::offscreenSurface(800, 480)));
  if (!pictures) Director::instance().setRenderer(std::make_unique<NullRenderer>());
  setHostCallRecording(true);
  return tmpl;
}

void close(const std::string& dir) {
  Director::instance().shutdown();
  audio::shutdown();  // frees the sound effects the match loaded
  setHostCallRecording(false);
  BoardLayer::setLeaveHandler(nullptr);
  std::filesystem::remove_all(dir);
}

BoardLayer* runMatch() {
  Scene* scene = BoardLayer::createScene();
  if (scene->getChildren().empty()) {
    ADD_FAILURE() << "the match scene has no layer";
    return nullptr;
  }
  // The cast is unchecked: it relies on the BoardLayer being the scene's first child.
  auto* layer = static_cast<BoardLayer*>(scene->getChildren()[0]);
  Director::instance().runWithScene(scene);
  frames(1);
  return layer;
}

void frames(int n) { Director::instance().advance(n); }

void tapAt(Vec2 design) {
  Director::instance().queueTap(design);
  frames(2);
}

void backKey() {
  Director::instance().queueKeyRelease(Key::Back);
  frames(2);
}

namespace {
std::string outFolder(const std::string& folder) {
  const char* out = std::getenv("BG_TEST_OUT");
  // With BG_TEST_OUT unset, folder "dialogs" becomes "./dialogs".
  const std::string dir = std::string(out ? out : ".") + "/" + folder;
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace

void screenshot(const std::string& folder, const std::string& name) {
  const std::string dir = outFolder(folder);
  // Draws the latest state before saving, which also moves the match on by one frame.
  frames(1);
  EXPECT_TRUE(Director::instance().saveScreenshot(dir + "/" + name + ".png")) << name;
}

void screenshotAt2x(const std::string& folder, const std::string& name) {
  const std::string dir = outFolder(folder + "-1600x960");
  Director& d = Director::instance();
  ASSERT_TRUE(d.open(bg::WindowOptions::offscreenSurface(1600, 960)));
  // EXPECT rather than ASSERT: a failed save must not return before the size is set back to 800 x
  // 480.
  EXPECT_TRUE(d.saveScreenshot(dir + "/" + name + ".png")) << name;
  ASSERT_TRUE(d.open(bg::WindowOptions::offscreenSurface(800, 480)));
}

}  // namespace match_env
