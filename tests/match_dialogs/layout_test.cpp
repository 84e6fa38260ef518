// Every dialog and notice text, in every language, is laid out inside its
// window: clear of the frame and of the buttons. Screenshots of each are saved
// under $BG_TEST_OUT/dialogs/ for people to look at.
#include <string>

#include "dialogs_fixture.h"
#include "match/match_texts.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/nine_slice.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace match;

namespace {

// The position of a tag is the language number put in ex_cLanguage, so the order must match the
// one match_texts uses.
constexpr const char* kTags[9] = {"ko", "en", "ja", "zh-tw", "es", "ru", "pt", "fr", "de"};
constexpr float kFrame = 8;  // the window's border

// One dialog to open; name ends the screenshot's file name and labels failures.
struct Shown {
  int kind;
  int playType;      // for the who-begins text
  bool p1Begins;
  const char* name;
};

// Kind 2 has four rows because its text depends on play type and on who begins; the other kinds
// have one each.
constexpr Shown kShown[] = {
    {1, 2, true, "1_first_player"},       {2, 1, true, "2_you_begin"},
    {2, 1, false, "2_opponent_begins"},   {2, 2, true, "2_player1_begins"},
    {2, 2, false, "2_player2_begins"},    {3, 2, true, "3_no_more_moves"},
    {4, 2, true, "4_same_dice"},          {5, 2, true, "5_time_out"},
    {6, 2, true, "6_forfeit"},            {7, 2, true, "7_forfeit_restart"},
    {8, 2, true, "8_opponent_left"},      {9, 2, true, "9_network"},
    {10, 2, true, "10_error"},            {11, 2, true, "11_restart_asked"},
};

// Screenshots for every language of the texts of two or three lines.
bool longText(int kind) { return kind == 1 || kind == 2 || kind == 7 || kind == 11; }

// Boxes that only touch do not overlap: spans 0 to 10 and 10 to 20 fail the strict comparison.
bool overlaps(const bg::Rect& a, const bg::Rect& b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// Measures from the window's own corner, so the label's box must be in the window's coordinates.
// In a window 300 wide the label must lie between 8 and 292. The width check catches an empty
// text, which would otherwise fit anywhere.
void expectInside(const bg::Node* window, const bg::Label* label, const std::string& what) {
  const bg::Size w = window->getContentSize();
  const bg::Rect r = label->getBoundingBox();
  EXPECT_GT(r.size.width, 0) << what;
  EXPECT_GE(r.minX(), kFrame) << what;
  EXPECT_LE(r.maxX(), w.width - kFrame) << what;
  EXPECT_GE(r.minY(), kFrame) << what;
  EXPECT_LE(r.maxY(), w.height - kFrame) << what;
}

TEST_F(DialogsPicturesTest, EveryTextFitsItsWindowInEveryLanguage) {
  startMatch(kPlayTwoOnDevice);
  DialogsProbe p = probe();
  for (int lang = 0; lang < 9; ++lang) {
    ex_cLanguage = static_cast<uint8_t>(lang);
    bg::setTextLanguage(kTags[lang]);
    for (const Shown& s : kShown) {
      const std::string what = std::string(kTags[lang]) + " " + s.name;
      SCOPED_TRACE(what);
      ex_cPlayType = static_cast<uint8_t>(s.playType);
      B_Set_first(s.p1Begins ? ex_cPlayer1 : ex_cPlayer2);
      p.viewDlg(s.kind);
      ex_cPlayType = 2;
      ASSERT_EQ(layer_->dlgKind(), s.kind);
      const bool notice = s.kind == 3 || s.kind == 5;
      const bg::Label* label = notice ? p.noticeLabel() : p.dlgLabel();
      const bg::Node* window = notice ? static_cast<bg::Node*>(p.noticeWindow()) : p.dlgWindow();
      EXPECT_EQ(label->getString(),
                match_texts::dialogText(s.kind, lang, s.playType, s.p1Begins));
      expectInside(window, label, what);
      for (const bg::MenuItem* item : {p.okItem(), p.yesItem(), p.noItem()}) {
        if (notice || !item->isVisible()) continue;
        EXPECT_FALSE(overlaps(label->getBoundingBox(), item->getBoundingBox())) << what;
      }
      if (lang <= 1 || longText(s.kind))
        screenshot(std::string(kTags[lang]) + "_" + s.name, lang == 1 && longText(s.kind));
      p.disappearDlg();
    }
  }
}

// Who-begins has four texts: by play type and by who begins.
TEST(MatchTexts, WhoBeginsPicksByPlayTypeAndBySide) {
  struct Case { int playType; bool p1Begins; const char* text; };
  const Case cases[] = {
      {1, true, "Your dice rolled higher\nso you begin first."},
      {1, false, "Your dice rolled lower\nso you begin second."},
      {3, false, "Your dice rolled lower\nso you begin second."},
      {2, true, "Player1 begins first\nsince the dice roll was higher."},
      {2, false, "Player2 begins first\nsince the dice roll was higher."},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(match_texts::dialogText(2, 1, c.playType, c.p1Begins), c.text) << c.playType;
  EXPECT_STREQ(match_texts::dialogText(6, 9, 1, true), "Do you want to forfeit\nthe game?");
  // Chinese, the opponent begins: it is the opponent's roll that was higher.
  EXPECT_STREQ(match_texts::dialogText(2, 3, 1, false), "對手的點數較大，對手先開始。");
}

}  // namespace
