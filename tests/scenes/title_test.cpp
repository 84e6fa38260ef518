// The title scene's controls: menus, the slide panel and its swipe, the
// dialogs, the sound switch and the back key.
#include "bridge/host_bridge.h"
#include "bridge/message_queue.h"
#include "match/board_layer.h"
#include "platform/audio.h"
#include "platform/director.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "scenes/title_layer.h"
#include "scenes_fixture.h"
#include "settings/settings.h"

using namespace bg;
using MenuId = TitleLayer::MenuId;

namespace {

// Drives the title by taps, drags and the back key, each test starting on a fresh title with an
// empty call log. Items are found by menu and tag, so a test does not depend on where a button is
// drawn.
class TitleTest : public ScenesTest {
 protected:
  void SetUp() override {
    ScenesTest::SetUp();
    run("title");
    clearCalls();
  }
  // Asks the title where the item is and taps that point, so the press goes the same way as a
  // finger's touch. An item that is not on show has no point, and the press then fails with its
  // menu and tag in the message.
  void press(MenuId menu, int tag) {
    Vec2 p;
    ASSERT_TRUE(title()->tapPoint(menu, tag, &p)) << "menu " << int(menu) << " tag " << tag;
    tap(p);
  }
  // Tag 4 of the bottom bar toggles the panel, so this must be called with the panel closed. Six
  // ticks are enough for the slide to finish, which the two checks confirm.
  void openPanel() {
    press(MenuId::Bottom, 4);
    ticks(6);
    ASSERT_TRUE(title()->slideOpen());
    ASSERT_FALSE(title()->slideMoving());
  }
  // Sends a swipe as a touch down, five equal moves and a release, with one frame after each so
  // that the scene sees them one by one. From x 250 to 450 the moves land on 290, 330, 370, 410
  // and 450.
  void drag(Vec2 from, Vec2 to) {
    Director& d = Director::instance();
    d.queueTouch(TouchPhase::Began, from);
    d.advance(1);
    for (int k = 1; k <= 5; ++k) {
      d.queueTouch(TouchPhase::Moved, from + (to - from) * (k / 5.0f));
      d.advance(1);
    }
    d.queueTouch(TouchPhase::Ended, to);
    d.advance(1);
  }
};

}  // namespace

