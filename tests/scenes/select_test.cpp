// The setup scene: colour, level, the settings dialog, start and back.
#include "match/board_layer.h"
#include "platform/audio.h"
#include "platform/director.h"
#include "scenes/select_layer.h"
#include "scenes_fixture.h"
#include "settings/settings.h"

using namespace bg;

namespace {

class SelectTest : public ScenesTest {
 protected:
  void SetUp() override {
    ScenesTest::SetUp();
    run("setup");
    // Drops the calls recorded while the scene was being built, so that tests count only their
    // own.
    clearCalls();
  }
  // Asks the layer where the item is and taps that point, so the press takes the same path as a
  // real touch. `dialog` chooses the dialog's items instead of the scene's own, and the two reuse
  // the same tags.
  void press(int tag, bool dialog = false) {
    Vec2 p;
    ASSERT_TRUE(setup()->tapPoint(dialog, tag, &p)) << "tag " << tag;
    tap(p);
  }
};

}  // namespace

TEST_F(SelectTest, StartingAtOncePlaysBlackAgainstTheLowestLevel) {
  // Values other than the defaults, so the checks below can pass only if the new visit resets
  // them.
  ex_cLevel = 3;
  ex_cPlayer1 = 0x40;
  run("setup");  // every visit starts afresh
  press(8);
  EXPECT_EQ(scene(), "match");
  EXPECT_EQ(ex_cPlayer1, 0x20);
  EXPECT_EQ(ex_cPlayer2, 0x40);
  EXPECT_EQ(ex_cLevel, 0);
}

TEST_F(SelectTest, ChoicesMoveTheirCursorAndSetTheValues) {
  ex_cPlayType = 1;
  struct Case {
    int tag;
    uint8_t player1, player2, level;
  };
  // The rows build on each other: tag 6 sets level 2 and keeps the colour chosen by tag 3. Tags 2
  // and 3 are the colours, and tags 4 to 7 give levels 0 to 3.
  const Case steps[] = {{3, 0x40, 0x20, 0}, {6, 0x40, 0x20, 2}, {2, 0x20, 0x40, 2},
                        {7, 0x20, 0x40, 3}, {4, 0x20, 0x40, 0}, {3, 0x40, 0x20, 0}};
  for (const Case& c : steps) {
    SCOPED_TRACE(c.tag);
    press(c.tag);
    EXPECT_EQ(ex_cPlayer1, c.player1);
    EXPECT_EQ(ex_cPlayer2, c.player2);
    EXPECT_EQ(ex_cLevel, c.level);
    Vec2 item;
    ASSERT_TRUE(setup()->tapPoint(false, c.tag, &item));
    // The cursor must stand exactly on the item just pressed, and the tag decides which of the two
    // cursors that is.
    EXPECT_EQ(c.tag <= 3 ? setup()->colourCursor() : setup()->levelCursor(), item);
  }
  press(8);
  EXPECT_EQ(scene(), "match");
  EXPECT_EQ(ex_cPlayType, 1) << "set by the title, kept here";
}

TEST_F(SelectTest, BackGoesToTheTitleAndAReturnStartsAfresh) {
  press(3);
  press(7);
  press(0);
  EXPECT_EQ(scene(), "title");
  run("setup");
  EXPECT_EQ(ex_cPlayer1, 0x20);
  EXPECT_EQ(ex_cLevel, 0);
  back();
  EXPECT_EQ(scene(), "title");
}

TEST_F(SelectTest, SettingsDialog) {
  audio::playMusic("snd/titlemenu.ogg");
  press(1);
  EXPECT_TRUE(setup()->dialogOpen());
  EXPECT_FALSE(setup()->menuEnabled());
  press(2, true);
  press(3, true);
  EXPECT_EQ(calls("doGameCall"), 1);
  EXPECT_EQ(calls("doFacebookQuellark"), 1);
  // Sound off: saved at once, the title music goes on, the buttons fall silent.
  press(0, true);
  EXPECT_EQ(ex_cSound, 0);
  // The first byte of the save file holds the sound setting.
  EXPECT_EQ(saveFile()[0], '\0');
  EXPECT_TRUE(audio::isMusicPlaying());
  // Emptied just before the tap, so any sound the tap made would be the only entry.
  audio::clearPlayLog();
  press(1, true);
  EXPECT_EQ(ex_cSound, 1);
  EXPECT_EQ(saveFile()[0], '\1');
  EXPECT_TRUE(audio::playLog().empty()) << "the tap that turns the sound on was made while it was off";
  // The back key closes only the dialog.
  back();
  EXPECT_FALSE(setup()->dialogOpen());
  EXPECT_TRUE(setup()->menuEnabled());
  EXPECT_EQ(scene(), "setup");
  press(1);
  press(4, true);  // close
  EXPECT_FALSE(setup()->dialogOpen());
}
