// The decision at launch, the policy check against a real local CDN, and what
// an agreement stores, on a fake clock.
#include "consent/agree_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "bridge/endpoints.h"
#include "consent/policy_document.h"
#include "consent_env.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/store.h"
#include "pump.h"

namespace {

using bg::test::Fault;
using namespace consent_env;

// Must equal the version in the sample document: the cases that expect no change compare a stored
// value with what the CDN serves.
constexpr int kSampleVersion = 20250301;  // cdn/policy_ver_check/policy.json

bg::Store& store() { return bg::Store::shared(); }

struct Saved {
  std::string time;  // "" reads as nothing stored
  int version = 0;
  int days = 0;
};

// A zero version or period is skipped, not written, so an older value stays in the store. A test
// that needs them missing has to write the zeros itself first.
void save(const Saved& s) {
  store().setString("AGREE_SAVETIME", s.time);
  if (s.version) store().setInt("POLICY_VER", s.version);
  if (s.days) store().setInt("CDN_CHKDAY", s.days);
  store().flush();
}

// The store keeps the time as text, in decimal seconds.
std::string at(int64_t t) { return std::to_string(t); }

class AgreeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { env_ = open("agree_manager", false); }
  void TearDown() override { close(env_); }
  // Counts from the start of the fixture's server, so the tests compare the number before and
  // after a decision.
  int hits() const { return env_.cdn->hits(kPolicyPath); }
  Env env_;
};

