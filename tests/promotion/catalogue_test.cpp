// The catalogue against the local CDN: filters, counts, the cache, the first
// query, the random pick, and loads that overlap or outlive the catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/files.h"
#include "platform/http.h"
#include "platform/main_queue.h"
#include "platform/texture.h"
#include "promotion_env.h"
#include "pump.h"
#include "rules/random.h"

namespace {

using bg::test::Fault;
using promo_env::CatalogueSpec;
using promo_env::EntrySpec;
using promo_env::Env;

// Makes one draw and returns the packages in it. Unfilled slots are skipped and repeats collapse,
// so the set may hold fewer than kMoreIconCount names.
std::set<std::string> listed(MoreManager* more) {
  _IconInfo icons[kMoreIconCount];
  _MoreEtcImgInfo etc;
  more->getIconlist(icons, etc);
  std::set<std::string> packages;
  for (const _IconInfo& i : icons)
    if (!i.package.empty()) packages.insert(i.package);
  return packages;
}

TEST(Catalogue, FiltersCountsAndReadiness) {
  // entries is the number left after filtering, and ready and imagesAsked are checked separately:
  // a catalogue can download pictures and still not become ready.
  struct Case {
    const char* name;
    int plain;                         // unrestricted entries "com.test.gameN"
    std::vector<EntrySpec> extra;      // appended after them
    std::string deny;
    const char* country;
    const char* ownKey;
    int entries;  // kept
    bool ready;
    bool imagesAsked;
  };
  // After the package and the picture path come the allowed and the denied countries, separated by
  // bars. The letter case of a country does not matter: "us|kr" lets "KR" in.
  const EntrySpec usKr{"com.test.uskr", "/t/icon_uskr", "us|kr", ""};
  const EntrySpec notJpKr{"com.test.notjpkr", "/t/icon_notjpkr", "", "jp|kr"};
  const EntrySpec open{"com.test.open", "/t/icon_open", "all", "empty"};
  const EntrySpec jpOnly{"com.test.jp", "/t/icon_jp", "JP", ""};
  // Differs from the host's own key only in letter case and must still be dropped, since a game
  // does not list itself.
  const EntrySpec own{"COM.QUELLARK.Backgammon", "/t/icon_own", "", ""};
  const std::vector<EntrySpec> countries = {usKr, notJpKr, open, jpOnly, own};
  // For Korea, the ten plain entries plus the us|kr one and the open one make 12. With no country
  // just the open one is added, giving 11, because an entry with any restriction is dropped.
  // Readiness needs 12 entries, so 11 stay unready even though their images are fetched. A deny
  // list holding the host's own key empties the catalogue and asks for no image, while a longer
  // key that merely starts the same has no effect.
  const Case cases[] = {
      {"own key denied, any letter case", 14, {}, "com.other|COM.Quellark.BACKGAMMON", "US", "com.quellark.backgammon",
       0, false, false},
      {"longer key in the deny list", 14, {}, "com.quellark.backgammon2", "US", "com.quellark.backgammon", 14, true,
       true},
      {"Korea: allow and open kept, deny, Japan and own dropped", 10, countries, "", "KR", "com.quellark.backgammon",
       12, true, true},
      {"empty country: restricted entries dropped", 10, countries, "", "", "com.quellark.backgammon", 11, false,
       true},
      {"Japan", 10, countries, "", "JP", "com.quellark.backgammon", 12, true, true},
      {"exactly twelve", 12, {}, "", "US", "com.quellark.backgammon", 12, true, true},
      {"eleven never", 11, {}, "", "US", "com.quellark.backgammon", 11, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Env env;
    CatalogueSpec spec = Env::entries(c.plain);
    spec.entries.insert(spec.entries.end(), c.extra.begin(), c.extra.end());
    spec.deny = c.deny;
    env.serveCatalogue(spec);
    MoreManager* more = env.load(c.country, QUELLARK_SCREEN_COL, c.ownKey);
    EXPECT_EQ(more->entryCount(), c.entries);
    EXPECT_EQ(more->isReady(), c.ready);
    EXPECT_EQ(env.imageHits() > 0, c.imagesAsked);
    if (std::string(c.country) == "KR") {
      more->isMoreViewOk();
      std::set<std::string> all;
      // Gathers the packages of twenty draws, so an entry that slipped through the filter would
      // have many chances to show up.
      for (int i = 0; i < 20; ++i)
        for (const std::string& p : listed(more)) all.insert(p);
      EXPECT_TRUE(all.count("com.test.uskr") && all.count("com.test.open"));
      EXPECT_FALSE(all.count("com.test.notjpkr") || all.count("com.test.jp") || all.count("COM.QUELLARK.Backgammon"));
    }
  }
}

TEST(Catalogue, AllImagesCachedIsReadyAtTheCatalogueWithNoDownload) {
  Env env;
  env.serveCatalogue(Env::entries(13));
  ASSERT_TRUE(env.load()->isReady());
  const int hits = env.imageHits();
  // Thirteen icons plus the six extra pictures make 19 requests.
  EXPECT_EQ(hits, 13 + 6);
  // The server goes on counting across loads, so the number so far is kept and the wait below
  // looks for one more request.
  const int documents = env.cdn().hits("/moregame/board.json");

  env.start();
  // Only the two documents stand between the request and readiness.
  ASSERT_TRUE(bg::test::pumpUntil([&] { return env.cdn().hits("/moregame/board.json") > documents; }));
  env.settle();
  EXPECT_TRUE(MoreManager::getInstance()->isReady());
  // The second load found its pictures in the cache, so the image count has not moved.
  EXPECT_EQ(env.imageHits(), hits);
}

TEST(Catalogue, FirstQueryFollowsRateAndSuppressionThenReadiness) {
  struct Case {
    const char* rateJson;
    bool suppress;
    bool first;
  };
  // The rate acts as a percentage: -40 behaves like 0 and 1000 like 100. Suppression wins even
  // over a rate of 100.
  const Case cases[] = {
      {"0", false, false}, {"100", false, true}, {"100", true, false}, {"-40", false, false}, {"1000", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rateJson) + (c.suppress ? " suppressed" : ""));
    Env env;
    CatalogueSpec spec = Env::entries(12);
    spec.rateJson = c.rateJson;
    env.serveCatalogue(spec);
    MoreManager* more = env.load("US", QUELLARK_SCREEN_COL, "com.quellark.backgammon", c.suppress);
    ASSERT_TRUE(more->isReady());
    // This must be the first query after loading, as it alone follows the rate and the
    // suppression. The two after it answer by readiness and are true even where this one was
    // false.
    EXPECT_EQ(more->isMoreViewOk(), c.first);
    EXPECT_TRUE(more->isMoreViewOk());
    EXPECT_TRUE(more->isMoreViewOk());
  }
}

TEST(Catalogue, IconListDrawsTwelveDistinctAndEachVisitDrawsAgain) {
  Env env;
  env.serveCatalogue(Env::entries(20));
  MoreManager* more = env.load();
  ASSERT_TRUE(more->isReady());
  // A fixed seed makes the three draws the same on every run, so the check for three different
  // orders cannot fail by chance.
  game_seed(7);
  std::set<std::vector<std::string>> orders;
  for (int visit = 0; visit < 3; ++visit) {
    _IconInfo icons[kMoreIconCount];
    _MoreEtcImgInfo etc;
    more->getIconlist(icons, etc);
    std::vector<std::string> order;
    for (const _IconInfo& i : icons) {
      order.push_back(i.package);
      EXPECT_TRUE(bg::files::exists(i.image)) << i.image;
    }
    // A set drops repeats, so a size of 12 means that no package was drawn twice in one visit.
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), 12u);
    for (const std::string& path : etc.path) EXPECT_TRUE(bg::files::exists(path)) << path;
    orders.insert(order);
  }
  EXPECT_EQ(orders.size(), 3u);  // no reseeding from the clock: the same second gives new orders
}