// Every item that asks the host for something, and nothing else happens.
TEST_F(TitleTest, StoreItemsCallTheHost) {
  struct Case {
    MenuId menu;
    int tag;
    const char* method;
  };
  // The first title of a run shows the video channel's button (tag 3).
  const Case cases[] = {{MenuId::Main, 2, "doAchievement"}, {MenuId::Main, 3, "doLeaderboards"},
                        {MenuId::Main, 4, "doRecommand"},   {MenuId::Bottom, 0, "doRecommand"},
                        {MenuId::Bottom, 1, "doEtcLink"},   {MenuId::Bottom, 3, "doYoutubeQuellark"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // Both logs are emptied for each row: doRecommand is in the table twice and would otherwise
    // count 2 the second time, and the first sound in the play log must be the one of this press.
    clearCalls();
    audio::clearPlayLog();
    press(c.menu, c.tag);
    EXPECT_EQ(calls(c.method), 1);
    EXPECT_EQ(scene(), "title");
    EXPECT_EQ(title()->dlgKind(), 0);
    ASSERT_FALSE(audio::playLog().empty());
    EXPECT_EQ(audio::playLog().front().file, "snd/cursor.ogg");
  }
}

TEST_F(TitleTest, TheBottomBarAlternatesTheVideoAndTheSocialButton) {
  EXPECT_TRUE(title()->tapPoint(MenuId::Bottom, 3, nullptr));
  EXPECT_FALSE(title()->tapPoint(MenuId::Bottom, 2, nullptr));
  // SetUp already ran the first title, the one with the video button. The next runs therefore show
  // the social, the video and the social button, and the last of them leaves tag 2 on show for the
  // press below.
  for (bool video : {false, true, false}) {
    run("title");
    EXPECT_EQ(title()->tapPoint(MenuId::Bottom, 3, nullptr), video);
    EXPECT_EQ(title()->tapPoint(MenuId::Bottom, 2, nullptr), !video);
  }
  press(MenuId::Bottom, 2);
  EXPECT_EQ(calls("doFacebookQuellark"), 1);
}

TEST_F(TitleTest, OnePlayerGoesToSetupTwoPlayersStraightToTheMatch) {
  press(MenuId::Main, 0);
  EXPECT_EQ(scene(), "setup");
  EXPECT_EQ(ex_cPlayType, 1);
  EXPECT_FALSE(audio::isMusicPlaying());
  run("title");
  // Set to the opposite colour first, so the 0x20 expected below can only come from the press.
  ex_cPlayer1 = 0x40;
  press(MenuId::Main, 1);
  EXPECT_EQ(scene(), "match");
  EXPECT_EQ(ex_cPlayType, 2);
  EXPECT_EQ(ex_cPlayer1, 0x20);
  EXPECT_EQ(ex_cPlayer2, 0x40);
}

// Through the opening roll to the pause button, then home and YES.
TEST_F(TitleTest, TwoPlayersLeaveTheMatchBackToTheTitle) {
  press(MenuId::Main, 1);
  // The match scene's first child has to be the board layer; the cast gives null for another type,
  // and the test stops there.
  auto* board = dynamic_cast<BoardLayer*>(Director::instance().getRunningScene()->getChildren().at(0));
  ASSERT_NE(board, nullptr);
  using Tap = BoardLayer::Tap;
  // Taps a control only if the board offers it at this moment, and tells whether it did. The loop
  // below can thus try controls without knowing which step the match is at.
  auto tapIf = [&](Tap what, int index) {
    Vec2 p;
    if (!board->tapPoint(what, index, &p)) return false;
    tap(p);
    return true;
  };
  // Each round tries the pause button first and ends the loop once that tap is made. Until then it
  // makes at most one other tap, a dialog's OK, the first die or the second, and lets one tick
  // pass. If 300 rounds are not enough, the check for the pause menu's item below fails.
  for (int t = 0; t < 300 && !tapIf(Tap::PauseButton, 0); ++t) {
    if (!tapIf(Tap::DialogOk, 0) && !tapIf(Tap::Dice1, 0)) tapIf(Tap::Dice2, 0);
    ticks(1);
  }
  ASSERT_TRUE(tapIf(Tap::PauseItem, 2));  // home: the forfeit question
  ASSERT_TRUE(tapIf(Tap::DialogYes, 0));
  ticks(5);
  EXPECT_EQ(scene(), "title");
  EXPECT_EQ(audio::currentMusic(), "snd/titlemenu.ogg");
}

TEST_F(TitleTest, ThePanelSlidesInAndOut) {
  // The resting place is measured and not written as a number, so only the distance of the slide,
  // 625 to the left, is fixed here.
  const Vec2 closed = title()->slidePosition();
  openPanel();
  EXPECT_EQ(title()->slidePosition().x, closed.x - 625);
  // The open panel turns the main menu off and its own menu on. The layer's touch stays on, unlike
  // under the waiting view, as the closing swipe needs it.
  EXPECT_FALSE(title()->menuEnabled(MenuId::Main));
  EXPECT_TRUE(title()->menuEnabled(MenuId::Slide));
  EXPECT_TRUE(title()->touchEnabled());
  // The panel's button again closes it and does not reopen it.
  press(MenuId::Bottom, 4);
  // The press has started the slide but not finished it; the ticks that follow bring the panel
  // back to exactly where it was.
  EXPECT_TRUE(title()->slideMoving());
  ticks(6);
  EXPECT_FALSE(title()->slideOpen());
  EXPECT_EQ(title()->slidePosition(), closed);
  EXPECT_TRUE(title()->menuEnabled(MenuId::Main));
}

TEST_F(TitleTest, ABottomTapWhileThePanelMovesRunsOnlyItsOwnAction) {
  openPanel();
  back();  // closing
  ASSERT_TRUE(title()->slideMoving());
  // Pressed halfway through the closing. The button must make its own call once and neither stop
  // the panel nor turn it round, so six ticks later it is closed and the main menu is on again.
  press(MenuId::Bottom, 1);
  EXPECT_EQ(calls("doEtcLink"), 1);
  ticks(6);
  EXPECT_FALSE(title()->slideOpen());
  EXPECT_TRUE(title()->menuEnabled(MenuId::Main));
}

TEST_F(TitleTest, PanelItemsAndSignInOut) {
  openPanel();
  press(MenuId::Slide, 0);
  press(MenuId::Slide, 1);
  EXPECT_EQ(calls("doLeaderboards"), 1);
  EXPECT_EQ(calls("doAchievement"), 1);
  for (int k = 0; k < 5; ++k) message({'x'});  // queued before sign-in: cleared by it
  EXPECT_FALSE(title()->signedInShown());
  press(MenuId::Slide, 2);
  EXPECT_EQ(calls("doGooPlayLogin"), 1);
  EXPECT_EQ(getMessageCount(), 0);
  // The press alone only asked the host to sign in; the panel changes when the host's answer
  // arrives as a message.
  message({'g', 1});
  ticks(1);
  EXPECT_TRUE(title()->signedInShown());
  // Signing out does not wait for an answer: the state is 0 and the display has changed right
  // after the press.
  press(MenuId::Slide, 3);
  EXPECT_EQ(calls("doGooPlayLogout"), 1);
  EXPECT_EQ(ex_cGooPlay, 0);
  EXPECT_FALSE(title()->signedInShown());
}

// A swipe to the right over the open panel (between its buttons) closes it; one that starts left of
// the panel's edge or over the bottom bar, or is too short, does not.
TEST_F(TitleTest, SwipeClosesThePanel) {
  struct Case {
    Vec2 from, to;
    bool closes;
  };
  // The first row is the swipe that works, 200 to the right from inside the panel. The others each
  // change one thing about it: the start, the height, the length or the direction.
  const Case cases[] = {
      {{250, 150}, {450, 150}, true},
      {{160, 150}, {450, 150}, false},  // starts too far left
      {{250, 70}, {450, 70}, false},    // over the bottom bar
      {{250, 150}, {350, 150}, false},  // 100 is not far enough
      {{450, 150}, {250, 150}, false},  // leftwards
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from.x);
    openPanel();
    drag(c.from, c.to);
    ticks(6);
    EXPECT_EQ(!title()->slideOpen(), c.closes);
    // A row that leaves the panel open has to close it here, because the next openPanel() would
    // otherwise toggle it shut and fail its own check.
    if (title()->slideOpen()) {
      back();
      ticks(6);
    }
  }
}

