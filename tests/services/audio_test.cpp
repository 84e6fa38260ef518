/*
 * Runs the sound service against real sound files and reads back what it did from the play log,
 * the trace and the list of loaded effects. The tests cover loading and unloading, volumes, pitch
 * copies, music with pause and replacement, and a run without a sound device. The service keeps
 * its state for the whole process, so each test ends by shutting it down. Without the built sounds
 * the tests are skipped.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "fixtures.h"
#include "platform/backend/mixer_audio.h"
#include "platform/files.h"
#include "platform/trace.h"

namespace {

namespace audio = bg::audio;
using Kind = audio::PlayRecord::Kind;

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string assets = bg::test::builtAssets();
    if (assets.empty()) GTEST_SKIP() << "the asset tree was not built";
    bg::files::setAssetRoot(assets);
    // The sink writes into this fixture, so TearDown has to take it out before the fixture is
    // gone.
    bg::trace::setSink([this](const std::string& kind, const std::string& detail) {
      traced_.push_back(kind + " " + detail);
    });
  }
  void TearDown() override {
    // Removed before the shutdown, so nothing traced from there on reaches this test's list.
    bg::trace::setSink({});
    audio::shutdown();
  }

  std::vector<std::string> traced_;
};

// A checker is set down a hundred times a game: short effects take turns with two copies
// a little lower and higher; long ones play as they are.
TEST_F(AudioTest, ShortEffectsVaryTheirPitchFromPlayToPlay) {
  ASSERT_TRUE(audio::hasDevice());
  audio::preloadEffect("snd/move.ogg");
  audio::preloadEffect("snd/win.ogg");
  // The count is the sound itself plus its copies: 3 for a short effect, 1 for a long one and 0
  // for a file that is not loaded.
  EXPECT_EQ(audio::backend::effectVersions("snd/move.ogg"), 3);
  EXPECT_EQ(audio::backend::effectVersions("snd/win.ogg"), 1);
  EXPECT_EQ(audio::backend::effectVersions("snd/dice.ogg"), 0);
  // Six plays are enough to go through three versions twice.
  for (int i = 0; i < 6; ++i) audio::playEffect("snd/move.ogg");
  audio::unloadEffect("snd/move.ogg");  // while the copies may still play
  EXPECT_EQ(audio::backend::effectVersions("snd/move.ogg"), 0);
  EXPECT_EQ(audio::playLog().size(), 6u);
}

TEST_F(AudioTest, EffectsLoadPlayAndUnload) {
  ASSERT_TRUE(audio::hasDevice());  // the dummy driver
  audio::preloadEffect("snd/dice.ogg");
  audio::preloadEffect("snd/missing.ogg");
  EXPECT_TRUE(audio::isEffectLoaded("snd/dice.ogg"));
  EXPECT_FALSE(audio::isEffectLoaded("snd/missing.ogg"));

  // The log holds the volume after both factors: 0.5 for the plain play, and 0.5 times 0.5, so
  // 0.25, for the one that brings its own volume.
  audio::setEffectsVolume(0.5f);
  audio::playEffect("snd/dice.ogg");
  audio::playEffect("snd/move.ogg", true, 0.5f);  // loaded on first play
  audio::playEffect("snd/missing.ogg");           // asked for, nothing heard
  // The missing file never becomes loaded, yet the request for it is in the play log and in the
  // trace below, which is why the log has three entries and this list two.
  EXPECT_EQ(audio::loadedEffects(), (std::vector<std::string>{"snd/dice.ogg", "snd/move.ogg"}));

  const auto log = audio::playLog();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].kind, Kind::Effect);
  EXPECT_EQ(log[0].file, "snd/dice.ogg");
  EXPECT_FALSE(log[0].loop);
  EXPECT_FLOAT_EQ(log[0].volume, 0.5f);
  EXPECT_TRUE(log[1].loop);
  EXPECT_FLOAT_EQ(log[1].volume, 0.25f);
  EXPECT_EQ(traced_, (std::vector<std::string>{"sound snd/dice.ogg", "sound snd/move.ogg",
                                               "sound snd/missing.ogg"}));

  audio::unloadEffect("snd/move.ogg");  // while it loops
  EXPECT_FALSE(audio::isEffectLoaded("snd/move.ogg"));
  audio::unloadAllEffects();
  EXPECT_TRUE(audio::loadedEffects().empty());
}

TEST_F(AudioTest, MusicLoopsUntilStoppedAndSurvivesPause) {
  audio::setMusicVolume(0.5f);
  audio::playMusic("snd/titlemenu.ogg");
  EXPECT_TRUE(audio::isMusicPlaying());
  EXPECT_EQ(audio::currentMusic(), "snd/titlemenu.ogg");

  audio::pauseAll();
  EXPECT_TRUE(audio::paused());
  // A pause does not count as a stop: the music is still the current one and still reported as
  // playing.
  EXPECT_TRUE(audio::isMusicPlaying());
  audio::resumeAll();
  EXPECT_FALSE(audio::paused());

  // Replaces the running music without a stop in between; the trace below goes from one title
  // straight to the next.
  audio::playMusic("snd/ingame.ogg", true);  // the service itself replaces
  EXPECT_EQ(audio::currentMusic(), "snd/ingame.ogg");
  audio::stopMusic();
  EXPECT_FALSE(audio::isMusicPlaying());
  EXPECT_EQ(audio::currentMusic(), "");
  audio::playMusic("snd/missing.ogg");
  EXPECT_FALSE(audio::isMusicPlaying());

  const auto log = audio::playLog();
  // Three requests for music, the missing file included. The stop is in the trace but not in the
  // log.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].kind, Kind::Music);
  EXPECT_TRUE(log[0].loop);
  EXPECT_FLOAT_EQ(log[0].volume, 0.5f);
  EXPECT_EQ(traced_, (std::vector<std::string>{"music snd/titlemenu.ogg", "music snd/ingame.ogg",
                                               "music stop", "music snd/missing.ogg"}));
}

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilent) {
  // Closes any open device, so that the next call opens one anew and meets the driver name set
  // below.
  audio::shutdown();
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // Copied because the pointer from getenv may no longer hold the old value once the variable is
  // changed.
  const std::string saved = old ? old : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(audio::hasDevice());
  audio::preloadEffect("snd/dice.ogg");
  audio::playEffect("snd/dice.ogg");
  audio::preloadEffect("snd/missing.ogg");
  audio::playMusic("snd/titlemenu.ogg");
  // Without a device a file still has to exist to count as loaded, so the game gets the same
  // answers as with sound.
  EXPECT_TRUE(audio::isEffectLoaded("snd/dice.ogg"));
  EXPECT_FALSE(audio::isEffectLoaded("snd/missing.ogg"));
  EXPECT_TRUE(audio::isMusicPlaying());  // as far as the game can tell
  audio::pauseAll();
  audio::resumeAll();
  audio::stopMusic();
  EXPECT_FALSE(audio::isMusicPlaying());
  EXPECT_EQ(audio::playLog().size(), 2u);
  // Shut down before the variable is put back, so the next test opens a device with the usual
  // driver and does not inherit the silent state.
  audio::shutdown();
  old ? ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
