// The host's pre-match messages on the title scene: one per tick, with the
// waiting view up or down and the player signed in or out.
#include <cstring>

#include "bridge/message_queue.h"
#include "bridge/online_protocol.h"
#include "platform/audio.h"
#include "platform/director.h"
#include "platform/menu.h"
#include "platform/sprite.h"
#include "scenes/title_layer.h"
#include "scenes_fixture.h"
#include "settings/settings.h"

using namespace bg;
using MenuId = TitleLayer::MenuId;

namespace {

// Each test starts on a freshly run title with an empty log of host calls. The language is set
// before the scene runs, and the toast texts expected below are the ones for language 1.
class TitleMessagesTest : public ScenesTest {
 protected:
  void SetUp() override {
    ScenesTest::SetUp();
    ex_cLanguage = 1;
    run("title");
    clearCalls();
  }
  // Brings the waiting view up the way the host does, by a queued message and the one tick that
  // takes it. The log is emptied at the end, so a test counts only the host calls made after the
  // view went up.
  void wait() {
    message({GOO_WAIT});
    ticks(1);
    ASSERT_TRUE(title()->waiting());
    clearCalls();
  }
};

}  // namespace

TEST_F(TitleMessagesTest, EachMessageWithTheWaitingViewUpOrDown) {
  // One row is one message arriving in one state of the view; a row expects at most one toast.
  struct Case {
    int kind;
    bool waitingBefore;
    const char* toast;  // "" for none
    bool waitingAfter;
    int bannerCalls;
  };
  // The rows show what depends on the view. GOO_CANCEL, GOO_NETFAIL and GOO_ERROR do nothing when
  // it is down, while GOO_LEFT shows its toast either way. The banner is asked for once when one
  // of these four takes the view down, and not at all when there was no view to take down.
  const Case cases[] = {
      {GOO_CANCEL, true, "", false, 1},
      {GOO_CANCEL, false, "", false, 0},
      {GOO_NETFAIL, true, "Unable to connect to network.", false, 1},
      {GOO_NETFAIL, false, "", false, 0},
      {GOO_ERROR, true, "Error.", false, 1},
      {GOO_ERROR, false, "", false, 0},
      {GOO_LEFT, true, "The other Player left the room.", false, 1},
      {GOO_LEFT, false, "The other Player left the room.", false, 0},
      {GOO_WAIT, false, "", true, 0},
      {GOO_WAIT, true, "", true, 0},
      {GOO_SIGNIN, true, "", false, 0},  // signed out: down without the banner
      {'z', true, "", true, 0},          // unknown kinds are dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, char(c.kind)) + (c.waitingBefore ? " waiting" : " idle"));
    run("title");
    if (c.waitingBefore) wait();
    // The idle rows need this: wait() empties the log only for the waiting rows, and whatever
    // running the title logged must not count.
    clearCalls();
    // The second value matters to the GOO_SIGNIN row, where 0 means signed out.
    message({c.kind, 0});
    ticks(1);
    // An empty list is compared as "", so a row without a toast fails if one was shown.
    const auto shown = toasts();
    EXPECT_EQ(shown.empty() ? "" : shown.front(), std::string(c.toast));
    EXPECT_EQ(title()->waiting(), c.waitingAfter);
    EXPECT_EQ(calls("doBannerAdView"), c.bannerCalls);
    EXPECT_EQ(scene(), "title");
    // With the view down both menus must answer again, also after a message that found nothing to
    // take down.
    if (!c.waitingAfter) {
      EXPECT_TRUE(title()->menuEnabled(MenuId::Main));
      EXPECT_TRUE(title()->menuEnabled(MenuId::Bottom));
    }
  }
}

TEST_F(TitleMessagesTest, TheWaitingViewTurnsEveryControlOffAndASecondWaitKeepsTheCounter) {
  wait();
  EXPECT_FALSE(title()->menuEnabled(MenuId::Main));
  EXPECT_FALSE(title()->menuEnabled(MenuId::Bottom));
  EXPECT_FALSE(title()->menuEnabled(MenuId::Slide));
  EXPECT_FALSE(title()->touchEnabled());
  // Moves the counter well away from its start, so a second GOO_WAIT that restarted it would show.
  // If 20 ticks bring it to some value n, the tick that takes the message must bring it to n + 1.
  ticks(20);
  const int counted = title()->waitCounter();
  message({GOO_WAIT});
  ticks(1);
  EXPECT_EQ(title()->waitCounter(), counted + 1);
}

TEST_F(TitleMessagesTest, SignInStateFollowsTheHost) {
  // The host's value is stored as it comes: 1 shows the player as signed in, 2 is kept as 2 but
  // shows as signed out.
  message({GOO_SIGNIN, 1});
  ticks(1);
  EXPECT_EQ(ex_cGooPlay, 1);
  EXPECT_TRUE(title()->signedInShown());
  wait();
  message({GOO_SIGNIN, 1});
  ticks(1);
  EXPECT_TRUE(title()->waiting()) << "signed in: the wait goes on";
  // The same kind of message as before, but with a value that does not mean signed in, so this one
  // also ends the wait. The log was emptied in wait(), so the zero below covers both messages sent
  // since.
  message({GOO_SIGNIN, 2});
  ticks(1);
  EXPECT_EQ(ex_cGooPlay, 2);
  EXPECT_FALSE(title()->signedInShown());
  EXPECT_FALSE(title()->waiting());
  EXPECT_EQ(calls("doBannerAdView"), 0);
}

