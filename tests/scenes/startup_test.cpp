// Start-up: the application object's launch, its hooks, and the splash.
#include <filesystem>
#include <fstream>

#include "platform/audio.h"
#include "platform/director.h"
#include "platform/host_call.h"
#include "scenes/app_delegate.h"
#include "scenes/logo_layer.h"
#include "scenes_fixture.h"
#include "settings/settings.h"

using namespace bg;

namespace {

class StartupTest : public ScenesTest {
 protected:
  void launch() {
    ASSERT_TRUE(app_.onLaunch());
    Director::instance().advance(1);
  }
  AppDelegate app_;
};

}  // namespace

TEST_F(StartupTest, FirstLaunchWritesTheSaveFileAndPreloadsTheEffects) {
  // Without the file, the launch is a first start and has to write the defaults.
  std::filesystem::remove(g_strInfoName);
  ex_cTutorial = 0;  // a fresh install's values
  // Nonzero on purpose, to show that the launch clears both this and the video value.
  ex_cReviewPopup = 1;
  ex_nYoutube = 5;
  launch();
  // The length is given because the text contains zero bytes, at which a plain literal would end.
  EXPECT_EQ(saveFile(), std::string("\x01\x00\x00\x00", 4));
  EXPECT_EQ(ex_cReviewPopup, 0);
  EXPECT_EQ(ex_nYoutube, 0);
  EXPECT_EQ(scene(), "splash");
  EXPECT_EQ(calls("ump_consentRequest"), 1);
  for (const char* e : {"snd/cursor.ogg", "snd/win.ogg", "snd/defeat.ogg", "snd/dice.ogg", "snd/move.ogg",
                        "snd/start.ogg", "snd/myturn.ogg", "snd/time.ogg"})
    EXPECT_TRUE(audio::isEffectLoaded(e)) << e;
}

TEST_F(StartupTest, AStoredSaveFileIsReadNotRewritten) {
  // The temporary stream is destroyed at the end of this statement, so the file is written and
  // closed before the launch reads it. Its first byte turns the sound off and its third is the 5
  // wins expected below.
  std::ofstream(g_strInfoName, std::ios::binary) << std::string("\x00\x01\x05\x01", 4);
  launch();
  EXPECT_EQ(ex_cSound, 0);
  EXPECT_EQ(ex_cLocalWin, 5);
  EXPECT_EQ(saveFile(), std::string("\x00\x01\x05\x01", 4));
}

// The splash lasts exactly ten ticks when consent has ended, otherwise until it
// ends; an invitation keeps the promotion scene away.
TEST_F(StartupTest, SplashLeavesForTheTitleWhenConsentHasEndedAndTenTicksPassed) {
  struct Case {
    int consentEndsAtTick;
    bool invite;
    int titleAtTick;
  };
  // The title comes at the later of tick 10 and the end of consent: ended from the start gives 10,
  // ended at 25 gives 25, ended at 4 still gives 10.
  for (const Case& c : {Case{0, false, 10}, Case{25, false, 25}, Case{4, true, 10}}) {
    SCOPED_TRACE(c.consentEndsAtTick);
    consentEnded_ = c.consentEndsAtTick == 0;
    ex_bInvite = c.invite ? 1 : 0;
    run("splash");
    // Stops one tick short of the change, so the splash is checked on every tick before it.
    for (int tick = 1; tick < c.titleAtTick; ++tick) {
      if (tick == c.consentEndsAtTick) consentEnded_ = true;
      ticks(1);
      ASSERT_EQ(scene(), "splash") << "tick " << tick;
    }
    // The loop never reaches this tick when both fall together, as with 25, so consent is ended
    // here just before it.
    if (c.titleAtTick == c.consentEndsAtTick) consentEnded_ = true;
    ticks(1);
    Director::instance().advance(1);  // the replacement takes effect between frames
    EXPECT_EQ(scene(), "title");
  }
}

TEST_F(StartupTest, TheSplashWaitsForConsentWithoutLimit) {
  consentEnded_ = false;
  run("splash");
  // 600 ticks are a minute of scene time, far past the ten-tick minimum.
  ticks(600);
  EXPECT_EQ(scene(), "splash");
  EXPECT_EQ(splash()->ticks(), 600);
  consentEnded_ = true;
  ticks(2);
  EXPECT_EQ(scene(), "title");
}

TEST_F(StartupTest, BackgroundStopsDrawingAndPausesTheMusicForegroundRestartsThem) {
  launch();
  audio::playMusic("snd/titlemenu.ogg");
  app_.onBackground();
  EXPECT_FALSE(Director::instance().isDrawing());
  EXPECT_TRUE(audio::paused());
  // Cleared first, so the 1 seen afterwards can only come from the return to the foreground.
  ex_bCall = 0;
  app_.onForeground();
  EXPECT_TRUE(Director::instance().isDrawing());
  EXPECT_FALSE(audio::paused());
  EXPECT_EQ(ex_bCall, 1);
  // The title timer clears it on its next tick.
  run("title");
  ticks(1);
  EXPECT_EQ(ex_bCall, 0);
}

TEST_F(StartupTest, ScreenSizeChangesThatAreNoChangeDoNothing) {
  launch();
  // Sizes with a zero or negative side, and the current size itself, must all leave the frame and
  // the running scene alone.
  for (auto [w, h] : {std::pair{0, 0}, {-5, 480}, {800, 0}, {800, 480}}) app_.onScreenSizeChanged(w, h);
  EXPECT_EQ(Director::instance().getFrameSize().width, 800);
  EXPECT_EQ(scene(), "splash");
}

TEST_F(StartupTest, ASecondStartupHookLeavesOneApplication) {
  appStartupHook(nullptr);
  // Kept only to compare addresses; it is not dereferenced after the second hook.
  AppDelegate* first = runningApplication();
  appStartupHook(nullptr);
  EXPECT_NE(runningApplication(), nullptr);
  EXPECT_NE(runningApplication(), first);
  appShutdown();
  EXPECT_EQ(runningApplication(), nullptr);
}