TEST_F(TitleTest, QuitDialogYesEndsTheGame) {
  press(MenuId::Main, 5);
  EXPECT_EQ(title()->dlgKind(), TitleLayer::kDlgQuit);
  // Opening the quit dialog also asks the host for the middle advertisement, once.
  EXPECT_EQ(calls("doMiddleAdView"), 1);
  EXPECT_EQ(title()->dialogLabel()->getString(), "Are you sure you\nwant to quit the game?");
  EXPECT_FALSE(title()->menuEnabled(MenuId::Main));
  // Saying no gives the title back in working order: the dialog is gone and the main menu, turned
  // off under it, answers again. The dialog is then opened a second time for the other answer.
  press(MenuId::Dialog, 1);  // no
  EXPECT_EQ(title()->dlgKind(), 0);
  EXPECT_TRUE(title()->menuEnabled(MenuId::Main));
  press(MenuId::Main, 5);
  press(MenuId::Dialog, 0);  // yes
  // Yes ends the program through the director, with the music stopped and the effects unloaded by
  // then.
  EXPECT_TRUE(Director::instance().isEnding());
  EXPECT_FALSE(audio::isMusicPlaying());
  EXPECT_TRUE(audio::loadedEffects().empty());
}

TEST_F(TitleTest, SettingsDialogItems) {
  press(MenuId::Main, 6);
  EXPECT_EQ(title()->dlgKind(), 2);
  EXPECT_FALSE(title()->tapPoint(MenuId::Dialog, 9, nullptr)) << "no privacy options where consent does not apply";
  // The three items are pressed one after another in the same dialog, so none of them may close
  // it; if one did, the next press would find no item.
  for (auto [tag, method] : {std::pair{5, "doGameCall"}, {7, "doFacebookQuellark"}, {8, "doInfo"}}) {
    press(MenuId::Dialog, tag);
    EXPECT_EQ(calls(method), 1) << method;
  }
  press(MenuId::Dialog, 1);  // close
  EXPECT_EQ(title()->dlgKind(), 0);
}

