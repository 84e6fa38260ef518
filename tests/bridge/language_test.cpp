/*
 * Checks how the host's country and language bytes become the language code and flag used by the
 * game, and how that code selects texts. The host entry point is fed arrays with explicit lengths,
 * and the tests then read the global settings, the flag image path, the text language and the
 * message count. Since those globals outlive a test, the fixture restores English, an empty flag
 * and an empty queue each time.
 */
#include "bridge/language.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bridge/local_text.h"
#include "bridge/message_queue.h"
#include "bridge/shared_texts.h"
#include "platform/label.h"
#include "settings/settings.h"

namespace {

// Bytes as the host passes them: no terminating zero unless the string holds one.
struct Bytes {
  const int8_t* data;
  int len;
};
Bytes bytes(const char* s) {
  // Null becomes a null pointer with length -1, standing for a missing array, while "" gives a
  // valid pointer with length 0. The tables below test both.
  if (!s) return {nullptr, -1};
  return {reinterpret_cast<const int8_t*>(s), static_cast<int>(std::strlen(s))};
}

void callSetCountryLang(const char* country, const char* language) {
  Bytes c = bytes(country);
  Bytes l = bytes(language);
  setCountryLang(c.data, c.len, l.data, l.len);
}

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ex_cLanguage = 1;
    std::memset(ex_szPlayer1Flag, 0, sizeof ex_szPlayer1Flag);
    messageClear();
  }
};

TEST_F(LanguageTest, HostLanguageStringGivesItsCode) {
  struct Case {
    const char* language;
    int code;
  };
  const Case cases[] = {
      {"ko", 0}, {"en", 1}, {"ja", 2}, {"zh", 3}, {"es", 4}, {"ru", 5}, {"pt", 6}, {"fr", 7}, {"de", 8},
      {"it", 1},    // no texts of its own
      {"", 1},      // empty
      {nullptr, 1}, // no array at all
      {"kor", 0},   // three bytes: only the first two count
      {"kore", 1},  // four bytes: not copied, counts as empty
      {"k", 1},
      {"KO", 1},    // the pair is compared as given
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language ? c.language : "(null)");
    // No row expects 9, so a call that left the old code in place would fail even in the rows that
    // expect English.
    ex_cLanguage = 9;
    callSetCountryLang("US", c.language);
    EXPECT_EQ(ex_cLanguage, c.code);
  }
}

TEST_F(LanguageTest, CountryCodeBecomesTheFlagOnlyWhenItIsTwoOrThreeLetters) {
  struct Case {
    const char* country;
    const char* flag;  // ex_szPlayer1Flag afterwards, starting from "KR"
  };
  const Case cases[] = {
      {"US", "US"},  {"usa", "usa"}, {"", "KR"},     {nullptr, "KR"}, {"USAX", "KR"},
      {"U", "KR"},   {"U1", "KR"},   {"..", "KR"},   {"/.", "KR"},    {"U%s", "KR"},
      {"\xC3\x9C", "KR"},  // a non-ASCII letter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country ? c.country : "(null)");
    // Restored for each row, because an accepted code such as "usa" would otherwise be the
    // starting flag of the next one.
    std::strcpy(ex_szPlayer1Flag, "KR");
    callSetCountryLang(c.country, "en");
    EXPECT_STREQ(ex_szPlayer1Flag, c.flag);
  }
}

TEST_F(LanguageTest, FlagImagePathFallsBackToNoneForHostileCodes) {
  EXPECT_EQ(bg::flagImagePath("US"), "flag/US.png");
  EXPECT_EQ(bg::flagImagePath("usa"), "flag/usa.png");
  // Covers wrong lengths as well as digits, spaces, path characters and format specifiers; a code
  // that passed through would become part of a file name.
  for (const char* bad : {"", "U", "ABCD", "../", "a/b", "1A", "A B", "%s%s"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(bg::flagImagePath(bad), "flag/none.png");
  }
  EXPECT_EQ(bg::flagImagePath(nullptr), "flag/none.png");
}

TEST_F(LanguageTest, OpponentCountryBytesAreCopiedOnlyWhenValid) {
  // Filled with x so the test also proves the terminator is written: after "US" the third byte
  // must have become zero.
  char out[4] = {'x', 'x', 'x', 'x'};
  const int8_t us[2] = {'U', 'S'};
  bg::copyCountryCode(out, us, 2);
  EXPECT_STREQ(out, "US");
  const int8_t hostile[2] = {'.', '/'};
  bg::copyCountryCode(out, hostile, 2);
  EXPECT_STREQ(out, "");
  // The length says 2 but the second byte is zero, so only one letter is left and the result is
  // empty, not "U".
  const int8_t shortZero[2] = {'U', 0};
  bg::copyCountryCode(out, shortZero, 2);
  EXPECT_STREQ(out, "");
}

TEST_F(LanguageTest, SettingTheLanguageEmptiesTheMessageQueue) {
  const int8_t msg[16] = {99};
  setGooPlayMessage(msg);
  setGooPlayMessage(msg);
  callSetCountryLang("KR", "ko");
  EXPECT_EQ(getMessageCount(), 0);
  // A null country changes the language only; the flag set by the previous call stays "KR".
  setLanguage(2, nullptr);
  EXPECT_EQ(ex_cLanguage, 2);
  EXPECT_STREQ(ex_szPlayer1Flag, "KR");
}

TEST_F(LanguageTest, LabelsFollowTheLanguage) {
  const char* expected[] = {"ko", "en", "ja", "zh-tw", "es", "ru", "pt", "fr", "de"};
  for (int code = 0; code < 9; ++code) {
    setLanguage(static_cast<char>(code), nullptr);
    EXPECT_EQ(bg::textLanguage(), expected[code]);
  }
  // 9 is the first code past the table of nine languages and falls back to English.
  setLanguage(9, nullptr);
  EXPECT_EQ(bg::textLanguage(), "en");
}

TEST(LocalTextTest, MissingRowsAndUnknownCodesShowEnglish) {
  EXPECT_STREQ(bg::texts::kErrorToast.get(4), "Error.");
  EXPECT_STREQ(bg::texts::kErrorToast.get(6), "Error.");
  EXPECT_STREQ(bg::texts::kErrorToast.get(5), "Ошибка.");
  EXPECT_STREQ(bg::texts::kPleaseWait.get(9), "Please wait...");
  EXPECT_STREQ(bg::texts::kPleaseWait.get(-1), "Please wait...");
  ex_cLanguage = 0;
  EXPECT_STREQ(bg::texts::kPleaseWait.get(), "잠시만 기다려주세요.");
  // With no English text to fall back on either, the result is an empty string and not null, so
  // callers can use it directly.
  const bg::LocalText empty{};
  EXPECT_STREQ(empty.get(3), "");
}

}  // namespace