TEST(Catalogue, BrokenCachedImageIsDeletedAndFetchedAgain) {
  Env env;
  env.serveCatalogue(Env::entries(12));
  ASSERT_TRUE(env.load()->isReady());
  const std::vector<std::string> files = env.cacheFiles();
  // Twelve icons and six extra pictures.
  ASSERT_EQ(files.size(), 18u);
  const std::string victim = MoreManager::cacheDir() + files[3];
  // The temporary stream is closed at the end of this statement, so the bad contents are on disk
  // before the next load begins.
  std::ofstream(victim, std::ios::trunc) << "not an image";
  // Without this, a texture still in memory could stand in for the damaged file.
  bg::texture_cache::clear();
  const int hits = env.imageHits();

  MoreManager* more = env.load();
  EXPECT_TRUE(more->isReady());
  // Exactly one more request: the damaged picture is fetched again and the other 17 come from the
  // cache.
  EXPECT_EQ(env.imageHits(), hits + 1);
  EXPECT_TRUE(bg::imageFileLoads(victim));
}

TEST(Catalogue, DuplicateUrlsAndAnOverlappingSecondLoadCountEachEntryOnce) {
  Env env;
  CatalogueSpec spec = Env::entries(12);
  // Gives 13 entries but 12 different icon files.
  spec.entries.push_back({"com.test.twin", "/t/icon_3", "", ""});  // shares game3's picture
  env.serveCatalogue(spec);
  const char* held[] = {"/t/icon_3.webp", "/t/icon_4.webp"};
  for (const char* path : held) env.cdn().setFault(path, Fault::kHold);

  env.start();
  // Two held answers, not three, show that the two entries with the same picture share one
  // request. The second start asks for both paths again, which makes four.
  ASSERT_TRUE(bg::test::pumpUntil([&] { return env.cdn().held() == 2; }));
  env.start();  // the host starts over while answers of the first load are still held
  ASSERT_TRUE(bg::test::pumpUntil([&] { return env.cdn().held() == 4; }));
  // The faults are lifted before the release so that a request arriving later is answered and not
  // held in its turn.
  for (const char* path : held) env.cdn().setFault(path, Fault::kNone);
  env.cdn().releaseAll();
  env.settle();

  MoreManager* more = MoreManager::getInstance();
  EXPECT_EQ(more->entryCount(), 13);
  // Answers of both loads arrive for the same pictures, yet each entry counts once and the total
  // stops at 13.
  EXPECT_EQ(more->iconsReady(), 13);
  EXPECT_EQ(more->extrasReady(), 6);
  EXPECT_TRUE(more->isReady());
  EXPECT_EQ(env.cacheFiles().size(), 18u);  // one file for the shared picture
}

