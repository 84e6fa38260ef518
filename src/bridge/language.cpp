/*
 * Turns the host's locale bytes into a language code and a flag code and stores both in the
 * settings. The raw arrays pass through small zero-padded buffers, so the lookup and the validity
 * check work on terminated strings. Unknown languages end as English, while a bad country leaves
 * the current flag alone. Storing a language also discards queued online messages, so it belongs
 * before a match rather than during one.
 */
#include "bridge/language.h"

#include <cstring>

#include "bridge/message_queue.h"
#include "platform/label.h"
#include "settings/settings.h"

namespace {

// The index is the language code, so this table and kTextLanguages must keep the same order.
constexpr const char* kLanguagePrefixes[] = {"ko", "en", "ja", "zh", "es", "ru", "pt", "fr", "de"};
// The label font's language for each code (Chinese texts are in traditional characters).
constexpr const char* kTextLanguages[] = {"ko", "en", "ja", "zh-tw", "es", "ru", "pt", "fr", "de"};

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The host's buffer rule: four zeroed bytes, filled only from an array shorter than four.
void fillBuffer(char buf[4], const int8_t* src, int len) {
  // At most three bytes are copied, so buf[3] stays zero and ends the string.
  std::memset(buf, 0, 4);
  if (src && len > 0 && len < 4) std::memcpy(buf, src, static_cast<size_t>(len));
}

}  // namespace

namespace bg {

int languageCodeFor(const char* language) {
  if (!language || !language[0] || !language[1]) return 1;
  // Only two letters count, and case matters: "kor" gives 0, while "KO" falls through to 1.
  for (int code = 0; code < 9; ++code)
    if (language[0] == kLanguagePrefixes[code][0] && language[1] == kLanguagePrefixes[code][1]) return code;
  return 1;
}

bool isValidCountryCode(const char* code) {
  if (!code) return false;
  int n = 0;
  // The limit of four stops the scan in an unterminated buffer; four letters leave n at 4, which
  // is rejected.
  while (n < 4 && code[n]) {
    if (!isAsciiLetter(code[n])) return false;
    ++n;
  }
  return n >= 2 && n <= 3;
}

std::string flagImagePath(const char* code) {
  if (!isValidCountryCode(code)) return "flag/none.png";
  return std::string("flag/") + code + ".png";
}

void copyCountryCode(char out[4], const int8_t* code, int len) {
  // Four characters plus a terminator are kept, so "ABCD" is rejected as too long instead of
  // passing as "ABC".
  char buf[5] = {};
  for (int k = 0; code && k < len && k < 4 && code[k]; ++k) buf[k] = static_cast<char>(code[k]);
  std::memset(out, 0, 4);
  if (isValidCountryCode(buf)) std::memcpy(out, buf, 3);
}

}  // namespace bg

void setCountryLang(const int8_t* country, int countryLen, const int8_t* language, int languageLen) {
  char lang[4];
  char ctry[4];
  fillBuffer(lang, language, languageLen);
  fillBuffer(ctry, country, countryLen);
  setLanguage(static_cast<char>(bg::languageCodeFor(lang)), ctry[0] ? ctry : nullptr);
}

void setLanguage(char code, const char* country) {
  ex_cLanguage = static_cast<uint8_t>(code);
  bg::setTextLanguage(code >= 0 && code < 9 ? kTextLanguages[static_cast<int>(code)] : "en");
  // A flag code names an image path, so only plain letters are taken.
  if (country && bg::isValidCountryCode(country)) {
    // Cleared first, or "US" written over "KOR" would leave "USR".
    std::memset(ex_szPlayer1Flag, 0, sizeof ex_szPlayer1Flag);
    std::memcpy(ex_szPlayer1Flag, country, std::strlen(country));
  }
  messageClear();
}
