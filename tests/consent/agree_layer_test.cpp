// The agreement screen through taps: the checks and OK, the policy links as
// host calls, the back key, and what OK leaves behind.
#include "consent/agree_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/endpoints.h"
#include "consent/agree_manager.h"
#include "consent/consent_flow.h"
#include "consent_env.h"
#include "match_scene_env.h"
#include "platform/director.h"
#include "platform/host_call.h"
#include "platform/menu.h"
#include "platform/scene_routes.h"
#include "platform/sprite.h"
#include "platform/store.h"

namespace {

using namespace consent_env;
using bg::Vec2;

// Design points of the items (the board fills the 800 x 480 area at scale 1).
constexpr Vec2 kServiceCheck{180, 315};
constexpr Vec2 kPrivacyCheck{180, 225};
constexpr Vec2 kServiceLink{655, 315};
constexpr Vec2 kPrivacyLink{655, 225};
constexpr Vec2 kOk{400, 45};

// Gives the recorded calls whose method name starts with the prefix, in recorded order, as text:
// the name, then its quoted arguments, or the bare name when there are none.
std::vector<std::string> hostCalls(const char* prefix) {
  std::vector<std::string> out;
  for (const auto& c : bg::recordedHostCalls())
    if (c.method.name.rfind(prefix, 0) == 0) out.push_back(bg::describeHostCall(c.method, c.args));
  return out;
}

class AgreeLayerTest : public ::testing::Test {
 protected:
  // The order matters: the splash route must exist before OK can lead there, and decide() waits
  // for the CDN's answer, so a later OK stores the sample's version and not the built-in one.
  void SetUp() override {
    env_ = open("agree_layer", true);
    bg::routes::registerScene(bg::routes::kSplash, [] {
      bg::Scene* s = bg::Scene::create();
      s->setName("splash");
      return s;
    });
    ASSERT_EQ(decide(), 1);
    bg::Scene* scene = AgreeLayer::scene();
    ASSERT_FALSE(scene->getChildren().empty());
    // The cast is unchecked and relies on the layer being the scene's first child. The fixture
    // doesn't own the pointer, and the OK test leaves it alone once the splash has taken over.
    layer_ = static_cast<AgreeLayer*>(scene->getChildren()[0]);
    bg::Director::instance().runWithScene(scene);
    match_env::frames(1);
    // Forgets the calls made while setting up, so the tests count only what their own taps cause.
    bg::clearRecordedHostCalls();
  }
  void TearDown() override { close(env_); }

  bool onAgreeScreen() const { return bg::Director::instance().getRunningScene()->getName() != "splash"; }

  Env env_;
  AgreeLayer* layer_ = nullptr;
};

TEST_F(AgreeLayerTest, OkIsEnabledExactlyWhenBothAreChecked) {
  struct Case {
    const char* name;
    std::vector<Vec2> taps;
    bool service, privacy;
  };
  const Case cases[] = {
      {"nothing", {}, false, false},
      {"terms only", {kServiceCheck}, true, false},
      {"privacy only", {kPrivacyCheck}, false, true},
      {"both", {kServiceCheck, kPrivacyCheck}, true, true},
      {"both, then terms unchecked", {kServiceCheck, kPrivacyCheck, kServiceCheck}, false, true},
      {"both, unchecked and checked again", {kPrivacyCheck, kServiceCheck, kPrivacyCheck, kPrivacyCheck}, true, true},
      {"OK while disabled", {kOk, kServiceCheck}, true, false},
  };
  // One layer serves all the cases, so checks left on by the case before are tapped off first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Back to unchecked.
    if (layer_->isServiceChecked()) match_env::tapAt(kServiceCheck);
    if (layer_->isPrivacyChecked()) match_env::tapAt(kPrivacyCheck);
    // Each tap on a check flips it, so the number of taps decides: in the sixth case three on
    // privacy and one on the terms leave both checked.
    for (Vec2 p : c.taps) match_env::tapAt(p);
    EXPECT_EQ(layer_->isServiceChecked(), c.service);
    EXPECT_EQ(layer_->isPrivacyChecked(), c.privacy);
    EXPECT_EQ(layer_->okItem()->isEnabled(), c.service && c.privacy);
    EXPECT_TRUE(onAgreeScreen());
  }
  // The last case tapped OK while it was disabled, and that must not have asked for consent
  // either.
  EXPECT_TRUE(hostCalls("ump_").empty());
}

