// Start-up with the terms agreement: the agreement first on a Korean device,
// consent asked for once (at start-up, or at the agreement's OK), and the
// splash waiting for the end of the consent process.
#include <string>

#include "bridge/agree_helper.h"
#include "consent/agree_manager.h"
#include "platform/director.h"
#include "platform/host_call.h"
#include "platform/store.h"
#include "scenes/app_delegate.h"
#include "scenes_fixture.h"

using namespace bg;

namespace {

class ConsentFlowTest : public ScenesTest {
 protected:
  void SetUp() override {
    ScenesTest::SetUp();
    // The manager is a single shared instance, so one left by an earlier test would bring its
    // state into this one.
    AgreeManager::closeInstance();
    registerHostMethod({kAgreeHelperClass, "agm_getLanguage", "()Ljava/lang/String;"},
                       [this](const HostArgs&) { return HostResult{false, language_}; });
  }
  void TearDown() override {
    AgreeManager::closeInstance();
    ScenesTest::TearDown();
  }
  void launch() {
    ASSERT_TRUE(app_.onLaunch());
    // One frame lets the scene chosen at launch become the running one.
    Director::instance().advance(1);
  }
  AppDelegate app_;
  std::string language_ = "ko";
};

}  // namespace

TEST_F(ConsentFlowTest, KoreanFirstStartAgreesThenAsksForConsentThenTheSplashWaitsForIt) {
  // Must be set before the launch; otherwise the default answer says that consent has already
  // ended and the splash would not have to wait.
  consentEnded_ = false;
  launch();
  EXPECT_EQ(scene(), "agree");
  ticks(20);
  EXPECT_EQ(calls("ump_consentRequest"), 0) << "no consent before the terms are accepted";
  tap({180, 315});
  tap({180, 225});
  tap({400, 45});
  Director::instance().advance(1);
  EXPECT_EQ(scene(), "splash");
  EXPECT_EQ(calls("ump_consentRequest"), 1);
  ticks(30);
  EXPECT_EQ(scene(), "splash") << "the consent process has not ended";
  consentEnded_ = true;
  ticks(2);
  EXPECT_EQ(scene(), "title");
  EXPECT_EQ(calls("ump_consentRequest"), 1);
  EXPECT_EQ(Store::shared().getInt("POLICY_VER"), 20220101) << "no CDN set: the built-in version";
}

TEST_F(ConsentFlowTest, OtherLanguagesAndAgreedPlayersAskForConsentAtStartUp) {
  struct Case {
    const char* name;
    const char* language;
    bool agreed;
  };
  // The agreed player comes last because the stored values written for it are not cleared between
  // rows.
  for (const Case& c : {Case{"English", "en", false}, Case{"no language", "", false},
                        Case{"Korean, agreed yesterday", "ko", true}}) {
    SCOPED_TRACE(c.name);
    language_ = c.language;
    if (c.agreed) {
      Store::shared().setString("AGREE_SAVETIME", std::to_string(time(nullptr) - 86400));
      Store::shared().setInt("POLICY_VER", 20250301);
      Store::shared().setInt("CDN_CHKDAY", 7);
    }
    // The recorded calls pile up over the launches, so they are cleared to make the expected
    // single request count for this row alone.
    clearCalls();
    launch();
    EXPECT_EQ(scene(), "splash");
    EXPECT_EQ(calls("ump_consentRequest"), 1);
    ticks(10);
    Director::instance().advance(1);
    EXPECT_EQ(scene(), "title");
  }
}
