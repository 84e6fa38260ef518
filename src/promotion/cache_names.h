// Names of the cached promotion images. The name comes from a remote URL, so
// it is checked before it touches the disk, and carries a digest of the whole
// URL so that two URLs ending alike never share a file.
#pragma once
#include <string>

namespace promotion {

inline constexpr size_t kMaxCacheNameLength = 100;

// The part of the URL after its last '/' (the whole URL without one).
std::string lastPart(const std::string& url);
// Letters, digits, '.', '-' and '_' only, not starting with '.', 1-100 characters.
bool isSafeCacheName(const std::string& name);
// "<16 hex digits of the URL's digest>-<last part>", or "" when the last part
// is not a safe name (the entry is then skipped).
std::string cacheFileName(const std::string& url);

}  // namespace promotion
