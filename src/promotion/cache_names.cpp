/*
 * Turns an image URL into a flat file name, or an empty string when its last part holds any other
 * character, such as the '?' of a query.
 */
#include "promotion/cache_names.h"

#include <cstdint>
#include <cstdio>

#include "rules/digest.h"

namespace promotion {
namespace {

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == '_';
}

}  // namespace

std::string lastPart(const std::string& url) {
  const size_t slash = url.rfind('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

bool isSafeCacheName(const std::string& name) {
  if (name.empty() || name.size() > kMaxCacheNameLength || name[0] == '.') return false;
  for (char c : name)
    if (!isNameChar(c)) return false;
  return true;
}

std::string cacheFileName(const std::string& url) {
  const std::string name = lastPart(url);
  if (!isSafeCacheName(name)) return {};
  // 16 hex digits and the terminating zero; %016llx pads small digests, so the prefix has a fixed
  // width.
  char digest[17];
  std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(fnv1a64(url)));
  return std::string(digest) + "-" + name;
}

}  // namespace promotion
