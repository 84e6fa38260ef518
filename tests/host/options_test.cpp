#include "options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

#include "bridge/endpoints.h"
#include "cdn_server.h"
#include "desktop_app.h"
#include "endpoints_setup.h"
#include "rules/random.h"
#include "script.h"
#include "settings/settings.h"

namespace {

bool parse(std::vector<const char*> args, host::Options& out, std::string& error) {
  // Index 0 holds the program name, as in main, so the tests list only real arguments. The vector
  // has no null pointer after its last element, so the parser has to go by the count.
  args.insert(args.begin(), "backgammon");
  return host::parseOptions(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(HostOptions, GoodValues) {
  host::Options o;
  std::string error;
  ASSERT_TRUE(parse({"--match", "two", "--level", "4", "--colour", "white", "--seed", "4294967295", "--lang", "ko",
                     "--country", "KR", "--script", "s.txt", "--out", "shots", "--trace", "t.txt", "--fast",
                     "--demo", "2", "--consent-required", "--no-browser", "--size", "1280x1024"},
                    o, error))
      << error;
  EXPECT_TRUE(o.playTwo);
  EXPECT_EQ(o.level, 4);
  EXPECT_TRUE(o.playerWhite);
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.lang, "ko");
  EXPECT_EQ(o.country, "KR");
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.outDir, "shots");
  EXPECT_EQ(o.traceFile, "t.txt");
  EXPECT_TRUE(o.fast && o.consentRequired && o.noBrowser);
  EXPECT_EQ(o.demoLevel, 2);
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 1024);
}