// The panel's menu is off while waiting, so the call-back is called as the
// menu would call it.
TEST_F(TitleMessagesTest, SigningOutWhileWaitingTakesTheViewDownWithoutTheBanner) {
  // Signing in comes first, so that the signed-out display at the end is a change made by the
  // call-back.
  message({GOO_SIGNIN, 1});
  ticks(1);
  wait();
  // The item only carries the tag that the call-back reads; it has no target of its own and is
  // never added to a menu. Tag 3 is the panel's sign-out item.
  MenuItem* signOut = MenuItem::create(Sprite::create(), nullptr, nullptr, nullptr);
  signOut->setTag(3);
  title()->cb_slidemenu_touched(signOut);
  EXPECT_EQ(calls("doGooPlayLogout"), 1);
  EXPECT_FALSE(title()->waiting());
  EXPECT_FALSE(title()->signedInShown());
  EXPECT_EQ(calls("doBannerAdView"), 0);
}

TEST_F(TitleMessagesTest, MatchStartsTheOnlineMatchWithOrWithoutTheWaitingView) {
  for (bool waiting : {true, false}) {
    SCOPED_TRACE(waiting);
    // The first round ends in the match scene, so the title has to be run again for the second.
    run("title");
    if (waiting) wait();
    // After the kind come this player's colour and the two letters of the other player's country.
    message({GOO_MATCH, 0x40, 'K', 'R'});
    ticks(1);
    // One more frame is run before the scene is read, so that a change asked for during the tick
    // has taken place.
    Director::instance().advance(1);
    EXPECT_EQ(scene(), "match");
    EXPECT_EQ(ex_cPlayType, 3);
    EXPECT_EQ(ex_cPlayer1, 0x40);
    // The message names one colour only; the other side gets the remaining one, here 0x20 against
    // 0x40.
    EXPECT_EQ(ex_cPlayer2, 0x20);
    EXPECT_STREQ(ex_szPlayer2Flag, "KR");
    EXPECT_NE(audio::currentMusic(), "snd/titlemenu.ogg");
  }
}

// A colour byte other than the two colour codes would give both sides one
// colour: it is an error. Country bytes other than letters show no flag.
TEST_F(TitleMessagesTest, HostileMatchBytes) {
  struct Case {
    int colour, c1, c2;
    bool starts;
    const char* flag;
  };
  // Lower-case letters pass unchanged, and one bad byte is enough to drop the whole flag: 'U' with
  // '/' gives "", not "U". The flag never decides whether the match starts; only the colour does,
  // and 0x21 is refused although it is next to a valid code.
  const Case cases[] = {
      {0x20, 'u', 's', true, "us"},  {0x40, '1', '2', true, ""},   {0x20, 0xff, 0xfe, true, ""},
      {0x20, 0, 0, true, ""},        {0x00, 'U', 'S', false, ""},  {0x60, 'U', 'S', false, ""},
      {-1, 'U', 'S', false, ""},     {0x21, 'U', 'S', false, ""},  {0x20, 'U', '/', true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    run("title");
    wait();
    // A leftover flag is planted, so the rows that expect "" prove that the match clears it and
    // does not just leave it alone.
    std::strcpy(ex_szPlayer2Flag, "XX");
    message({GOO_MATCH, c.colour, c.c1, c.c2});
    ticks(1);
    Director::instance().advance(1);
    EXPECT_EQ(scene(), c.starts ? "match" : "title");
    if (c.starts) {
      EXPECT_STREQ(ex_szPlayer2Flag, c.flag);
      EXPECT_NE(ex_cPlayer1, ex_cPlayer2);
    } else {
      // The whole list is compared: a refused match shows this one toast and nothing else.
      EXPECT_EQ(toasts(), std::vector<std::string>{"Error."});
      EXPECT_FALSE(title()->waiting());
    }
  }
}

TEST_F(TitleMessagesTest, ABurstIsWorkedOffOnePerTickInOrder) {
  // All four messages are queued before the first tick. Taken one at a time they put the view up,
  // down, up and down again; a tick that took two would skip one of these states.
  message({GOO_WAIT});
  message({GOO_NETFAIL});
  message({GOO_WAIT});
  message({GOO_LEFT});
  const bool waitingAfter[] = {true, false, true, false};
  for (bool w : waitingAfter) {
    ticks(1);
    EXPECT_EQ(title()->waiting(), w);
  }
  EXPECT_EQ(toasts(), (std::vector<std::string>{"Unable to connect to network.", "The other Player left the room."}));
  EXPECT_EQ(getMessageCount(), 0);
}

// The title's own count: a tick that finds 300 calls the host and starts again.
TEST_F(TitleMessagesTest, ConnectTimeOutAbout30SecondsIntoTheWaitAndEvery301Ticks) {
  wait();  // one tick: the view went up on it
  // The wait began on the tick inside wait(), so these 300 ticks only bring the count to 300. The
  // next tick finds 300 and calls the host, which makes the period 301 ticks.
  ticks(300);
  EXPECT_EQ(calls("doConnectTimeOut"), 0);
  ticks(1);
  EXPECT_EQ(calls("doConnectTimeOut"), 1);
  EXPECT_TRUE(title()->waiting()) << "only a message ends the wait";
  ticks(300);
  EXPECT_EQ(calls("doConnectTimeOut"), 1);
  ticks(1);
  EXPECT_EQ(calls("doConnectTimeOut"), 2);
  message({GOO_CANCEL});
  // The first of these ticks takes the cancel. The other 399 are more than a full period of 301,
  // so a count that was still running would have called the host a third time.
  ticks(400);
  EXPECT_EQ(calls("doConnectTimeOut"), 2);
}
