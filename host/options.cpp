/*
 * Turns the command line, two environment values and the locale into Options. describe() registers
 * the options on a CLI::App, bound to fields or small callbacks, so that parsing and the help text
 * share one set of definitions. The validators answer with an empty string for a good value and
 * with the error message otherwise. applyEnvironment() fills only fields that are still empty, so
 * it has to run after parseOptions() for the command line to win.
 */
#include "options.h"

#include <cctype>
#include <cstdint>
#include <cstring>

#include "cli/command_line.h"
#include "links.h"
#include "platform/http.h"

namespace host {
namespace {

// Plain ASCII ranges, so the C locale setting has no influence. An empty string passes; callers
// check the length themselves.
bool isLetters(const std::string& s) {
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

// A base URL: the scheme, a host, an optional port and path; URL characters only,
// no query or fragment.
bool isBaseUrl(const std::string& s, bool httpsOnly) {
  // rfind() with position 0 can match only at the start, which makes it a prefix test.
  const bool https = s.rfind("https://", 0) == 0;
  const bool http = !httpsOnly && s.rfind("http://", 0) == 0;
  // The 1024 characters include the scheme.
  if (!(https || http) || s.size() > 1024) return false;
  const std::string rest = s.substr(https ? 8 : 7);
  if (rest.empty() || rest[0] == '/' || rest[0] == ':') return false;
  // '?' and '#' are left out on purpose of the rule above: they would begin a query or a fragment.
  static const char* kAllowed = "-._~:/[]@!$&'()*+,;=%";
  // The character is unsigned because isalnum() is undefined for negative values, which a plain
  // char can give for bytes above 127.
  for (unsigned char c : rest)
    if (!std::isalnum(c) && !std::strchr(kAllowed, c)) return false;
  return true;
}

// The CDN takes "local" or an http(s) URL, the policy web server an https URL.
std::string endpointError(bool cdn, const std::string& value) {
  // The game fetches plain http from this machine only; any other would be refused at every fetch.
  if (cdn && isBaseUrl(value, false) && value.rfind("http://", 0) == 0 && !bg::http::isLoopbackUrl(value))
    return "expected https, or plain http to this machine (127.0.0.0/8, localhost, [::1]), got '" + value + "'";
  // A plain http CDN that reaches this line is on this machine, since the test above has turned
  // away the others.
  if (cdn ? (value == "local" || isBaseUrl(value, false)) : isBaseUrl(value, true)) return "";
  return std::string("expected ") + (cdn ? "local or an http(s) base URL" : "an https base URL") + ", got '" + value + "'";
}

// The name picks the rule as well as labelling the message: BG_CDN gets the CDN rule, any other
// name the https-only one.
bool checkEndpoint(const std::string& name, const std::string& value, std::string& error) {
  const std::string problem = endpointError(name == "BG_CDN", value);
  if (problem.empty()) return true;
  error = bg::cli::printable(name + ": " + problem);
  return false;
}

// Captures cdn by value, because the validator is kept by the app and runs long after this call
// has returned.
CLI::Validator endpoint(bool cdn) {
  return CLI::Validator([cdn](std::string& s) { return endpointError(cdn, s); }, "");
}

// "1600x960": a window size, each side digits only and within what a window can be.
bool readSize(const std::string& s, int& width, int& height) {
  // Splits at the first 'x'. "800x480x2" therefore leaves "480x2" as the height, which fails the
  // digits test.
  const size_t x = s.find('x');
  if (x == std::string::npos) return false;
  const std::string w = s.substr(0, x), h = s.substr(x + 1);
  auto digits = [](const std::string& t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; };
  long long wv = 0, hv = 0;
  // Digits are tested before the range, so a sign, a blank or an empty side is refused whatever
  // parseInteger() would accept. An empty result from parseInteger() means success.
  if (!digits(w) || !digits(h) || !bg::cli::parseInteger(w, 160, 8192, wv).empty() ||
      !bg::cli::parseInteger(h, 96, 8192, hv).empty())
    return false;
  // Written only once both sides have passed; a refused size leaves the caller's width and height
  // as they were.
  width = int(wv);
  height = int(hv);
  return true;
}

CLI::Validator windowSize() {
  return CLI::Validator(
      [](std::string& s) {
        // Scratch values: this only judges the text, and the callback of --size reads it again to
        // store the result.
        int w = 0, h = 0;
        return readSize(s, w, h) ? std::string() : "expected WIDTHxHEIGHT from 160x96 to 8192x8192, got '" + s + "'";
      },
      "");
}

CLI::Validator letters(size_t fewest, size_t most, const char* what) {
  return CLI::Validator(
      [=](std::string& s) {
        return isLetters(s) && s.size() >= fewest && s.size() <= most ? std::string()
                                                                       : std::string("expected ") + what + ", got '" + s + "'";
      },
      "");
}

// nats://host:port (or tls://), comma-separated, URL characters only.
CLI::Validator natsUrls() {
  return CLI::Validator(
      [](std::string& s) {
        size_t start = 0;
        while (start <= s.size()) {
          size_t end = s.find(',', start);
          if (end == std::string::npos) end = s.size();
          const std::string u = s.substr(start, end - start);
          const bool scheme = u.rfind("nats://", 0) == 0 || u.rfind("tls://", 0) == 0;
          // With no "://" the whole entry is taken as the rest, which does no harm because scheme
          // is already false.
          const std::string rest = u.substr(u.find("://") == std::string::npos ? 0 : u.find("://") + 3);
          // The limit of 512 is for one entry, not for the list.
          bool ok = scheme && !rest.empty() && u.size() <= 512;
          for (unsigned char c : rest) ok = ok && (std::isalnum(c) || std::strchr("-._:[]@%", c));
          if (!ok) return "expected nats://HOST:PORT[,nats://HOST:PORT...], got '" + s + "'";
          start = end + 1;
        }
        return std::string();
      },
      "");
}

CLI::Validator playerName() {
  return CLI::Validator(
      [](std::string& s) {
        bool ok = !s.empty() && s.size() <= 32;
        for (unsigned char c : s) ok = ok && (std::isalnum(c) || c == '_' || c == '-');
        return ok ? std::string() : "expected letters, digits, _ and - (up to 32), got '" + s + "'";
      },
      "");
}

// "NAME=https://..." with one of the page names and a URL the browser may open.
std::string pageError(const std::string& value) {
  const size_t eq = value.find('=');
  const std::string name = value.substr(0, eq);
  bool known = false;
  for (const char* n : kPageNames) known |= name == n;
  // The test for a missing '=' has to come first: npos + 1 wraps to 0, and the whole text would be
  // judged as the URL.
  if (eq == std::string::npos || !known || !isSafeUrl(value.substr(eq + 1)))
    return "expected NAME=https-URL with NAME one of share, facebook, youtube, info, got '" + value + "'";
  return "";
}

// One line per option.
void addOptions(CLI::App& app, Options& o) {
  using bg::cli::Integer;
  using bg::cli::NonEmpty;
  using bg::cli::OneOf;
  app.add_option_function<std::string>("--match", [&o](const std::string& v) { o.playTwo = v == "two"; }, "start straight in a match (without it: splash, title, setup)")->check(OneOf({"computer", "two"}))->group("Game");
  app.add_option("--level", o.level, "the computer's level (default 1)")->transform(Integer(1, 4))->group("Game");
  // Both spellings are one option, so parseOptions() counts either under "--colour".
  app.add_option_function<std::string>("--colour,--color", [&o](const std::string& v) { o.playerWhite = v == "white"; }, "player 1's checkers (default black)")->check(OneOf({"black", "white"}))->group("Game");
  app.add_option_function<uint32_t>("--seed", [&o](uint32_t v) { o.seed = v; }, "reproducible dice")->transform(Integer(0, UINT32_MAX))->group("Game");
  app.add_option("--lang", o.lang, "language (ko en ja zh es ru pt fr de; default from LANG/LC_ALL)")->check(letters(2, 2, "two letters"))->group("Game");
  app.add_option("--country", o.country, "the player's flag code (default from the locale)")->check(letters(2, 3, "two or three letters"))->group("Game");
  app.add_flag("--consent-required", o.consentRequired, "act as a host where consent rules apply")->group("Game");
  app.add_flag("--fullscreen", o.fullscreen, "start full screen (F11 toggles)")->group("Game");
  // The result of readSize() can be ignored here because the windowSize() check has accepted the
  // same text.
  app.add_option_function<std::string>("--size", [&o](const std::string& v) { readSize(v, o.width, o.height); }, "window size in pixels, WIDTHxHEIGHT (default 800x480)")->check(windowSize())->group("Game");
  app.add_flag("--no-browser", o.noBrowser, "show a message instead of opening links")->group("Game");
  app.add_option("--cdn", o.cdn, "the CDN (policy document, promotion catalogue); local serves the repository's sample tree on 127.0.0.1 (also BG_CDN; default none)")->check(endpoint(true))->group("Game");
  app.add_option_function<std::string>("--promo-grid", [&o](const std::string& v) { o.promoScreen = v == "col" ? 1 : 0; }, "the promotion scene's grid: row (6 x 2 icons) or col (3 x 4; default)")->check(OneOf({"row", "col"}))->group("Game");
  app.add_flag("--promo-skip-first", o.promoSkipFirst, "no promotion scene at the first chance after a catalogue load")->group("Game");
  app.add_option("--ca-file", o.caFile, "trust these certificate authorities (PEM file) for https instead of the system's")->check(NonEmpty())->group("Game");
  app.add_option("--policy-web", o.policyWeb, "https base of the terms and privacy pages (also BG_POLICY_WEB; default none)")->check(endpoint(false))->group("Game");
  app.add_flag("--online", o.online, "sign in to online play (with --demo or --script: look for an opponent at once)")->group("Online");
  app.add_option("--nats", o.nats, "the online servers, URL[,URL...] (default nats://127.0.0.1:4222, started here if nothing answers)")->check(natsUrls())->group("Online");
  app.add_option("--creds", o.natsCreds, "the signed user token (.creds file) the online service issued this player")->check(CLI::ExistingFile)->group("Online");
  app.add_option("--password-file", o.natsPasswordFile, "the online user's password, the first line of this file (kept off the command line)")->check(CLI::ExistingFile)->group("Online");
  app.add_option("--name", o.name, "player name online: letters, digits, _ and -, up to 32 (default the login name)")->check(playerName())->group("Online");
  // Splits at the first '=', so further '=' signs stay in the URL. When a name is given twice, the
  // later URL replaces the earlier.
  app.add_option_function<std::vector<std::string>>("--page", [&o](const std::vector<std::string>& v) { for (const std::string& p : v) o.pages[p.substr(0, p.find('='))] = p.substr(p.find('=') + 1); }, "NAME=URL: the https page a title button opens (share, facebook, youtube, info)")->check(CLI::Validator([](std::string& s) { return pageError(s); }, ""))->group("Game");
  app.add_option("--script", o.script, "run steps: wait N | wait http | tap X Y (y up from the bottom) | key back | screenshot NAME.png | quit")->check(NonEmpty())->group("Automation");
  app.add_option("--out", o.outDir, "where screenshots are written (default .)")->check(NonEmpty())->group("Automation");
  app.add_option("--trace", o.traceFile, "write one line per event: TICK KIND DETAIL")->check(NonEmpty())->group("Automation");
  app.add_flag("--fast", o.fast, "run on the virtual clock as fast as possible")->group("Automation");
  app.add_option("--speed", o.speed, "run the virtual clock N times as fast as real time (1-20), paced, so two online games keep the same time")->transform(Integer(1, 20))->group("Automation");
  app.add_option("--demo", o.demoLevel, "the computer plays player 1 at LEVEL (1-4) through taps")->transform(Integer(1, 4))->group("Automation");
}

// The app keeps references to the fields of o, so o must outlive every use of the app.
void describe(CLI::App& app, Options& o) {
  app.name("backgammon");
  app.description("The backgammon game on the desktop.");
  app.get_formatter()->column_width(32);
  addOptions(app, o);
}

}  // namespace

// A null or empty variable counts as unset. The CDN is handled first, so a bad policy address
// returns false with out.cdn possibly filled in already.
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

// The options object is there only to give the definitions something to bind to; nothing is parsed
// into it.
std::string usageText() {
  Options unused;
  CLI::App app;
  describe(app, unused);
  return app.help();
}

// The parser writes straight into out, so after a false return it may hold part of the values and
// should not be used.
bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error) {
  CLI::App app;
  describe(app, out);
  std::string message;
  switch (bg::cli::parse(app, argc, argv, message)) {
    case bg::cli::Parsed::Ok:
      // A demo plays a match too.
      for (const char* name : {"--match", "--level", "--colour", "--demo"}) out.startMatch |= app.count(name) > 0;
      // Online, the match starts when an opponent is found, from the title.
      if (out.online) out.startMatch = false;
      return true;
    case bg::cli::Parsed::Help:
      out.help = true;
      return true;
    case bg::cli::Parsed::Error:
      break;
  }
  error = message;
  return false;
}

void localeLanguageCountry(const char* lcAll, const char* lang, std::string& language, std::string& country) {
  // An empty LC_ALL doesn't hide LANG.
  const char* locale = (lcAll && *lcAll) ? lcAll : lang;
  // The defaults are set first, so the early return and each failed test below leave a usable
  // answer.
  language = "en";
  country.clear();
  if (!locale || !*locale) return;
  // language[_TERRITORY][.codeset][@modifier]
  std::string s = locale;
  // Cuts the codeset and modifier: "pt_BR.UTF-8" becomes "pt_BR". With neither present
  // find_first_of() gives npos and the text stays whole.
  s = s.substr(0, s.find_first_of(".@"));
  std::string l = s.substr(0, s.find('_'));
  if (l.size() == 2 && isLetters(l)) language = l;  // a three-letter code is no language we have
  // The territory is judged apart from the language: "fil_PH" gives "en" with "PH".
  size_t us = s.find('_');
  if (us != std::string::npos) {
    std::string c = s.substr(us + 1);
    // A numeric territory, as in "es_419", is no flag code and leaves the country empty.
    if (c.size() >= 2 && c.size() <= 3 && isLetters(c)) country = c;
  }
}

}  // namespace host
