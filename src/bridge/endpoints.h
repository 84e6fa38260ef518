// Where the game's web content lives: the CDN (policy document, promotion
// catalogue) and the policy web server (terms and privacy pages). The host sets
// both once at start-up; neither has a default, and with none set nothing is fetched.
#pragma once
#include <string>

namespace bg::endpoints {

// A base URL without a trailing slash, e.g. "https://cdn.example.com"; "" clears it.
void setCdnBase(const std::string& base);
std::string cdnBase();
// base + path ("/policy_ver_check/policy.json"); "" when no CDN is set.
std::string cdnUrl(const std::string& path);

void setPolicyWeb(const std::string& base);
std::string policyWeb();

}  // namespace bg::endpoints
