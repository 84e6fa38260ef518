// The pause popup: the sound switch is saved, the match stands still while it
// is open, continue and the back key close it.
#include "dialogs_fixture.h"
#include "platform/audio.h"
#include "platform/menu.h"
#include "platform/sprite.h"
#include "settings/settings.h"

using namespace match;

namespace {

TEST_F(DialogsPicturesTest, SoundSwitchIsSavedAndTheMatchStandsStillWhilePaused) {
  startMatch(kPlayTwoOnDevice);
  rollOpening();
  beginWithPlayer1(3, 1);
  DialogsProbe p = probe();

  tap(p.pauseButton());
  ASSERT_TRUE(p.pauseMenu()->isVisible());
  EXPECT_TRUE(p.popBack()->isVisible());
  EXPECT_FALSE(p.pauseBtnMenu()->isEnabled());
  EXPECT_TRUE(p.soundOnItem()->isVisible());
  EXPECT_FALSE(p.soundOffItem()->isVisible());
  const int tick = layer_->tick();
  const int step = layer_->turnStep();
  ticks(30);
  EXPECT_EQ(layer_->tick(), tick);
  EXPECT_EQ(layer_->turnStep(), step);

  tap(p.soundOnItem());
  EXPECT_EQ(ex_cSound, 0);
  EXPECT_EQ(saveFile(), (std::vector<uint8_t>{0, 0, 0, 1}));
  EXPECT_FALSE(bg::audio::isMusicPlaying());
  EXPECT_FALSE(p.soundOnItem()->isVisible());
  ASSERT_TRUE(p.soundOffItem()->isVisible());

  tap(p.soundOffItem());
  EXPECT_EQ(ex_cSound, 1);
  EXPECT_EQ(saveFile(), (std::vector<uint8_t>{1, 0, 0, 1}));
  EXPECT_EQ(bg::audio::currentMusic(), "snd/ingame.ogg");
  EXPECT_TRUE(p.soundOnItem()->isVisible());
  screenshot("pause_popup", true);

  tap(p.pauseItem(4));  // continue
  EXPECT_FALSE(p.pauseMenu()->isVisible());
  EXPECT_FALSE(p.popBack()->isVisible());
  EXPECT_TRUE(p.pauseBtnMenu()->isEnabled());
  ticks(3);
  EXPECT_NE(layer_->tick(), tick);
}

TEST_F(DialogsTest, BackKeyOpensAndClosesThePausePopup) {
  startMatch(kPlayVsComputer);
  DialogsProbe p = probe();
  // Before play begins the pause button is off, and so is the back key's popup.
  backKey();
  EXPECT_FALSE(p.pauseMenu()->isVisible());

  rollOpening();
  backKey();  // the who-begins dialog ignores the key
  EXPECT_EQ(layer_->dlgKind(), kWhoBegins);
  EXPECT_FALSE(p.pauseMenu()->isVisible());

  beginWithPlayer1(4, 2);
  backKey();
  EXPECT_TRUE(p.pauseMenu()->isVisible());
  backKey();
  EXPECT_FALSE(p.pauseMenu()->isVisible());
  EXPECT_TRUE(p.pauseBtnMenu()->isEnabled());
}

}  // namespace
