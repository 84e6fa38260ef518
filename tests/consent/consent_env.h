// What the agreement tests stand on: a private writable folder and store, the
// terms helper's host methods answering a chosen language, a fake clock, and
// a local CDN whose base URL the game is given.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "cdn_server.h"

namespace consent_env {

inline constexpr const char* kPolicyPath = "/policy_ver_check/policy.json";
inline constexpr int64_t kDay = 86400;
inline constexpr int64_t kNow = 1767225600;  // 2026-01-01 00:00 UTC

struct Env {
  std::string dir;
  std::unique_ptr<bg::test::CdnServer> cdn;
};

// Opens the scene environment (pictures when asked), registers the helper's
// host methods for language and package, sets the clock to kNow and starts
// the CDN (serving the repository's sample tree) unless withCdn is false.
Env open(const char* prefix, bool pictures, bool withCdn = true);
void close(Env& env);

void setLanguage(const std::string& language);
void setPackage(const std::string& package);
void setNow(int64_t now);

// Runs frames until every HTTP answer has been handed over and handled.
void settle();
// A fresh decision, as a new launch makes it: the singleton is replaced and
// the answer (if any) handled before returning.
int decide();

}  // namespace consent_env
