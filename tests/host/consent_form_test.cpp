// The desktop's consent form through taps: its answers end the process, the
// choice is kept for the next launch, the privacy options reopen it.
#include "consent_form.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bridge/host_bridge.h"
#include "bridge/language.h"
#include "desktop_handlers.h"
#include "overlay.h"
#include "platform/director.h"
#include "platform/files.h"
#include "platform/host_call.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "settings/settings.h"

namespace {

using Answer = host::ConsentPlatform::Answer;
using Choice = host::ConsentPlatform::Choice;

// The three buttons share one height and differ only in x, so a test can tell them apart by x
// alone.
constexpr bg::Vec2 kAccept{host::kConsentAcceptX, host::kConsentButtonY};
constexpr bg::Vec2 kReject{host::kConsentRejectX, host::kConsentButtonY};
constexpr bg::Vec2 kLater{host::kConsentLaterX, host::kConsentButtonY};

// The language the host passes at start-up, as the game takes it.
void useLanguage(const char* code) {
  setCountryLang(nullptr, 0, reinterpret_cast<const int8_t*>(code), 2);
}

// Walks the tree parent first, then children in order, so labels come out in the order the form
// holds them. The language test relies on this: title, body, then the buttons.
void collectLabels(bg::Node* node, std::vector<bg::Label*>& out) {
  if (auto* label = dynamic_cast<bg::Label*>(node); label && label->isVisibleInTree()) out.push_back(label);
  for (bg::Node* child : node->getChildren()) collectLabels(child, out);
}

// A node's box in design units.
bg::Rect worldBox(const bg::Node* n) {
  const bg::Size s = n->getContentSize();
  // Two opposite corners go through the node's full transform, so the offsets and scales of its
  // parents count. That is enough for a box only while nothing is rotated.
  const bg::Vec2 a = n->convertToWorldSpace({0, 0}), b = n->convertToWorldSpace({s.width, s.height});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// Touching edges count as inside.
bool inside(const bg::Rect& inner, const bg::Rect& outer) {
  return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
         inner.maxY() <= outer.maxY();
}

// Each test gets its own temporary directory, but the director is a single shared instance. Within
// a test startLaunch() stands for a restart: handlers, overlay contents and scene are renewed
// while dir_ stays, so the choice file carries an answer over.
class ConsentFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = "/tmp/consent_form_XXXXXX";
    // mkdtemp writes the final name over the X's in place, so dir_ can be copied only afterwards.
    // startLaunch() needs dir_, the open window and the language, hence its place at the end.
    ASSERT_TRUE(mkdtemp(tmpl.data()));
    dir_ = tmpl;
    ASSERT_TRUE(d.open(bg::WindowOptions::offscreenSurface(800, 480)));
    useLanguage("en");
    startLaunch();
  }
  void TearDown() override {
    useLanguage("en");
    // The handlers were given a pointer to overlay_, a member of this fixture, so they go before
    // the overlay is released and the fixture destroyed.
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
    // Counts the touches that get past the form to the game. The count restarts with each launch.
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
  // The tap is queued for the director, whose step follows the overlay's frame, so a second round
  // lets the overlay run once more after it.
  void tap(bg::Vec2 p) {
    d.queueTap(p);
    frames(2);
  }
  // A panel pointer alone proves little: the panel must also be visible, attached to a parent and
  // be the consent form, not another panel.
  bool formOnScreen() const {
    bg::Node* panel = overlay_.panel();
    return panel && panel->isVisibleInTree() && panel->getParent() && panel->getName() == "consent-form";
  }
  void screenshot(const std::string& name) {
    // Pictures are saved only when BG_TEST_OUT names a directory; otherwise this does nothing.
    const char* out = std::getenv("BG_TEST_OUT");
    if (!out) return;
    std::filesystem::create_directories(std::string(out) + "/host");
    EXPECT_TRUE(d.saveScreenshot(std::string(out) + "/host/" + name + ".png"));
  }
  std::string file() const { return dir_ + "/consent_choice.txt"; }
  // A file that can't be read gives an empty string, which is how the "later" case sees that no
  // choice was written.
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
    // Drops the previous case's answer. With "accepted" still on disk, the reject case would never
    // see the form.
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
    // The same point as the tap the form held back, so the count going from 0 to 1 shows that only
    // the form was in the way.
    tap({400, 400});
    EXPECT_EQ(gameTaps_, 1) << "the game has its touches back";

    startLaunch();
    ump_consentRequest();
    frames(1);
    EXPECT_EQ(formOnScreen(), c.formAtNextLaunch);
    // A kept answer ends the process without a form; after "later" the form is back and the
    // process is open again.
    EXPECT_EQ(ump_getConsentProcessEnd(), !c.formAtNextLaunch);
    // Holds in all three cases, after a rejection too.
    EXPECT_TRUE(ump_getConsentOn());
  }
}