TEST(HostOptions, MessagesAreOneLineAndSayWhatIsWrong) {
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {{"--seed", "1000000000000"}, "--seed: 1000000000000 is out of range 0-4294967295"},
      {{"--level", "x"}, "--level: 'x' is not a number"},
      {{"--level", "1", "--level", "1"}, "--level: given more than once"},
      {{"--script", "--fast"}, "--script: expected a value, got the option '--fast'"},
      {{"--lang", "\x1b[31m"}, "'\\x1b[31m'"},
      {{"--country", "a\nb"}, "'a\\x0ab'"},
  };
  for (const auto& [args, expected] : cases) {
    host::Options o;
    std::string error;
    EXPECT_FALSE(parse(args, o, error));
    EXPECT_NE(error.find(expected), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
  host::Options o;
  std::string error;
  ASSERT_TRUE(parse({"--seed", "0x0000000022", "--level=3"}, o, error)) << error;
  EXPECT_EQ(o.seed, 34u);
  EXPECT_EQ(o.level, 3);
  ASSERT_TRUE(parse({"--help"}, o, error));
  EXPECT_TRUE(o.help);
  EXPECT_NE(host::usageText().find("--demo"), std::string::npos);
}

TEST(HostOptions, PromotionGridAndCertificates) {
  host::Options o;
  std::string error;
  EXPECT_EQ(o.promoScreen, 1);
  ASSERT_TRUE(parse({"--promo-grid", "row", "--promo-skip-first", "--ca-file", "ca.pem"}, o, error)) << error;
  EXPECT_EQ(o.promoScreen, 0);
  EXPECT_TRUE(o.promoSkipFirst);
  EXPECT_EQ(o.caFile, "ca.pem");
  ASSERT_TRUE(parse({"--promo-grid", "col"}, o, error)) << error;
  EXPECT_EQ(o.promoScreen, 1);
}

TEST(HostOptions, BadValuesAreRefusedWithAMessage) {
  const std::vector<std::vector<const char*>> cases = {
      {"--level", "0"},         {"--level", "5"},     {"--level", "2x"},        {"--level"},
      {"--seed", "-1"},         {"--seed", "4294967296"}, {"--seed", ""},       {"--match", "online"},
      {"--promo-grid", "diagonal"}, {"--promo-grid"}, {"--ca-file", ""},
      {"--colour", "red"},      {"--lang", "kor"},    {"--lang", "k1"},         {"--country", "../x"},
      {"--country", "USAX"},    {"--demo", "9"},      {"--script", ""},         {"--bogus"},
      {"--size", "1600"},       {"--size", "0x0"},    {"--size", "1600x-960"},  {"--size", "99999x480"},
      {"--size", "0x640x480"},
      {"--level", "2", "--level", "3"},  {"--fast", "--fast"},  {"--script", "--fast"}, {"--trace=--out"},
      {"--fast=yes"},           {"--seed", "0x1p3"},  {"extra"},
      {"--nats", "http://x:1"}, {"--nats", "nats://"}, {"--nats", "nats://a:1,"}, {"--nats", "nats://a b:1"},
      {"--name", ""},           {"--name", "a.b"},    {"--name", "bg.>"},       {"--name", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
      {"--speed", "0"},         {"--speed", "21"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0] + std::string(" ") + (c.size() > 1 ? c[1] : ""));
    host::Options o;
    std::string error;
    EXPECT_FALSE(parse(c, o, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(HostOptions, PagesForTheTitleButtons) {
  host::Options o;
  std::string error;
  ASSERT_TRUE(parse({"--page", "youtube=https://example.com/v", "--page", "info=https://example.com/i?x=1"}, o, error))
      << error;
  EXPECT_EQ(o.pages.size(), 2u);
  EXPECT_EQ(o.pages["youtube"], "https://example.com/v");
  EXPECT_EQ(o.pages["info"], "https://example.com/i?x=1");
  for (const char* bad : {"youtube", "video=https://example.com", "share=http://example.com", "share=https://a b",
                          "=https://example.com", "info=file:///etc/passwd"}) {
    host::Options p;
    EXPECT_FALSE(parse({"--page", bad}, p, error)) << bad;
  }
  host::Options none;
  ASSERT_TRUE(parse({}, none, error));
  EXPECT_FALSE(none.startMatch) << "without a match option the game opens the splash";
  ASSERT_TRUE(parse({"--colour", "white"}, none, error));
  EXPECT_TRUE(none.startMatch);
}

// What the title and setup scenes would set, from the command line.
TEST(HostOptions, MatchOptionsBecomeTheGameSettings) {
  struct Case {
    std::vector<const char*> args;
    int playType, level, player1, player2;
  };
  // The command line counts levels from 1 and the setting from 0, so "--level 4" gives ex_cLevel
  // 3. Choosing white swaps the two player codes.
  const Case cases[] = {
      {{}, 1, 0, 0x20, 0x40},
      {{"--level", "4", "--colour", "white"}, 1, 3, 0x40, 0x20},
      {{"--match", "two", "--level", "2"}, 2, 1, 0x20, 0x40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "defaults" : c.args[1]);
    host::Options o;
    std::string error;
    ASSERT_TRUE(parse(c.args, o, error)) << error;
    host::applyMatchOptions(o);
    EXPECT_EQ(ex_cPlayType, c.playType);
    EXPECT_EQ(ex_cLevel, c.level);
    EXPECT_EQ(ex_cPlayer1, c.player1);
    EXPECT_EQ(ex_cPlayer2, c.player2);
  }
  host::Options o;
  std::string error;
  ASSERT_TRUE(parse({"--seed", "77"}, o, error));
  host::applyMatchOptions(o);
  // A braced list is evaluated left to right, so first[] keeps the draws in order. Applying the
  // same options again must restart the sequence.
  const int first[3] = {game_rand(), game_rand(), game_rand()};
  host::applyMatchOptions(o);
  for (int v : first) EXPECT_EQ(game_rand(), v) << "--seed makes the draws repeat";
}

TEST(HostOptions, LocaleGivesLanguageAndCountry) {
  struct Case {
    const char* lcAll;
    const char* lang;
    const char* language;
    const char* country;
  };
  // An empty LC_ALL counts as unset, so "de_DE@euro" decides. The two halves are judged apart:
  // "kok_IN" falls back to "en" yet keeps "IN", while "en_../.." keeps "en" and loses its country.
  const Case cases[] = {
      {nullptr, "ko_KR.UTF-8", "ko", "KR"},
      {"ru_RU.UTF-8", "ko_KR.UTF-8", "ru", "RU"},  // LC_ALL wins
      {"", "de_DE@euro", "de", "DE"},
      {nullptr, "pt_BR", "pt", "BR"},
      {nullptr, "fr", "fr", ""},
      {nullptr, "C.UTF-8", "en", ""},
      {nullptr, "POSIX", "en", ""},
      {nullptr, nullptr, "en", ""},
      {nullptr, "kok_IN", "en", "IN"},             // no three-letter languages
      {nullptr, "en_../..", "en", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang ? c.lang : "(null)");
    std::string language, country;
    host::localeLanguageCountry(c.lcAll, c.lang, language, country);
    EXPECT_EQ(language, c.language);
    EXPECT_EQ(country, c.country);
  }
}

// The CDN and the policy web server: command line first, then the environment, no default.
TEST(HostOptions, CdnAndPolicyWebFromTheCommandLineOrTheEnvironment) {
  struct Case {
    std::vector<const char*> args;
    const char* cdnEnv;
    const char* webEnv;
    bool ok;
    const char* cdn;
    const char* web;
  };
  const Case cases[] = {
      {{}, nullptr, nullptr, true, "", ""},
      {{"--cdn", "local"}, nullptr, nullptr, true, "local", ""},
      {{"--cdn", "http://127.0.0.1:8080/base/"}, nullptr, nullptr, true, "http://127.0.0.1:8080/base/", ""},
      {{"--policy-web", "https://policy.example.org"}, nullptr, nullptr, true, "", "https://policy.example.org"},
      {{}, "https://cdn.example.org", "https://web.example.org", true, "https://cdn.example.org",
       "https://web.example.org"},
      {{"--cdn", "local"}, "https://cdn.example.org", "", true, "local", ""},  // the command line wins
      {{"--cdn", "ftp://x"}, nullptr, nullptr, false, "", ""},
      {{"--cdn", "https://"}, nullptr, nullptr, false, "", ""},
      {{"--cdn", "https://x/?a=1"}, nullptr, nullptr, false, "", ""},
      {{"--cdn", "http://x y"}, nullptr, nullptr, false, "", ""},
      {{"--cdn", "http://localhost:8080"}, nullptr, nullptr, true, "http://localhost:8080", ""},
      {{"--cdn", "http://[::1]:8080/"}, nullptr, nullptr, true, "http://[::1]:8080/", ""},
      {{"--cdn", "http://cdn.example.org"}, nullptr, nullptr, false, "", ""},  // plain http from elsewhere is never fetched
      {{"--cdn", "http://127.0.0.1@cdn.example.org/"}, nullptr, nullptr, false, "", ""},
      {{"--cdn", "http://128.0.0.1/"}, nullptr, nullptr, false, "", ""},
      {{}, "http://8.8.8.8", nullptr, false, "", ""},
      {{"--cdn"}, nullptr, nullptr, false, "", ""},
      {{"--policy-web", "http://web.example.org"}, nullptr, nullptr, false, "", ""},  // https only
      {{"--policy-web", "local"}, nullptr, nullptr, false, "", ""},
      {{}, "file:///etc", nullptr, false, "", ""},
      {{}, nullptr, "http://web.example.org", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : c.cdnEnv ? c.cdnEnv : c.webEnv ? c.webEnv : "none");
    host::Options o;
    std::string error;
    bool ok = parse(c.args, o, error) && host::applyEnvironment(o, c.cdnEnv, c.webEnv, error);
    EXPECT_EQ(ok, c.ok) << error;
    EXPECT_EQ(ok, error.empty());
    if (!ok) continue;
    EXPECT_EQ(o.cdn, c.cdn);
    EXPECT_EQ(o.policyWeb, c.web);
  }
}

TEST(HostOptions, LocalCdnServesFromThisProcessWhileTheGameRuns) {
  host::Options o;
  o.cdn = "local";
  o.policyWeb = "https://web.example.org/";
  std::string error;
  {
    host::Endpoints endpoints;
    ASSERT_TRUE(host::setUpEndpoints(o, endpoints, error)) << error;
    EXPECT_EQ(bg::endpoints::cdnBase().rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(bg::endpoints::policyWeb(), "https://web.example.org");
    ASSERT_TRUE(endpoints.localCdn);
    EXPECT_TRUE(endpoints.localCdn->running());
  }
  o.cdn.clear();
  host::Endpoints none;
  ASSERT_TRUE(host::setUpEndpoints(o, none, error));
  EXPECT_EQ(bg::endpoints::cdnUrl("/policy_ver_check/policy.json"), "");
  EXPECT_FALSE(none.localCdn);
}

// A certificate file that cannot serve is refused at start, not at every https fetch.
TEST(HostOptions, CertificateFileMustHoldACertificate) {
  const std::string dir = std::filesystem::temp_directory_path().string() + "/bg-ca-file-test";
  std::filesystem::create_directories(dir + "/folder.pem");
  std::ofstream(dir + "/empty.pem");
  std::ofstream(dir + "/key.pem") << "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n";
  std::ofstream(dir + "/ca.pem") << "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n";
  const struct {
    const char* file;
    bool ok;
  } cases[] = {{"missing.pem", false}, {"folder.pem", false}, {"empty.pem", false}, {"key.pem", false}, {"ca.pem", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    host::Options o;
    o.caFile = dir + "/" + c.file;
    host::Endpoints endpoints;
    std::string error;
    EXPECT_EQ(host::setUpEndpoints(o, endpoints, error), c.ok) << error;
    if (!c.ok) {
      EXPECT_NE(error.find(o.caFile), std::string::npos) << error;
    }
  }
  std::filesystem::remove_all(dir);
}

TEST(HostScript, StepsAndComments) {
  std::vector<host::ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(host::parseScript("# start\nwait 10\n  tap 400.5 240 # roll\nkey back\n\nscreenshot a-1.png\nquit\nwait http\n",
                                steps, error))
      << error;
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(steps[5].kind, host::ScriptStep::Kind::WaitHttp);
  EXPECT_EQ(steps[0].kind, host::ScriptStep::Kind::Wait);
  EXPECT_EQ(steps[0].ticks, 10);
  EXPECT_EQ(steps[1].kind, host::ScriptStep::Kind::Tap);
  EXPECT_FLOAT_EQ(steps[1].x, 400.5f);
  EXPECT_EQ(steps[1].line, 3);
  EXPECT_EQ(steps[2].kind, host::ScriptStep::Kind::KeyBack);
  EXPECT_EQ(steps[3].name, "a-1.png");
  EXPECT_EQ(steps[4].kind, host::ScriptStep::Kind::Quit);
}

TEST(HostScript, BadLinesNameTheirLine) {
  const char* cases[] = {"wait", "wait -1", "wait 1.5", "wait 99999999999", "tap 1", "tap x 2", "tap 1 nan",
                         "tap 801 10", "tap 10 481", "tap -1 10", "tap 0x1p3 10", "tap 1e2 10", "tap 1.2.3 4",
                         "key home", "screenshot", "screenshot ../x.png", "screenshot /tmp/x.png",
                         "screenshot x.bmp", "screenshot .png", "quit now", "jump 3", "wait https",
                         "wait http 5"};
  for (const char* line : cases) {
    SCOPED_TRACE(line);
    std::vector<host::ScriptStep> steps;
    std::string error;
    EXPECT_FALSE(host::parseScript(std::string("wait 1\n") + line + "\n", steps, error));
    EXPECT_EQ(error.rfind("2: ", 0), 0u) << error;
    EXPECT_TRUE(steps.empty());
  }
}

}  // namespace
