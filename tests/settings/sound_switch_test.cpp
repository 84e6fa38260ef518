/*
 * Checks that music and effects obey ex_cSound, judging by the audio module's play log and its
 * list of loaded effects instead of by ear. The fixture needs the built sound files, switches
 * sound on before each test, and shuts audio down afterwards so that the counts of one test do not
 * include the plays of another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../services/fixtures.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "settings/settings.h"

namespace {

namespace audio = bg::audio;
using Kind = audio::PlayRecord::Kind;

class SoundSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string assets = bg::test::builtAssets();
    // A skip during set-up leaves out the test body, but TearDown still runs.
    if (assets.empty()) GTEST_SKIP() << "the asset tree was not built";
    bg::files::setAssetRoot(assets);
    ex_cSound = 1;
  }
  void TearDown() override {
    audio::shutdown();
    ex_cSound = 1;
  }
};

TEST_F(SoundSwitchTest, SilentWhileOffButStopStillStops) {
  ex_cSound = 0;
  playBackgroundMusic("snd/titlemenu.ogg");
  playEffect("snd/dice.ogg");
  EXPECT_TRUE(audio::playLog().empty());
  EXPECT_FALSE(audio::isMusicPlaying());

  ex_cSound = 1;
  playBackgroundMusic("snd/titlemenu.ogg");
  ASSERT_TRUE(audio::isMusicPlaying());
  ex_cSound = 0;  // switched off in the pause menu
  // Stopping must not depend on the switch, or music started earlier would play on after sound is
  // turned off.
  stopBackgroundMusic();
  EXPECT_FALSE(audio::isMusicPlaying());
}

TEST_F(SoundSwitchTest, MusicLoopsAtHalfVolumeAndASecondTrackDoesNotReplaceIt) {
  playBackgroundMusic("snd/titlemenu.ogg");
  playBackgroundMusic("snd/ingame.ogg");
  EXPECT_EQ(audio::currentMusic(), "snd/titlemenu.ogg");
  stopBackgroundMusic();
  playBackgroundMusic("snd/ingame.ogg");  // scenes stop before they switch
  EXPECT_EQ(audio::currentMusic(), "snd/ingame.ogg");

  const auto log = audio::playLog();
  // Three plays were asked for, but the one made while the title music was running leaves no
  // record, so two remain.
  ASSERT_EQ(log.size(), 2u);
  for (const auto& r : log) {
    EXPECT_EQ(r.kind, Kind::Music);
    EXPECT_TRUE(r.loop);
    EXPECT_FLOAT_EQ(r.volume, 0.5f);
  }
  EXPECT_EQ(log[1].file, "snd/ingame.ogg");
}

TEST_F(SoundSwitchTest, EffectsPlayOnceAtHalfVolume) {
  playEffect("snd/dice.ogg");
  playEffect("snd/cursor.wav");
  const auto log = audio::playLog();
  // Unlike music, a second effect is not held back by the first, and the records keep the order of
  // the calls.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].file, "snd/dice.ogg");
  EXPECT_EQ(log[1].file, "snd/cursor.wav");
  for (const auto& r : log) {
    EXPECT_EQ(r.kind, Kind::Effect);
    EXPECT_FALSE(r.loop);
    EXPECT_FLOAT_EQ(r.volume, 0.5f);
  }
}

TEST_F(SoundSwitchTest, ReleaseAllEffectAlsoReleasesThePreloadedOggEffects) {
  const char* preloaded[] = {"snd/cursor.ogg", "snd/win.ogg",  "snd/defeat.ogg", "snd/dice.ogg",
                             "snd/move.ogg",   "snd/start.ogg", "snd/myturn.ogg", "snd/time.ogg"};
  for (const char* name : preloaded) audio::preloadEffect(name);
  playEffect("snd/cursor.wav");  // the promotion scene's effect
  // Eight preloaded names and the one loaded by playing it make nine; cursor.ogg and cursor.wav
  // count separately.
  ASSERT_EQ(audio::loadedEffects().size(), 9u);
  releaseAllEffect();
  EXPECT_TRUE(audio::loadedEffects().empty());
}

}  // namespace
