// Which catalogue entries this app shows: its own key, the platform's allow and
// deny lists of country codes, and the values that mean "no value".
#pragma once
#include <string>

namespace promotion {

bool equalsNoCase(const std::string& a, const std::string& b);
// "" or "empty" (any letter case): the catalogue's absent value.
bool isEmptyValue(const std::string& s);
// A field that restricts nothing: empty, "empty" or "all".
bool isNoRestriction(const std::string& s);
// Whether a "|"-separated list holds `key` (letter case ignored, whole piece).
bool listHolds(const std::string& list, const std::string& key);
// Whether some piece of a "|"-separated list of country codes matches the
// country in its first two letters (letter case ignored).
bool countryListMatches(const std::string& list, const std::string& country);

struct EntryFields {
  std::string allow, deny, package, image;
};

// Whether the entry is shown to a player in `country` of the app `ownKey`.
bool keepEntry(const EntryFields& e, const std::string& ownKey, const std::string& country);

}  // namespace promotion