// The form speaks the game's language, and every text stays inside its panel or button.
TEST_F(ConsentFormTest, TheFormSpeaksTheGamesLanguage) {
  const struct {
    const char* code;
    const char* title;
    const char* accept;
  } languages[] = {
      {"ko", "개인정보 보호", "동의"},
      {"en", "Your privacy", "Accept"},
      {"ja", "プライバシーについて", "同意する"},
      {"zh", "您的隱私", "接受"},
      {"es", "Tu privacidad", "Aceptar"},
      {"ru", "Ваша конфиденциальность", "Принять"},
      {"pt", "Sua privacidade", "Aceitar"},
      {"fr", "Votre vie privée", "Accepter"},
      {"de", "Ihre Privatsphäre", "Akzeptieren"},
  };
  for (const auto& l : languages) {
    SCOPED_TRACE(l.code);
    // Set before the launch and the request, so the form is built in this language. No button is
    // tapped here, so no choice is stored and the form opens every time.
    useLanguage(l.code);
    startLaunch();
    ump_consentRequest();
    frames(1);
    ASSERT_TRUE(formOnScreen());
    screenshot(std::string("consent-form-") + l.code);

    std::vector<bg::Label*> labels;
    collectLabels(overlay_.panel(), labels);
    // Stops here on a wrong count, as the checks below index the labels by position.
    ASSERT_EQ(labels.size(), 5u) << "title, body and three buttons";
    std::vector<std::string> texts;
    for (bg::Label* label : labels) texts.push_back(label->getString());
    EXPECT_NE(std::find(texts.begin(), texts.end(), l.title), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), l.accept), texts.end());
    if (std::string(l.code) != "en") {
      EXPECT_EQ(std::find(texts.begin(), texts.end(), "Your privacy"), texts.end()) << "no English left";
      EXPECT_EQ(std::find(texts.begin(), texts.end(), "Later"), texts.end()) << "no English left";
    }
    // Title and body in the panel, clear of each other and of the buttons; each button's word on its face.
    const bg::Rect title = worldBox(labels[0]), body = worldBox(labels[1]);
    EXPECT_TRUE(inside(title, worldBox(labels[0]->getParent())));
    EXPECT_TRUE(inside(body, worldBox(labels[1]->getParent())));
    // Y grows upwards: with the body's top at 200, the title's bottom must be at 208 or higher.
    EXPECT_LE(body.maxY() + 8, title.minY());
    for (size_t i = 2; i < labels.size(); ++i) {
      EXPECT_TRUE(inside(worldBox(labels[i]), worldBox(labels[i]->getParent()))) << texts[i];
      EXPECT_GE(worldBox(labels[i]->getParent()).minY(), 0);
      // A label's parent is its button, so this keeps the whole button below the body, not just
      // its word.
      EXPECT_LE(worldBox(labels[i]->getParent()).maxY(), body.minY()) << texts[i];
    }
  }
}

TEST_F(ConsentFormTest, PrivacyOptionsReopenTheFormAndChangeTheChoice) {
  // Written after SetUp() has registered the handlers, so the request itself must pick up the
  // file.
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
  // One tap has to clear the screen; a second form stacked by the repeated call would still show.
  EXPECT_FALSE(formOnScreen());
  EXPECT_EQ(kept(), "rejected\n");
  EXPECT_TRUE(ump_getConsentProcessEnd());
}

TEST_F(ConsentFormTest, ADamagedChoiceFileAsksAgain) {
  // Neither of the two texts the form stores, so it counts as no answer.
  bg::files::writeFileAtomic(file(), "maybe");
  ump_consentRequest();
  frames(1);
  EXPECT_TRUE(formOnScreen());
}

}  // namespace
