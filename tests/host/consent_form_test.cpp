// The desktop's consent form through taps: its answers end the process, the
// choice is kept for the next launch, the privacy options reopen it.
#include "consent_form.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bridge/host_bridge.h"
#include "desktop_handlers.h"
#include "overlay.h"
#include "platform/director.h"
#include "platform/files.h"
#include "platform/host_call.h"
#include "platform/scene.h"

namespace {

using Answer = host::ConsentPlatform::Answer;
using Choice = host::ConsentPlatform::Choice;

constexpr bg::Vec2 kAccept{host::kConsentAcceptX, host::kConsentButtonY};
constexpr bg::Vec2 kReject{host::kConsentRejectX, host::kConsentButtonY};
constexpr bg::Vec2 kLater{host::kConsentLaterX, host::kConsentButtonY};

class ConsentFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = "/tmp/consent_form_XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl.data()));
    dir_ = tmpl;
    ASSERT_TRUE(d.open(bg::WindowOptions::offscreenSurface(800, 480)));
    startLaunch();
  }
  void TearDown() override {
    bg::clearHostMethods();
    overlay_.release();
    d.shutdown();
    std::filesystem::remove_all(dir_);
  }
  // A new launch: the game's scene with a button of its own under the form, and fresh handlers.
  void startLaunch() {
    bg::clearHostMethods();
    overlay_.release();
    host::DesktopHost h;
    h.overlay = &overlay_;
    h.cloudDataFile = dir_ + "/cloud_data.txt";
    h.consentRequired = true;
    h.consentChoiceFile = file();
    h.openLinks = false;
    host::registerDesktopHandlers(h);
    auto* scene = bg::Scene::create();
    gameTaps_ = 0;
    auto* under = bg::TouchListener::create();
    under->onBegan = [this](const bg::Touch&) {
      ++gameTaps_;
      return true;
    };
    scene->addTouchListener(under);
    d.runWithScene(scene);
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      overlay_.frame();
      d.step();
    }
  }
  void tap(bg::Vec2 p) {
    d.queueTap(p);
    frames(2);
  }
  bool formOnScreen() const {
    bg::Node* panel = overlay_.panel();
    return panel && panel->isVisibleInTree() && panel->getParent() && panel->getName() == "consent-form";
  }
  void screenshot(const std::string& name) {
    const char* out = std::getenv("BG_TEST_OUT");
    if (!out) return;
    std::filesystem::create_directories(std::string(out) + "/host");
    EXPECT_TRUE(d.saveScreenshot(std::string(out) + "/host/" + name + ".png"));
  }
  std::string file() const { return dir_ + "/consent_choice.txt"; }
  std::string kept() const {
    std::string text, why;
    return bg::files::readFile(file(), text, 64, why) ? text : "";
  }

  bg::Director& d = bg::Director::instance();
  host::Overlay overlay_;
  std::string dir_;
  int gameTaps_ = 0;
};

TEST_F(ConsentFormTest, AnswersEndTheProcessAndKeepTheChoice) {
  struct Case {
    const char* name;
    bg::Vec2 button;
    const char* kept;
    bool formAtNextLaunch;
  };
  const Case cases[] = {
      {"accept", kAccept, "accepted\n", false},
      {"reject", kReject, "rejected\n", false},
      {"later", kLater, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(file());
    startLaunch();
    EXPECT_FALSE(ump_getConsentProcessEnd());
    ump_consentRequest();
    frames(1);
    EXPECT_TRUE(formOnScreen());
    EXPECT_FALSE(ump_getConsentProcessEnd());
    if (c.button.x == kAccept.x) screenshot("consent-form");

    tap({400, 400});  // outside the buttons: the form keeps the touch from the game
    EXPECT_EQ(gameTaps_, 0);
    EXPECT_FALSE(ump_getConsentProcessEnd());
    ump_consentRequest();  // a second request changes nothing
    tap(c.button);
    EXPECT_TRUE(ump_getConsentProcessEnd());
    EXPECT_FALSE(formOnScreen());
    EXPECT_EQ(kept(), c.kept);
    tap({400, 400});
    EXPECT_EQ(gameTaps_, 1) << "the game has its touches back";

    startLaunch();
    ump_consentRequest();
    frames(1);
    EXPECT_EQ(formOnScreen(), c.formAtNextLaunch);
    EXPECT_EQ(ump_getConsentProcessEnd(), !c.formAtNextLaunch);
    EXPECT_TRUE(ump_getConsentOn());
  }
}

TEST_F(ConsentFormTest, PrivacyOptionsReopenTheFormAndChangeTheChoice) {
  bg::files::writeFileAtomic(file(), "accepted\n");
  ump_consentRequest();
  frames(1);
  EXPECT_TRUE(ump_getConsentProcessEnd());
  EXPECT_FALSE(formOnScreen());
  ump_showPrivacyOptions();
  ump_showPrivacyOptions();  // one form
  frames(1);
  EXPECT_TRUE(formOnScreen());
  tap(kReject);
  EXPECT_FALSE(formOnScreen());
  EXPECT_EQ(kept(), "rejected\n");
  EXPECT_TRUE(ump_getConsentProcessEnd());
}

TEST_F(ConsentFormTest, ADamagedChoiceFileAsksAgain) {
  bg::files::writeFileAtomic(file(), "maybe");
  ump_consentRequest();
  frames(1);
  EXPECT_TRUE(formOnScreen());
}

}  // namespace
