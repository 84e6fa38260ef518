// Language and flag selection from the host's locale strings.
#pragma once
#include <cstdint>
#include <string>

// Entry half called by the host once at start-up. Each array of fewer than four
// bytes is used (a longer one counts as empty); the language code comes from its
// first two bytes, English for anything unknown. A null array counts as empty.
void setCountryLang(const int8_t* country, int countryLen, const int8_t* language, int languageLen);
// Stores the code and, when country is a valid code, the player's flag; then
// empties the inbound message queue.
void setLanguage(char code, const char* country);

namespace bg {

// 0 Korean, 1 English, 2 Japanese, ... 8 German, from a two-letter prefix.
int languageCodeFor(const char* language);
// A flag code is two or three ASCII letters; anything else counts as empty.
bool isValidCountryCode(const char* code);
// "flag/US.png"; "flag/none.png" for an empty or invalid code.
std::string flagImagePath(const char* code);
// Copies a country code of up to len bytes (stopping at a zero byte) into out,
// or leaves out empty when it is not a valid code. Used for the opponent's flag.
void copyCountryCode(char out[4], const int8_t* code, int len);

}  // namespace bg