TEST_F(TitleTest, PrivacyOptionsWhereConsentApplies) {
  // Set before the title is run again, so that the scene starts with consent applying. The dialog
  // then has the item with tag 9, which the test above finds missing.
  consentOn_ = true;
  run("title");
  press(MenuId::Main, 6);
  press(MenuId::Dialog, 9);
  EXPECT_EQ(calls("ump_showPrivacyOptions"), 1);
}

TEST_F(TitleTest, TheSoundSwitchSavesAtOnceAndStopsOrStartsTheMusic) {
  // The test needs the music playing to begin with, or the silence after the first press would
  // prove nothing.
  ASSERT_TRUE(audio::isMusicPlaying());
  press(MenuId::Main, 6);
  // Only one half of the switch is on show at a time, tag 3 while the sound is on and tag 4 while
  // it is off. After this press tag 3 has no point to tap.
  press(MenuId::Dialog, 3);  // on -> off
  EXPECT_EQ(ex_cSound, 0);
  // The first byte of the save file holds the sound setting. It is read while the dialog is still
  // open, so the change was written by the press and not on closing.
  EXPECT_EQ(saveFile()[0], '\0');
  EXPECT_FALSE(audio::isMusicPlaying());
  EXPECT_FALSE(title()->tapPoint(MenuId::Dialog, 3, nullptr));
  press(MenuId::Dialog, 4);  // off -> on
  EXPECT_EQ(ex_cSound, 1);
  EXPECT_EQ(saveFile()[0], '\1');
  EXPECT_EQ(audio::currentMusic(), "snd/titlemenu.ogg");
  // The switch is a whole row: a tap near its end counts.
  Vec2 p;
  ASSERT_TRUE(title()->tapPoint(MenuId::Dialog, 3, &p));
  tap(p + Vec2(125, 0));
  EXPECT_EQ(ex_cSound, 0);
}

TEST_F(TitleTest, TheReviewRequestShowsOnceAfterTheMatchAsksForIt) {
  EXPECT_EQ(title()->dlgKind(), 0);
  // Stands for the match asking for the review. The next title opens dialog 3 and sets the flag
  // back to 0 as it does, so the title after that opens without it.
  ex_cReviewPopup = 1;
  run("title");
  EXPECT_EQ(title()->dlgKind(), 3);
  EXPECT_EQ(ex_cReviewPopup, 0);
  press(MenuId::Dialog, 6);  // ok
  EXPECT_EQ(title()->dlgKind(), 0);
  EXPECT_EQ(calls("doGameCall"), 1);
  run("title");
  EXPECT_EQ(title()->dlgKind(), 0);
}

// Goes through the back key's cases in turn: nothing open, a dialog open, the panel open and the
// waiting view up. Each step starts from the state the one before left behind, so their order
// matters.
TEST_F(TitleTest, TheBackKey) {
  back();
  EXPECT_EQ(title()->dlgKind(), 1) << "idle: the quit dialog";
  back();
  EXPECT_EQ(title()->dlgKind(), 0) << "on the quit dialog: closes it";
  openPanel();
  back();
  ticks(6);
  EXPECT_FALSE(title()->slideOpen()) << "panel open: closes it";
  EXPECT_EQ(title()->dlgKind(), 0);
  // Puts the waiting view up through the queue. The back key must then not open the quit dialog,
  // as it does on an idle title.
  message({'w'});
  ticks(1);
  back();
  EXPECT_EQ(title()->dlgKind(), 0) << "waiting: nothing";
}