TEST(Catalogue, ClosingWithRequestsInFlightDropsTheirAnswers) {
  Env env;
  env.serveCatalogue(Env::entries(12));
  env.cdn().setFault("/moregame/img/close.webp", Fault::kHold);
  env.start();
  // Waits until the held picture is the one request still open, so closing the catalogue leaves
  // exactly that answer outstanding.
  ASSERT_TRUE(bg::test::pumpUntil([&] { return env.cdn().held() == 1 && bg::http::inFlight() == 1; }));
  MoreManager::closeInstance();
  env.cdn().releaseAll();
  ASSERT_TRUE(bg::test::pumpUntil([&] { return bg::http::inFlight() == 0; }));
  // The transfer has ended by now, but its result is delivered through the main queue, so the
  // queue must run before the cache is checked for a file it should not contain.
  bg::runMainQueue();  // the answer finds no catalogue
  for (const std::string& name : env.cacheFiles()) EXPECT_EQ(name.find("close"), std::string::npos) << name;
}

TEST(Catalogue, ANewCatalogueAfterClosingTakesNoAnswerOfTheOldOne) {
  Env env;
  env.serveCatalogue(Env::entries(12));
  env.cdn().setFault("/moregame/main.json", Fault::kHold);
  env.start();
  ASSERT_TRUE(bg::test::pumpUntil([&] { return env.cdn().held() == 1; }));
  MoreManager::closeInstance();
  // Changed once the first request is already held, so the old catalogue's answer is still the
  // good index and just the new request gets the 404.
  env.cdn().setFault("/moregame/main.json", Fault::kNotFound);
  env.start();  // a new catalogue whose own index answers 404
  env.cdn().releaseAll();
  env.settle();
  // Had the new catalogue taken the late answer, there would be 12 entries here and image requests
  // to go with them.
  EXPECT_EQ(MoreManager::getInstance()->entryCount(), 0);
  EXPECT_EQ(env.imageHits(), 0);
}

TEST(Catalogue, LoadsOverHttpsWithTheFixturesCertificate) {
  Env env(/*https=*/true);
  env.serveCatalogue(Env::entries(12));
  // rfind with position 0 matches at the start of the string alone, so this makes sure that the
  // load really goes over https.
  ASSERT_EQ(env.cdn().baseUrl().rfind("https://", 0), 0u);
  EXPECT_TRUE(env.load()->isReady());
}

}  // namespace
