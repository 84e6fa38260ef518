/*
 * Decides whether a catalogue entry is shown, from its package, image and country lists.
 * keepEntry() rejects incomplete entries first, then weighs the lists; text is compared without
 * regard to ASCII letter case.
 */
#include "promotion/catalogue_filter.h"

#include <vector>

#include "promotion/more_manager.h"

namespace promotion {
namespace {

char lowerOf(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string firstTwo(const std::string& s) { return s.substr(0, 2); }

}  // namespace

bool equalsNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerOf(a[i]) != lowerOf(b[i])) return false;
  return true;
}

bool isEmptyValue(const std::string& s) { return s.empty() || equalsNoCase(s, "empty"); }

bool isNoRestriction(const std::string& s) { return isEmptyValue(s) || equalsNoCase(s, "all"); }

bool listHolds(const std::string& list, const std::string& key) {
  std::vector<std::string> pieces;
  MoreManager::parse(pieces, list, '|');
  for (const std::string& piece : pieces)
    if (equalsNoCase(piece, key)) return true;
  return false;
}

bool countryListMatches(const std::string& list, const std::string& country) {
  std::vector<std::string> pieces;
  MoreManager::parse(pieces, list, '|');
  const std::string mine = firstTwo(country);
  // Empty pieces are skipped, or they would match an empty country. "USA" matches "us" through its
  // first two letters.
  for (const std::string& piece : pieces)
    if (!piece.empty() && equalsNoCase(firstTwo(piece), mine)) return true;
  return false;
}

bool keepEntry(const EntryFields& e, const std::string& ownKey, const std::string& country) {
  if (isEmptyValue(e.package) || isEmptyValue(e.image)) return false;
  const bool allowList = !isNoRestriction(e.allow);
  const bool denyList = !isNoRestriction(e.deny);
  // With a list to apply but no known country, the entry stays hidden.
  if ((allowList || denyList) && country.empty()) return false;
  if (equalsNoCase(e.package, ownKey)) return false;
  // An allow list decides alone: allow "US|DE" with deny "DE" still shows the entry in "de".
  if (allowList) return countryListMatches(e.allow, country);
  if (denyList) return !countryListMatches(e.deny, country);
  return true;
}

}  // namespace promotion