TEST_F(AgreeLayerTest, LinksOpenThePolicyPagesWithTheirQuery) {
  match_env::tapAt(kServiceLink);
  match_env::tapAt(kPrivacyLink);
  EXPECT_EQ(hostCalls("agm_openUrl"),
            (std::vector<std::string>{
                R"(agm_openUrl "https://policy.example.org/terms?game=com.quellark.backgammon&lang=ko&os=aos")",
                R"(agm_openUrl "https://policy.example.org/personal?game=com.quellark.backgammon&lang=ko&os=aos")"}));
  // The links sit in the same rows as the checks, so this shows that a tap on a link doesn't reach
  // the check beside it.
  EXPECT_FALSE(layer_->isServiceChecked() || layer_->isPrivacyChecked());

  // A package name from the host cannot add to the query.
  setPackage("a.b&lang=en#x y");
  // decide() replaces the manager, so the address is built by one made after the package changed.
  // In the value &, =, # and the space become %26, %3D, %23 and %20, which keeps lang=ko the only
  // language in the query.
  ASSERT_EQ(decide(), 1);
  EXPECT_EQ(AgreeManager::getInstance()->policyPageUrl("/terms"),
            "https://policy.example.org/terms?game=a.b%26lang%3Den%23x%20y&lang=ko&os=aos");

  // No policy web server set: nothing to open.
  bg::endpoints::setPolicyWeb("");
  // Without this the two links opened above would still be in the record.
  bg::clearRecordedHostCalls();
  match_env::tapAt(kServiceLink);
  EXPECT_TRUE(hostCalls("agm_openUrl").empty());
}

TEST_F(AgreeLayerTest, OkStoresAsksForConsentOnceAndGoesToTheSplash) {
  match_env::screenshot("consent", "agree_unchecked");
  match_env::tapAt(kServiceCheck);
  match_env::tapAt(kPrivacyCheck);
  match_env::screenshot("consent", "agree_checked");
  match_env::tapAt(kOk);
  EXPECT_FALSE(onAgreeScreen());
  EXPECT_EQ(hostCalls("ump_"), std::vector<std::string>{"ump_consentRequest"});
  EXPECT_TRUE(consent::consentRequested());
  EXPECT_EQ(bg::Store::shared().getInt("POLICY_VER"), 20250301);
  EXPECT_EQ(bg::Store::shared().getInt("CDN_CHKDAY"), 7);
  // The flag behind this is reset by consent::beginLaunch(), which open() calls for each test.
  EXPECT_FALSE(consent::requestConsentOnce()) << "once per launch";
  EXPECT_EQ(hostCalls("ump_").size(), 1u);
}

TEST_F(AgreeLayerTest, BackKeyEndsTheGameStoringNothing) {
  // Not empty even though nobody has agreed: the policy answer read in SetUp already wrote the
  // time. Hence the comparison with the earlier value.
  const std::string before = bg::Store::shared().getString("AGREE_SAVETIME");
  // With both checked OK would be enabled, so nothing but the back key keeps the agreement from
  // being stored.
  match_env::tapAt(kServiceCheck);
  match_env::tapAt(kPrivacyCheck);
  match_env::backKey();
  EXPECT_TRUE(bg::Director::instance().isEnding());
  EXPECT_EQ(bg::Store::shared().getInt("POLICY_VER"), 0);
  EXPECT_EQ(bg::Store::shared().getString("AGREE_SAVETIME"), before);
  EXPECT_TRUE(hostCalls("ump_").empty());
}

}  // namespace