TEST_F(AgreeManagerTest, DecisionAtLaunch) {
  struct Case {
    const char* name;
    const char* language;
    Saved saved;
    int shown;
    int requests;
    std::string savedTimeAfter;  // "" = not written
  };
  const std::string agreed = at(kNow - 3 * kDay);
  // A check is due once the saved time is at least period x 86400 seconds old. With seven days
  // that is 604800: an age of 604799 asks nothing, 604800 asks once. A time in the future or too
  // large for 64 bits counts as due but still as agreed, while a time of 0, an unreadable one, or
  // a missing version or period brings the screen back.
  const Case cases[] = {
      {"Korean, first start", "ko", {}, 1, 1, at(kNow)},
      {"Korean in capitals with a region", "KO-kr", {}, 1, 1, at(kNow)},
      {"English", "en", {}, 0, 0, ""},
      {"no language from the host", "", {}, 0, 0, ""},
      {"one letter", "k", {}, 0, 0, ""},
      {"agreed three days ago", "ko", {agreed, kSampleVersion, 7}, 0, 0, agreed},
      {"sixth day: no check yet", "ko", {at(kNow - 7 * kDay + 1), kSampleVersion, 7}, 0, 0, at(kNow - 7 * kDay + 1)},
      {"seventh day: background check", "ko", {at(kNow - 7 * kDay), kSampleVersion, 7}, 0, 1, at(kNow)},
      {"period of one day", "ko", {at(kNow - kDay), kSampleVersion, 1}, 0, 1, at(kNow)},
      {"saved time 0", "ko", {"0", kSampleVersion, 7}, 1, 1, at(kNow)},
      {"saved time not a number", "ko", {"soon", kSampleVersion, 7}, 1, 1, at(kNow)},
      {"saved time in the future", "ko", {at(kNow + 30 * kDay), kSampleVersion, 7}, 0, 1, at(kNow)},
      {"saved time past the 64-bit range", "ko", {"99999999999999999999999", kSampleVersion, 7}, 0, 1, at(kNow)},
      {"version cleared by a check", "ko", {agreed, 0, 7}, 1, 1, at(kNow)},
      {"no period", "ko", {agreed, kSampleVersion, 0}, 1, 1, at(kNow)},
      {"empty saved time", "ko", {"", kSampleVersion, 7}, 1, 1, at(kNow)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Needed because save() skips zeros and the answer to the case before may have rewritten the
    // time.
    store().setString("AGREE_SAVETIME", "");
    store().setInt("POLICY_VER", 0);
    store().setInt("CDN_CHKDAY", 0);
    save(c.saved);
    setLanguage(c.language);
    const int before = hits();
    EXPECT_EQ(decide(), c.shown);
    EXPECT_EQ(hits() - before, c.requests);
    // An answer that was read refreshes the time even while the screen is still waiting for OK.
    // That alone is no agreement, since without a stored version the screen is shown again.
    EXPECT_EQ(store().getString("AGREE_SAVETIME"), c.savedTimeAfter);
  }
}

// A background check: what it stores, and whether the next launch shows the screen.
TEST_F(AgreeManagerTest, BackgroundCheckFindsANewVersionOrPeriod) {
  struct Case {
    const char* name;
    const char* document;
    int versionAfter, daysAfter, nextShown;
  };
  // A new version is stored as 0, which makes the next launch show the screen. The period is then
  // left as it was, so the third case keeps 7 and not 3.
  const Case cases[] = {
      {"same version and period", R"({"version":20250301,"chkday":7})", kSampleVersion, 7, 0},
      {"new version", R"({"version":20260101,"chkday":7})", 0, 7, 1},
      {"new version and period: only the version", R"({"version":20260101,"chkday":3})", 0, 7, 1},
      {"new period", R"({"version":20250301,"chkday":14})", kSampleVersion, 14, 0},
      {"no period: seven days", R"({"version":20250301})", kSampleVersion, 7, 0},
      {"period of a wrong type: seven days", R"({"version":20250301,"chkday":"30"})", kSampleVersion, 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Eight days against a period of seven makes the check due. All three values are nonzero, so
    // they overwrite whatever the last case stored.
    save({at(kNow - 8 * kDay), kSampleVersion, 7});
    env_.cdn->setBody(kPolicyPath, c.document);
    EXPECT_EQ(decide(), 0);
    EXPECT_EQ(store().getString("AGREE_SAVETIME"), at(kNow));
    EXPECT_EQ(store().getInt("POLICY_VER"), c.versionAfter);
    EXPECT_EQ(store().getInt("CDN_CHKDAY"), c.daysAfter);
    // The check has just set the time to kNow, so one day later none is due with a period of 7 or
    // 14, and only a cleared version can bring the screen up.
    setNow(kNow + kDay);
    EXPECT_EQ(decide(), c.nextShown);
    setNow(kNow);
  }
  std::string file, why;
  ASSERT_TRUE(bg::files::readFile(store().path(), file, 1 << 20, why)) << why;
  EXPECT_NE(file.find("AGREE_SAVETIME"), std::string::npos) << "flushed to the file";
}

// Nothing the CDN sends may crash the game, store a zero, or stop the checks.
TEST_F(AgreeManagerTest, HostileDocumentsAreNoAnswer) {
  struct Case {
    const char* name;
    std::string body;
    Fault fault;
  };
  // A period of 0 or below spoils the whole document, unlike a missing or wrongly typed one, which
  // reads as seven days. 99999999999 is a whole number but exceeds the int maximum of 2147483647.
  const Case cases[] = {
      {"version as a string", R"({"version":"3","chkday":7})", Fault::kNone},
      {"every value of the wrong type", "", Fault::kWrongTypes},
      {"an array", "[20250301,7]", Fault::kNone},
      {"a string", "\"20250301\"", Fault::kNone},
      {"null", "null", Fault::kNone},
      {"no version", R"({"chkday":7})", Fault::kNone},
      {"version 0", R"({"version":0,"chkday":7})", Fault::kNone},
      {"version not whole", R"({"version":3.5,"chkday":7})", Fault::kNone},
      {"version past int", R"({"version":99999999999,"chkday":7})", Fault::kNone},
      {"period 0", R"({"version":5,"chkday":0})", Fault::kNone},
      {"negative period", R"({"version":5,"chkday":-3})", Fault::kNone},
      {"version as an object", R"({"version":{"v":1}})", Fault::kNone},
      {"nested past the stack limit", std::string(5000, '[') + std::string(5000, ']'), Fault::kNone},
      {"broken", "", Fault::kBrokenJson},
      {"huge", "", Fault::kHuge},
      {"not found", "", Fault::kNotFound},
      {"empty", "", Fault::kNone},
  };
  const std::string agreed = at(kNow - 8 * kDay);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case with a fault must not be served the body that an earlier case set, so that one is
    // removed.
    if (c.fault == Fault::kNone)
      env_.cdn->setBody(kPolicyPath, c.body);
    else
      env_.cdn->clearBody(kPolicyPath);
    env_.cdn->setFault(kPolicyPath, c.fault);

    save({agreed, kSampleVersion, 7});
    const int before = hits();
    // The stored agreement still holds, so a bad answer doesn't bring up the screen, and the one
    // hit below shows that it isn't asked for again at once.
    EXPECT_EQ(decide(), 0);
    EXPECT_EQ(hits() - before, 1);
    EXPECT_EQ(AgreeManager::getInstance()->cdnState(), AgreeManager::kNoAnswer);
    EXPECT_EQ(store().getString("AGREE_SAVETIME"), agreed) << "still due: the next start checks again";
    EXPECT_EQ(store().getInt("POLICY_VER"), kSampleVersion);
    EXPECT_EQ(store().getInt("CDN_CHKDAY"), 7);

    // On a first start the agreement then stores the built-in version, never a zero.
    store().setString("AGREE_SAVETIME", "");
    // An empty time is enough to count as a first start, although the version and period are still
    // stored.
    EXPECT_EQ(decide(), 1);
    AgreeManager::getInstance()->cdn_data_save();
    EXPECT_EQ(store().getInt("POLICY_VER"), 20220101);
    EXPECT_EQ(store().getInt("CDN_CHKDAY"), 7);
  }
  env_.cdn->setFault(kPolicyPath, Fault::kNone);
}

TEST_F(AgreeManagerTest, AgreementStoresTheCdnAnswerOrTheBuiltInValues) {
  // With an answer read before OK.
  EXPECT_EQ(decide(), 1);
  // decide() returns only after the answer was handled, so the save below uses the CDN's values.
  EXPECT_EQ(AgreeManager::getInstance()->cdnState(), AgreeManager::kAnswerRead);
  AgreeManager::getInstance()->cdn_data_save();
  EXPECT_EQ(store().getInt("POLICY_VER"), kSampleVersion);
  EXPECT_EQ(store().getInt("CDN_CHKDAY"), 7);
  EXPECT_EQ(store().getString("AGREE_SAVETIME"), at(kNow));
  setNow(kNow + kDay);
  EXPECT_EQ(decide(), 0);
}

// Uses no fixture because that one starts a CDN; the environment is opened and closed by hand.
TEST(AgreeManagerOffline, BuiltInVersionThenChecksFromTheSeventhDayUntilOneSucceeds) {
  Env env = open("agree_offline", false, /*withCdn=*/false);
  EXPECT_EQ(decide(), 1);
  AgreeManager::getInstance()->cdn_data_save();
  EXPECT_EQ(AgreeManager::getInstance()->cdnState(), AgreeManager::kSavedWithoutAnswer);
  EXPECT_EQ(bg::Store::shared().getInt("POLICY_VER"), 20220101);
  EXPECT_EQ(bg::Store::shared().getInt("CDN_CHKDAY"), 7);
  EXPECT_EQ(bg::Store::shared().getString("AGREE_SAVETIME"), at(kNow));

  // Six days are short of the period of seven; the nine days tried next are past it.
  setNow(kNow + 6 * kDay);
  EXPECT_EQ(decide(), 0);
  setNow(kNow + 9 * kDay);
  EXPECT_EQ(decide(), 0);  // due, but no CDN: nothing changes
  EXPECT_EQ(bg::Store::shared().getString("AGREE_SAVETIME"), at(kNow));

  // The CDN comes back: the check succeeds, refreshes the time, and finds a newer policy.
  bg::test::CdnServer cdn;
  cdn.setBody(kPolicyPath, R"({"version":20250301,"chkday":7})");
  bg::endpoints::setCdnBase(cdn.baseUrl());
  // The launch that finds the newer policy still goes on without the screen. The check clears the
  // stored 20220101 to 0, and the decision after it shows the screen.
  EXPECT_EQ(decide(), 0);
  EXPECT_EQ(cdn.hits(kPolicyPath), 1);
  EXPECT_EQ(bg::Store::shared().getString("AGREE_SAVETIME"), at(kNow + 9 * kDay));
  EXPECT_EQ(bg::Store::shared().getInt("POLICY_VER"), 0);
  EXPECT_EQ(decide(), 1);
  close(env);
}

// The player taps OK while the answer is still on its way, and the scene (or
// the whole manager) may be gone when it arrives.
TEST_F(AgreeManagerTest, LateAnswers) {
  env_.cdn->setFault(kPolicyPath, Fault::kHold);
  // decide() can't be used here: it waits until no request is in flight, which never happens while
  // the server holds the answer. Its steps are taken one by one instead.
  AgreeManager::closeInstance();
  EXPECT_EQ(AgreeManager::getInstance()->is_AgreeSceneView(), 1);
  // The request must have reached the server before the agreement is made, or the answer would not
  // be a late one.
  ASSERT_TRUE(bg::test::pumpUntil([&] { return env_.cdn->held() == 1; }));
  AgreeManager::getInstance()->cdn_data_save();
  EXPECT_EQ(store().getInt("POLICY_VER"), 20220101);
  // Moves the clock so that a late write would show: it would store kNow + 60 where the agreement
  // stored kNow.
  setNow(kNow + 60);
  env_.cdn->release(kPolicyPath);
  settle();
  EXPECT_EQ(store().getInt("POLICY_VER"), 20220101) << "the agreement made stays";
  EXPECT_EQ(store().getString("AGREE_SAVETIME"), at(kNow));

  // An answer for a manager that is gone is dropped.
  store().setString("AGREE_SAVETIME", "");
  store().flush();
  AgreeManager::closeInstance();
  EXPECT_EQ(AgreeManager::getInstance()->is_AgreeSceneView(), 1);
  ASSERT_TRUE(bg::test::pumpUntil([&] { return env_.cdn->held() == 1; }));
  // Closes the manager while its request is still held. Had the answer been handled after all, the
  // time emptied above would be filled again.
  AgreeManager::closeInstance();
  env_.cdn->release(kPolicyPath);
  settle();
  EXPECT_EQ(store().getString("AGREE_SAVETIME"), "");
  env_.cdn->setFault(kPolicyPath, Fault::kNone);
}

TEST(PolicyDocument, ReadsOnlyWhatCanBeStored) {
  struct Case {
    const char* text;
    bool ok;
    int version, days;
  };
  // A negative version is readable and 3.0 counts as whole. A period that is null or a boolean
  // falls back to 7, but a number below 1 makes the reader refuse the document.
  const Case cases[] = {
      {R"({"version":3,"chkday":5,"extra":[1]})", true, 3, 5},
      {R"({"version":-2})", true, -2, 7},
      {R"({"version":3,"chkday":null})", true, 3, 7},
      {R"({"version":3,"chkday":true})", true, 3, 7},
      {R"({"version":3.0,"chkday":5})", true, 3, 5},
      {R"({"version":"3"})", false, 0, 0},
      {R"({"version":3,"chkday":-1})", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    consent::PolicyDocument doc;
    EXPECT_EQ(consent::readPolicyDocument(c.text, doc), c.ok);
    // After a refusal the contents of doc are not looked at.
    if (!c.ok) continue;
    EXPECT_EQ(doc.version, c.version);
    EXPECT_EQ(doc.checkDays, c.days);
  }
}

}  // namespace
