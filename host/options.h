// Command-line options of the desktop host. The game itself has none: these
// stand in for what the phone's host decides (locale, consent), plus
// automation (which match to start straight away, scripts, traces).
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace host {

struct Options {
  std::string lang;     // two-letter language; empty = from the locale
  std::string country;  // flag code; empty = from the locale
  bool consentRequired = false;
  bool startMatch = false;    // --match, --level or --colour: straight into a match
  bool playTwo = false;       // --match two
  int level = 1;              // 1-4 as shown to players
  bool playerWhite = false;   // --colour white
  std::optional<uint32_t> seed;
  std::string script;         // automation steps
  std::string outDir = ".";   // where screenshots go
  std::string traceFile;
  bool fast = false;
  int demoLevel = 0;          // 0 = no demo
  bool fullscreen = false;
  int width = 800, height = 480;  // window size in pixels (--size)
  bool noBrowser = false;
  int promoScreen = 1;        // --promo-grid: 0 row (6 x 2), 1 col (3 x 4)
  bool promoSkipFirst = false;  // the first promotion query after a load answers no
  std::string caFile;         // certificate authorities for https instead of the system's
  bool help = false;
  std::string cdn;        // CDN base URL, "local" for the sample tree on 127.0.0.1, or "" for none
  std::string policyWeb;  // https base URL of the terms and privacy pages, or "" for none
  bool online = false;    // sign in to online play
  std::string nats;       // the servers, "nats://a:4222,nats://b:4222"; "" = local, started if need be
  std::string name;       // player name online; "" = the login name
  std::string natsCreds;  // the signed user token a deployment issued this player
  std::string natsPasswordFile;  // or the password of the user --name, its first line
  int speed = 0;          // automation: the virtual clock this many times real time (0 = off)
  // --page NAME=URL: the https page the title's share, facebook, youtube and
  // info buttons open (none set: a toast says what the phone would open).
  std::map<std::string, std::string> pages;
};

// The names --page takes.
inline constexpr const char* kPageNames[] = {"share", "facebook", "youtube", "info"};

// The CDN and the policy web server from BG_CDN and BG_POLICY_WEB where the
// command line left them unset; false with a message for a bad value.
bool applyEnvironment(Options& out, const char* cdnEnv, const char* policyWebEnv, std::string& error);

// false with a one-line message in error for an unknown, repeated or bad
// option. --help sets out.help.
bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error);
std::string usageText();

// "ko_KR.UTF-8" -> ("ko", "KR"). LC_ALL wins over LANG; "C", "POSIX" or
// nothing give English and no country.
void localeLanguageCountry(const char* lcAll, const char* lang, std::string& language, std::string& country);

}  // namespace host
