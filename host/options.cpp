#include "options.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace host {
namespace {

// Digits only, within [lo, hi].
bool parseNumber(const char* s, unsigned long long lo, unsigned long long hi, unsigned long long& out) {
  if (!s || !*s) return false;
  for (const char* p = s; *p; ++p)
    if (*p < '0' || *p > '9') return false;
  errno = 0;
  out = std::strtoull(s, nullptr, 10);
  return errno == 0 && out >= lo && out <= hi;
}

bool isLetters(const std::string& s) {
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

// A base URL: the scheme, a host, an optional port and path; URL characters only,
// no query or fragment.
bool isBaseUrl(const std::string& s, bool httpsOnly) {
  const bool https = s.rfind("https://", 0) == 0;
  const bool http = !httpsOnly && s.rfind("http://", 0) == 0;
  if (!(https || http) || s.size() > 1024) return false;
  const std::string rest = s.substr(https ? 8 : 7);
  if (rest.empty() || rest[0] == '/' || rest[0] == ':') return false;
  static const char* kAllowed = "-._~:/[]@!$&'()*+,;=%";
  for (unsigned char c : rest)
    if (!std::isalnum(c) && !std::strchr(kAllowed, c)) return false;
  return true;
}

// "--cdn" takes "local" or an http(s) URL, "--policy-web" an https URL.
bool checkEndpoint(const std::string& name, const std::string& value, std::string& error) {
  const bool cdn = name == "--cdn" || name == "BG_CDN";
  if (cdn ? (value == "local" || isBaseUrl(value, false)) : isBaseUrl(value, true)) return true;
  error = name + ": expected " + (cdn ? "local or an http(s) base URL" : "an https base URL") + ", got '" + value + "'";
  return false;
}

}  // namespace

bool applyEnvironment(Options& out, const char* cdnEnv, const char* policyWebEnv, std::string& error) {
  if (out.cdn.empty() && cdnEnv && *cdnEnv) {
    if (!checkEndpoint("BG_CDN", cdnEnv, error)) return false;
    out.cdn = cdnEnv;
  }
  if (out.policyWeb.empty() && policyWebEnv && *policyWebEnv) {
    if (!checkEndpoint("BG_POLICY_WEB", policyWebEnv, error)) return false;
    out.policyWeb = policyWebEnv;
  }
  return true;
}

const char* usageText() {
  return "Usage: backgammon [options]\n"
         "\n"
         "Game:\n"
         "  --match computer|two   start straight in a match (without it: splash, title, setup)\n"
         "  --level 1-4            the computer's level (default 1)\n"
         "  --colour black|white   player 1's checkers (default black)\n"
         "  --seed N               reproducible dice\n"
         "  --lang xx              language (ko en ja zh es ru pt fr de; default from LANG/LC_ALL)\n"
         "  --country XX           the player's flag code (default from the locale)\n"
         "  --consent-required     act as a host where consent rules apply\n"
         "  --fullscreen           start full screen (F11 toggles)\n"
         "  --no-browser           show a message instead of opening links\n"
         "  --cdn URL|local        the CDN (policy document, promotion catalogue); local serves the\n"
         "                         repository's sample tree on 127.0.0.1 (also BG_CDN; default none)\n"
         "  --policy-web URL       https base of the terms and privacy pages (also BG_POLICY_WEB;\n"
         "                         default none)\n"
         "  --promo-grid row|col   the promotion scene's grid: 6 x 2 or 3 x 4 icons (default col)\n"
         "  --promo-skip-first     no promotion scene at the first chance after a catalogue load\n"
         "  --ca-file FILE         trust these certificate authorities (PEM) for https\n"
         "\n"
         "Automation:\n"
         "  --script FILE          run steps: wait N | tap X Y | key back | screenshot NAME.png | quit\n"
         "  --out DIR              where screenshots are written (default .)\n"
         "  --trace FILE           write one line per event: TICK KIND DETAIL\n"
         "  --fast                 run on the virtual clock as fast as possible\n"
         "  --demo LEVEL           the computer plays player 1 at LEVEL (1-4) through taps\n"
         "  --help                 this text\n";
}

bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string opt = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        error = opt + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    unsigned long long n = 0;
    if (opt == "--help" || opt == "-h") {
      out.help = true;
    } else if (opt == "--consent-required") {
      out.consentRequired = true;
    } else if (opt == "--fast") {
      out.fast = true;
    } else if (opt == "--fullscreen") {
      out.fullscreen = true;
    } else if (opt == "--no-browser") {
      out.noBrowser = true;
    } else if (opt == "--promo-skip-first") {
      out.promoSkipFirst = true;
    } else if (opt == "--promo-grid") {
      const char* v = value();
      if (!v) return false;
      if (std::strcmp(v, "row") != 0 && std::strcmp(v, "col") != 0) {
        error = std::string("--promo-grid: expected row or col, got '") + v + "'";
        return false;
      }
      out.promoScreen = std::strcmp(v, "col") == 0 ? 1 : 0;
    } else if (opt == "--lang" || opt == "--country") {
      const char* v = value();
      if (!v) return false;
      std::string s = v;
      bool ok = isLetters(s) && (opt == "--lang" ? s.size() == 2 : s.size() >= 2 && s.size() <= 3);
      if (!ok) {
        error = opt + ": expected " + (opt == "--lang" ? "two letters" : "two or three letters") + ", got '" + s + "'";
        return false;
      }
      (opt == "--lang" ? out.lang : out.country) = s;
    } else if (opt == "--cdn" || opt == "--policy-web") {
      const char* v = value();
      if (!v) return false;
      if (!checkEndpoint(opt, v, error)) return false;
      (opt == "--cdn" ? out.cdn : out.policyWeb) = v;
    } else if (opt == "--match" || opt == "--colour" || opt == "--color") {
      const char* v = value();
      if (!v) return false;
      bool match = opt == "--match";
      const char* first = match ? "computer" : "black";
      const char* second = match ? "two" : "white";
      if (std::strcmp(v, first) != 0 && std::strcmp(v, second) != 0) {
        error = opt + ": expected " + first + " or " + second + ", got '" + v + "'";
        return false;
      }
      (match ? out.playTwo : out.playerWhite) = std::strcmp(v, second) == 0;
      out.startMatch = true;
    } else if (opt == "--level" || opt == "--demo") {
      const char* v = value();
      if (!v) return false;
      if (!parseNumber(v, 1, 4, n)) {
        error = opt + ": expected a level from 1 to 4, got '" + v + "'";
        return false;
      }
      (opt == "--level" ? out.level : out.demoLevel) = static_cast<int>(n);
      out.startMatch = true;  // a demo plays a match too
    } else if (opt == "--seed") {
      const char* v = value();
      if (!v) return false;
      if (!parseNumber(v, 0, UINT32_MAX, n)) {
        error = std::string("--seed: expected a number from 0 to 4294967295, got '") + v + "'";
        return false;
      }
      out.seed = static_cast<uint32_t>(n);
    } else if (opt == "--script" || opt == "--out" || opt == "--trace" || opt == "--ca-file") {
      const char* v = value();
      if (!v) return false;
      if (!*v) {
        error = opt + " needs a non-empty value";
        return false;
      }
      (opt == "--script" ? out.script : opt == "--out" ? out.outDir : opt == "--trace" ? out.traceFile : out.caFile) = v;
    } else {
      error = "unknown option '" + opt + "'";
      return false;
    }
  }
  return true;
}

void localeLanguageCountry(const char* lcAll, const char* lang, std::string& language, std::string& country) {
  const char* locale = (lcAll && *lcAll) ? lcAll : lang;
  language = "en";
  country.clear();
  if (!locale || !*locale) return;
  // language[_TERRITORY][.codeset][@modifier]
  std::string s = locale;
  s = s.substr(0, s.find_first_of(".@"));
  std::string l = s.substr(0, s.find('_'));
  if (l.size() == 2 && isLetters(l)) language = l;  // a three-letter code is no language we have
  size_t us = s.find('_');
  if (us != std::string::npos) {
    std::string c = s.substr(us + 1);
    if (c.size() >= 2 && c.size() <= 3 && isLetters(c)) country = c;
  }
}

}  // namespace host
