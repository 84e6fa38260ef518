/*
 * Checks the desktop host's services: link opening, the saved statistics file, the handlers behind
 * the game's host calls and the store panels. The handler tests share one path: a DesktopHost is
 * configured and registered, a game function such as doPlayResult is called, and its effect is
 * read from the overlay, the message queue, the statistics file or the ex_ globals. The handler
 * table, the queue and those globals belong to the whole process, so tests clear or set what they
 * depend on. The link, file and panel tests call the host functions directly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "../support/test_files.h"
#include "bridge/host_bridge.h"
#include "bridge/message_queue.h"
#include "bridge/online_protocol.h"
#include "cloud_data.h"
#include "desktop_handlers.h"
#include "links.h"
#include "overlay.h"
#include "platform/files.h"
#include "platform/host_call.h"
#include "settings/settings.h"
#include "store_panels.h"

namespace {

// Returns a folder made from the test's name and the process id, so parallel runs do not share
// files. An existing folder is accepted because mkdir's result is ignored. Calls with the same
// name in one process therefore see each other's files, and tests remove leftovers that would
// matter.
std::string tempDir(const std::string& name) {
  const char* out = std::getenv("BG_TEST_OUT");
  std::string dir = std::string(out ? out : "/tmp") + "/host-" + name + "-" + std::to_string(getpid());
  mkdir((out ? out : "/tmp"), 0755);
  mkdir(dir.c_str(), 0755);
  return dir;
}

TEST(HostLinks, OnlyPlainHttpsUrlsAndPackageNames) {
  EXPECT_TRUE(host::isSafeUrl("https://play.google.com/store/apps/details?id=com.quellark.backgammon"));
  // Each entry breaks one expectation: another scheme, a space or newline, a leading dash that a
  // program could read as an option, or a quote, backtick or backslash.
  for (const char* bad : {"http://example.com", "file:///etc/passwd", "https://a b", "https://a\nb", "javascript:x",
                          "-https://x", "https://x\"y", "https://x`id`", "https://x\\y"})
    EXPECT_FALSE(host::isSafeUrl(bad)) << bad;
  EXPECT_TRUE(host::isPackageName("com.quellark.backgammon"));
  EXPECT_TRUE(host::isPackageName("a_b.c2"));
  // Covers empty segments at the start, middle and end, a segment starting with a digit, and
  // characters with a meaning in shells or paths.
  for (const char* bad : {"", ".com", "com.", "com..x", "com.1x", "com.x;rm -rf", "com/x", "$(id)", "-e", "a b"})
    EXPECT_FALSE(host::isPackageName(bad)) << bad;
  // A name that fails the package check gives an empty URL, so "&y=1" cannot become a second query
  // parameter.
  EXPECT_EQ(host::storePageUrl("com.x&y=1"), "");
}

// A stand-in xdg-open on PATH records the arguments it was given.
TEST(HostLinks, BrowserGetsTheUrlAsOneArgumentWithoutAShell) {
  std::string dir = tempDir("xdg");
  std::string record = dir + "/args.txt";
  std::string fake = dir + "/xdg-open";
  {
    // The inner block closes the script before it is run. Linux refuses to execute a file that is
    // still open for writing.
    std::ofstream f(fake);
    // The script writes the argument count and the first argument to a temporary file, then
    // renames it. The wait below looks only for the final name, so it cannot read a half-written
    // record.
    f << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << record << ".tmp\"\nmv \"" << record << ".tmp\" \""
      << record << "\"\n";
  }
  chmod(fake.c_str(), 0755);
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The folder goes in front so that this xdg-open is found first. The old entries stay because
  // the script itself needs mv.
  setenv("PATH", (dir + ":" + oldPath).c_str(), 1);
  // A record left by an earlier run would end the wait at once and be compared instead of the new
  // one.
  std::remove(record.c_str());
  // The semicolon, ampersand, $(id) and quote would all change the command if a shell parsed it,
  // yet they belong in a URL and must arrive unchanged.
  const std::string url = "https://example.com/?q=a;touch%20x&b=$(id)'";
  EXPECT_TRUE(host::openInBrowser(url));
  EXPECT_FALSE(host::openInBrowser("https://x y"));
  // The launcher runs on its own; wait (bounded) for its record.
  for (int i = 0; i < 500 && access(record.c_str(), F_OK) != 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  setenv("PATH", oldPath.c_str(), 1);
  // The leading 1 is the script's argument count. A URL split at any character would raise it or
  // shorten the second line.
  EXPECT_EQ(bg::test::readBytes(record), "1\n" + url + "\n");
}

TEST(HostCloudData, RoundTripAndDamagedFiles) {
  std::string dir = tempDir("cloud");
  std::string path = dir + "/cloud_data.txt";
  host::CloudData d;
  d.wins = 7;
  d.losses = 2;
  d.achievements[0] = 1;
  // A negative flag shows that the sign survives the text format.
  d.achievements[5] = -1;
  ASSERT_TRUE(host::saveCloudData(path, d));
  host::CloudData back;
  ASSERT_TRUE(host::loadCloudData(path, back));
  EXPECT_EQ(back.wins, 7);
  EXPECT_EQ(back.losses, 2);
  EXPECT_EQ(back.achievements[0], 1);
  EXPECT_EQ(back.achievements[5], -1);

  // In order: an empty file, one cut off after the wins, a negative count, a wrong header word,
  // and a flag of 300, which does not fit in a signed byte.
  const char* damaged[] = {"", "backgammon-cloud-data 1\nwins 3\n", "backgammon-cloud-data 1\nwins -3\nlosses 1\n"
                           "achievements 0 0 0 0 0 0\n", "other 1\nwins 3\nlosses 1\nachievements 0 0 0 0 0 0\n",
                           "backgammon-cloud-data 1\nwins 3\nlosses 1\nachievements 0 0 0 0 0 300\n"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    // The temporary stream is destroyed at the end of this statement, so the text is flushed and
    // closed before it is loaded.
    std::ofstream(path) << text;
    host::CloudData untouched;
    // The 42 is a marker: a load that fails must leave the caller's data as it was, not half
    // filled.
    untouched.wins = 42;
    EXPECT_FALSE(host::loadCloudData(path, untouched));
    EXPECT_EQ(untouched.wins, 42);
  }
  EXPECT_FALSE(host::loadCloudData(dir + "/missing.txt", back));
}

// Gives each test an empty handler table, an empty message queue and no statistics file. The
// handlers receive a pointer to overlay_, so TearDown clears the table while that member still
// exists.
class DesktopHandlersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bg::clearHostMethods();
    messageClear();
    dir_ = tempDir("handlers");
    file_ = dir_ + "/cloud_data.txt";
    std::remove(file_.c_str());
  }
  void TearDown() override {
    bg::clearHostMethods();
    messageClear();
  }
  // With openLinks off, the handlers describe a link in a toast instead of starting a browser,
  // which lets the tests read the result.
  host::DesktopHost config(bool consentRequired) {
    host::DesktopHost h;
    h.overlay = &overlay_;
    h.cloudDataFile = file_;
    h.consentRequired = consentRequired;
    h.consentChoiceFile = dir_ + "/consent_choice.txt";
    h.openLinks = false;
    return h;
  }
  host::Overlay overlay_;
  std::string dir_, file_;
};

TEST_F(DesktopHandlersTest, EveryHostMethodHasAHandler) {
  host::registerDesktopHandlers(config(false));
  bg::setHostCallRecording(true);
  const int8_t rec[8] = {};
  doRecommand(); doGameCall(bg::kGamePackage); doGooPlayLogin(); doGooPlayLogout(); doMultiPlayStart();
  doMultiPlayEnd(); doFirstSelect(1, 1, 0, 0); doDice(1, 2, 0, 0); doMove(rec, 8); doPlayResult(); doPlayRetry();
  doLeaderboards(); doAchievement(); doFacebookQuellark(); doYoutubeQuellark(); doEtcLink(); doInfo();
  doToastMessage("hi"); doConnectTimeOut(); doBannerAdOn(); doBannerAdOff(); doMiddleAdOn(); doMiddleAdOff();
  doFullAdOn(); doAlladOff(); doGooanalytics("GAMEPLAY"); ump_showPrivacyOptions(); ump_consentRequest();
  ump_getConsentOn(); ump_getConsentProcessEnd();
  auto calls = bg::recordedHostCalls();
  bg::setHostCallRecording(false);
  // The lines above make thirty calls and each must reach the host exactly once. A wrapper that
  // made no call or two would change the total.
  EXPECT_EQ(calls.size(), 30u);
  // The failure text prints name and signature together, because a handler is looked up by both.
  for (const auto& c : calls) EXPECT_TRUE(c.found) << c.method.name << " " << c.method.sig;
}

TEST_F(DesktopHandlersTest, TermsHelperGetsLanguageAndPackage) {
  host::DesktopHost h = config(false);
  h.language = "ru";
  host::registerDesktopHandlers(h);
  const char* cls = "com/quellark/util/AgreeManager";
  EXPECT_EQ(bg::hostCallString({cls, "agm_getLanguage", "()Ljava/lang/String;"}), "ru");
  EXPECT_EQ(bg::hostCallString({cls, "agm_getPackage", "()Ljava/lang/String;"}), "com.quellark.backgammon");
  bg::hostCallVoid({cls, "agm_openUrl", "(Ljava/lang/String;)V"}, {bg::HostArg::ofString("https://example.com/terms")});
  overlay_.frame();
  EXPECT_EQ(overlay_.currentToast(), "The phone would open https://example.com/terms");
}

TEST_F(DesktopHandlersTest, ConsentAnswers) {
  host::registerDesktopHandlers(config(false));
  EXPECT_FALSE(ump_getConsentProcessEnd());  // not requested yet
  ump_consentRequest();
  EXPECT_TRUE(ump_getConsentProcessEnd());
  EXPECT_FALSE(ump_getConsentOn());
  // Removes the first set of handlers, so the second half sees only the configuration that
  // requires consent.
  bg::clearHostMethods();
  host::registerDesktopHandlers(config(true));
  ump_consentRequest();
  EXPECT_FALSE(ump_getConsentProcessEnd()) << "the form waits for the player";
  EXPECT_TRUE(ump_getConsentOn());
  overlay_.release();
}

TEST_F(DesktopHandlersTest, PlayResultIsKeptAndHandedBackAtStartUp) {
  host::registerDesktopHandlers(config(false));
  // SetUp removed the file, so there is nothing to restore yet.
  EXPECT_FALSE(host::restoreCloudData(file_));
  ex_nPlayer1Win = 5;
  ex_nPlayer1Lose = 3;
  for (int k = 0; k < 6; ++k) ex_cAchevement[k] = k % 2;
  doPlayResult();
  // The globals are zeroed so that the values checked below can only have come from the file.
  ex_nPlayer1Win = 0;
  ex_nPlayer1Lose = 0;
  for (auto& f : ex_cAchevement) f = 0;
  ASSERT_TRUE(host::restoreCloudData(file_));
  EXPECT_EQ(ex_nPlayer1Win.load(), 5);
  EXPECT_EQ(ex_nPlayer1Lose.load(), 3);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(ex_cAchevement[k].load(), k % 2);
}

// Statistics that cannot be read are put aside, not overwritten by the next result.
TEST_F(DesktopHandlersTest, UnreadableStatisticsAreKeptAsideForTheNextResult) {
  host::registerDesktopHandlers(config(false));
  // Only three of the six achievement flags are present, which makes the whole file unreadable
  // although wins and losses are intact.
  const std::string damaged = "backgammon-cloud-data 1\nwins 12\nlosses 7\nachievements 1 0 1\n";  // cut short
  std::remove((file_ + ".damaged").c_str());
  std::ofstream(file_) << damaged;
  EXPECT_FALSE(host::restoreCloudData(file_));
  ex_nPlayer1Win = 0;
  ex_nPlayer1Lose = 1;
  doPlayResult();
  std::ifstream aside(file_ + ".damaged");
  std::stringstream kept;
  kept << aside.rdbuf();
  EXPECT_EQ(kept.str(), damaged);
  host::CloudData now;
  ASSERT_TRUE(host::loadCloudData(file_, now));
  // The new file holds the current globals, one loss, and not the damaged file's 7 or a sum of 8.
  EXPECT_EQ(now.losses, 1);
  std::remove((file_ + ".damaged").c_str());
}

TEST_F(DesktopHandlersTest, SignInAnswersNotSignedInAndToasts) {
  host::registerDesktopHandlers(config(false));
  doGooPlayLogin();
  // ASSERT stops the test when no answer was queued, since the checks below would otherwise read
  // an old ex_cGooMsg.
  ASSERT_EQ(getMessageCount(), 1);
  getMessage();
  EXPECT_EQ(ex_cGooMsg[0], GOO_SIGNIN);
  EXPECT_EQ(ex_cGooMsg[1], 0);
  overlay_.frame();
  EXPECT_NE(overlay_.currentToast().find("Not signed in"), std::string::npos);
}

// Without matchmaking a wait that timed out is called off, so the title's
// waiting view comes down.
TEST_F(DesktopHandlersTest, ConnectTimeOutCallsTheWaitOff) {
  host::registerDesktopHandlers(config(false));
  doConnectTimeOut();
  ASSERT_EQ(getMessageCount(), 1);
  getMessage();
  EXPECT_EQ(ex_cGooMsg[0], GOO_CANCEL);
}

TEST_F(DesktopHandlersTest, MakersPagesOpenTheConfiguredPageOrSayWhatThePhoneWouldDo) {
  host::DesktopHost h = config(false);
  // Only this page is configured, so its toast names the address while the other three cases fall
  // back to a fixed sentence.
  h.pages["youtube"] = "https://example.com/videos";
  host::registerDesktopHandlers(h);
  struct Case {
    void (*call)();
    const char* toast;
  };
  const Case cases[] = {{doYoutubeQuellark, "The phone would open https://example.com/videos"},
                        {doFacebookQuellark, "The phone would open the maker's Facebook page."},
                        {doEtcLink, "The phone would offer to share the game."},
                        {doInfo, "The phone would show the game's information page."}};
  for (const Case& c : cases) {
    // A fresh overlay for each case keeps the previous toast from satisfying the next check. The
    // handlers are registered again to use it.
    host::Overlay overlay;
    h.overlay = &overlay;
    bg::clearHostMethods();
    host::registerDesktopHandlers(h);
    c.call();
    overlay.frame();
    EXPECT_EQ(overlay.currentToast(), c.toast);
  }
}

TEST(HostStorePanels, AchievementsMarkWhatWasEarnedLeaderboardShowsTheRecord) {
  host::CloudData d;
  d.wins = 7;
  d.losses = 3;
  const int8_t flags[6] = {1, 0, 1, 0, 0, 1};
  for (int k = 0; k < 6; ++k) d.achievements[k] = flags[k];
  host::PanelContent a = host::achievementsPanel(d);
  ASSERT_EQ(a.rows.size(), 6u);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(a.rows[k].marked, flags[k] != 0) << k;
  // Flags 0, 2 and 5 are set, which gives 3 of 6.
  EXPECT_EQ(a.footnote, "3 of 6 earned");
  host::PanelContent l = host::leaderboardPanel(d);
  ASSERT_EQ(l.rows.size(), 4u);
  EXPECT_EQ(l.rows[0].detail, "7");
  // With 7 wins and 3 losses the games played are 10, and 7 of 10 is 70 %. The last check has no
  // games at all, where a share cannot be computed, so a dash is shown.
  EXPECT_EQ(l.rows[2].detail, "10");
  EXPECT_EQ(l.rows[3].detail, "70 %");
  EXPECT_EQ(host::leaderboardPanel(host::CloudData{}).rows[3].detail, "-");
}

}  // namespace

TEST(HostStorePanels, SharedTopTenShowsTenPlacesWithThePlayersOwnMarked) {
  std::vector<host::LeaderEntry> twelve;
  // Wins fall from 20 for p0 to 9 for p11. The list is two longer than the panel, so p10 and p11
  // must be dropped.
  for (int k = 0; k < 12; ++k) twelve.push_back({"p" + std::to_string(k), 20 - k});
  const struct {
    std::vector<host::LeaderEntry> top;
    std::string me;
    size_t rows;
    std::string first, firstDetail;
    bool firstMarked;
  } cases[] = {
      {twelve, "p1", 10, "1.  p0", "20 wins", false},
      {{{"ann", 1}}, "ann", 1, "1.  ann", "1 win", true},
      {{}, "ann", 1, "No wins counted yet", "", false},
  };
  for (const auto& c : cases) {
    host::PanelContent p = host::topTenPanel(c.top, c.me);
    // The row count is asserted first because rows[0] is read next. Even an empty list must give
    // one row, the notice, which is never marked as the player's own.
    ASSERT_EQ(p.rows.size(), c.rows) << c.first;
    EXPECT_EQ(p.rows[0].text, c.first);
    EXPECT_EQ(p.rows[0].detail, c.firstDetail);
    EXPECT_EQ(p.rows[0].marked, c.firstMarked) << c.first;
  }
  EXPECT_TRUE(host::topTenPanel(twelve, "p1").rows[1].marked);
}

TEST_F(DesktopHandlersTest, LeaderboardAsksTheSharedRecordsWhenOnlineAndFallsBackToTheOwnRecord) {
  for (bool answers : {true, false}) {
    int asked = 0;
    host::DesktopHost h = config(false);
    h.playerName = "ann";
    // The lambda refers to this round's asked and answers, so the handlers are cleared at the end
    // of the round, before those variables go away. An empty optional means the records gave no
    // answer, unlike an empty list.
    h.sharedTopTen = [&]() -> std::optional<std::vector<host::LeaderEntry>> {
      ++asked;
      if (!answers) return std::nullopt;
      return std::vector<host::LeaderEntry>{{"bob", 3}, {"ann", 2}};
    };
    host::registerDesktopHandlers(h);
    // Without this the panel from the first round would still be there and hide a missing fallback
    // in the second.
    overlay_.setPanel(nullptr);
    doLeaderboards();
    EXPECT_EQ(asked, 1);
    EXPECT_NE(overlay_.panel(), nullptr) << answers;  // the top ten, or the player's own record
    bg::clearHostMethods();
  }
}
