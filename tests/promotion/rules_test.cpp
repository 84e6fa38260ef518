// The catalogue's rules on their own: cache names from remote URLs, the country
// and own-key filters, the list splitting, and values of the wrong type.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "promotion/cache_names.h"
#include "promotion/catalogue_filter.h"
#include "promotion/catalogue_json.h"
#include "promotion/more_manager.h"

using namespace promotion;

namespace {

TEST(CacheNames, OnlySafeLastPartsGiveAFileAndItCarriesTheWholeUrlsDigest) {
  struct Case {
    const char* url;
    bool kept;
  };
  const std::string long100(100, 'a'), long101(101, 'a');
  const Case cases[] = {
      {"https://cdn.example/moregame/img/icon_dice-2.webp", true},
      {"/moregame/img/icon.png", true},
      {"https://cdn.example/moregame/img/", false},
      {"https://cdn.example/moregame/.", false},
      {"https://cdn.example/moregame/..", false},
      {"https://cdn.example/moregame/.hidden.webp", false},
      {"https://cdn.example/a/..%2F..%2Fzavri.webp", false},
      {"https://cdn.example/a/icon?v=2.webp", false},
      {"https://cdn.example/a/two words.webp", false},
      {"https://cdn.example/a/caf\xc3\xa9.webp", false},
      {"https://cdn.example/a/back\\slash.webp", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const std::string name = cacheFileName(c.url);
    EXPECT_EQ(!name.empty(), c.kept);
    if (name.empty()) continue;
    EXPECT_TRUE(isSafeCacheName(lastPart(c.url)));
    EXPECT_EQ(name.substr(17), lastPart(c.url));
    EXPECT_EQ(name.find('/'), std::string::npos);
  }
  EXPECT_FALSE(cacheFileName("https://x/" + long100).empty());
  EXPECT_TRUE(cacheFileName("https://x/" + long101).empty());
}

TEST(CacheNames, ReservedNamesNeverReachTheDiskAsTheyAreAndSameEndingsStayApart) {
  for (const char* reserved : {"zavriInfo.dat", "store.json", "cloud_data.txt"}) {
    const std::string name = cacheFileName(std::string("https://cdn.example/x/") + reserved);
    EXPECT_NE(name, reserved);
    EXPECT_EQ(name.size(), std::string(reserved).size() + 17);
  }
  const std::string a = cacheFileName("https://cdn.example/games/icon.webp");
  const std::string b = cacheFileName("https://cdn.example/apps/icon.webp");
  EXPECT_NE(a, b);
  EXPECT_EQ(a, cacheFileName("https://cdn.example/games/icon.webp"));  // found again at the next launch
  EXPECT_EQ(a, "000bf9d7928e3c3d-icon.webp") << "named as by earlier versions, so their cache is found";
  EXPECT_EQ(cacheFileName("a"), "af63dc4c8601ec8c-a");
}

TEST(CatalogueFilter, OwnKeyAndCountryLists) {
  struct Case {
    const char* name;
    const char* allow;
    const char* deny;
    const char* package;
    const char* country;
    bool kept;
  };
  const Case cases[] = {
      {"allow names the country in lower case", "us|kr", "empty", "com.a", "KR", true},
      {"deny names the country", "empty", "jp|kr", "com.a", "KR", false},
      {"allow all, deny empty", "all", "empty", "com.a", "KR", true},
      {"ALL and EMPTY in capitals", "ALL", "EMPTY", "com.a", "KR", true},
      {"allow without the country", "jp|us", "empty", "com.a", "KR", false},
      {"deny without the country", "empty", "jp|us", "com.a", "KR", true},
      {"allow decides, deny not read", "kr", "kr", "com.a", "KR", true},
      {"only the first two letters count", "us|KRW", "empty", "com.a", "kr_KR", true},
      {"no restriction, no country", "empty", "", "com.a", "", true},
      {"allow list, no country", "us", "empty", "com.a", "", false},
      {"deny list, no country", "empty", "us", "com.a", "", false},
      {"own key", "empty", "empty", "com.quellark.backgammon", "KR", false},
      {"own key in other letter case", "all", "all", "COM.Quellark.BACKGAMMON", "KR", false},
      {"longer than the own key", "all", "all", "com.quellark.backgammon2", "KR", true},
      {"package empty", "all", "all", "empty", "KR", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntryFields f{c.allow, c.deny, c.package, "/img/x"};
    EXPECT_EQ(keepEntry(f, "com.quellark.backgammon", c.country), c.kept);
  }
  EXPECT_FALSE(keepEntry({"all", "all", "com.a", ""}, "own", "KR"));
  EXPECT_FALSE(keepEntry({"all", "all", "com.a", "Empty"}, "own", "KR"));
}

TEST(CatalogueFilter, DenyListOfAppsIgnoresLetterCaseButNotLength) {
  EXPECT_TRUE(listHolds("com.other|COM.QUELLARK.Backgammon", "com.quellark.backgammon"));
  EXPECT_FALSE(listHolds("com.quellark.backgammon2|com.quellark", "com.quellark.backgammon"));
  EXPECT_FALSE(listHolds("", "com.quellark.backgammon"));
}

TEST(CatalogueFilter, ParseSplitsAsALineReader) {
  struct Case {
    const char* text;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"a|b", {"a", "b"}}, {"a||b", {"a", "", "b"}}, {"a|", {"a"}}, {"", {}}, {"|", {""}}, {"|a", {"", "a"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> out = {"kept"};
    MoreManager::parse(out, c.text, '|');
    std::vector<std::string> expected = {"kept"};
    expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
    EXPECT_EQ(out, expected) << c.text;
  }
}

TEST(CatalogueJson, ValuesOfTheWrongTypeReadAsAbsent) {
  struct Case {
    const char* rate;
    int expected;
  };
  const Case cases[] = {{"50", 50}, {"0", 0}, {"-5", 0}, {"500", 100}, {"3.7", 3}, {"1e300", 100},
                        {"\"50\"", 10}, {"true", 10}, {"null", 10}, {"[50]", 10}, {"{}", 10}};
  for (const Case& c : cases) {
    Json::Value doc;
    ASSERT_TRUE(parseDocument(std::string("{\"RATE\":") + c.rate + "}", doc)) << c.rate;
    EXPECT_EQ(clampedIntOf(doc, "RATE", 10, 0, 100), c.expected) << c.rate;
  }
  Json::Value doc;
  ASSERT_TRUE(parseDocument(R"({"APPS":[1],"CATEGORYS":"x","PACKAGE":{"a":1},"DENY_APPID":7})", doc));
  EXPECT_TRUE(objectOf(doc, "APPS").isNull());
  EXPECT_TRUE(objectOf(doc, "CATEGORYS").isNull());
  EXPECT_TRUE(arrayOf(doc, "PACKAGE").isNull());
  EXPECT_EQ(textOf(doc, "DENY_APPID", "empty"), "empty");
  EXPECT_EQ(textOf(Json::Value(3), "KEY", "none"), "none");  // the document itself not an object
}

TEST(CatalogueJson, BrokenOrDeepDocumentsFailWithoutThrowing) {
  Json::Value doc;
  for (const std::string& text : {std::string("{\"APPS\":"), std::string(""), std::string(100000, '['),
                                  std::string("{\"a\":") + std::string(5000, '[')}) {
    EXPECT_NO_THROW(EXPECT_FALSE(parseDocument(text, doc))) << text.substr(0, 20);
  }
}

}  // namespace
