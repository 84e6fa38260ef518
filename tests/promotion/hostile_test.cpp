// What a hostile or broken CDN can send: documents of every wrong shape, huge
// bodies, file names that try to leave the cache folder, too many entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "promotion/cache_names.h"
#include "promotion_env.h"

namespace {

using bg::test::Fault;
using promo_env::CatalogueSpec;
using promo_env::Env;

// Every file under the writable folder but the cache folder.
std::set<std::string> filesOutsideCache(const std::string& dir) {
  std::set<std::string> out;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const std::string path = it->path().string();
    if (path.rfind(MoreManager::cacheDir(), 0) != 0 && it->is_regular_file()) out.insert(path);
  }
  return out;
}

TEST(HostileCdn, BrokenOrWrongDocumentsEndTheLoadQuietly) {
  const std::string index = "/moregame/main.json", board = "/moregame/board.json";
  const std::string good = Env().catalogueJson(Env::entries(14));
  auto edited = [&good](const std::string& from, const std::string& to) {
    std::string doc = good;
    const size_t at = doc.find(from);
    return at == std::string::npos ? std::string("missing ") + from : doc.replace(at, from.size(), to);
  };
  struct Case {
    const char* name;
    std::string path;
    Fault fault;
    std::string body;  // set instead of the tree's document when not empty
    bool ready;
  };
  const Case cases[] = {
      {"index missing", index, Fault::kNotFound, "", false},
      {"index broken", index, Fault::kBrokenJson, "", false},
      {"index with wrong types", index, Fault::kWrongTypes, "", false},
      {"index huge", index, Fault::kHuge, "", false},
      {"index an array", index, Fault::kNone, "[1,2]", false},
      {"APPS an array", index, Fault::kNone, R"({"APPS":[1],"CATEGORYS":{}})", false},
      {"category a number", index, Fault::kNone,
       R"({"APPS":{"com.quellark.backgammon":7},"CATEGORYS":{"7":"/moregame/board.json"}})", false},
      {"category URL starting with none", index, Fault::kNone,
       R"({"APPS":{"com.quellark.backgammon":"b"},"CATEGORYS":{"b":"NONE/moregame/board.json"}})", false},
      {"category URL not on the web", index, Fault::kNone,
       R"({"APPS":{"com.quellark.backgammon":"b"},"CATEGORYS":{"b":"file:///etc/passwd"}})", false},
      {"category URL plain http elsewhere", index, Fault::kNone,
       R"({"APPS":{"com.quellark.backgammon":"b"},"CATEGORYS":{"b":"http://example.com/board.json"}})", false},
      {"catalogue missing", board, Fault::kNotFound, "", false},
      {"catalogue broken", board, Fault::kBrokenJson, "", false},
      {"catalogue huge", board, Fault::kHuge, "", false},
      {"catalogue with wrong types", board, Fault::kWrongTypes, "", false},
      {"PACKAGE an object", board, Fault::kNone, edited("\"PACKAGE\":[", "\"PACKAGE\":{},\"OLD\":["), false},
      {"an extra image missing", board, Fault::kNone, edited("\"X_IMG_URL\"", "\"X_IMG\""), false},
      {"an extra image without a name", board, Fault::kNone, edited("/moregame/img/close", "/moregame/img/"), false},
      {"PACKAGE elements of the wrong type are skipped", board, Fault::kNone,
       edited("\"PACKAGE\":[", "\"PACKAGE\":[1, \"x\", null, [], {\"AOS_PACKAGE\": 3}, "), true},
      {"a slow catalogue still arrives", board, Fault::kSlow, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.body.rfind("missing ", 0), 0u);
    Env env;
    env.serveCatalogue(Env::entries(14));
    if (!c.body.empty()) env.cdn().setBody(c.path, c.body);
    env.cdn().setFault(c.path, c.fault);
    env.cdn().setHugeBytes(c.path, MoreManager::kMaxDocumentBytes + 1);
    env.cdn().setDelayMs(c.path, 300);
    MoreManager* more = env.load();
    EXPECT_EQ(more->isReady(), c.ready);
    EXPECT_EQ(more->isMoreViewOk(), c.ready);
    if (c.path == index || c.fault != Fault::kNone) {
      EXPECT_EQ(env.imageHits(), c.ready ? 20 : 0);
    }
  }
}

TEST(HostileCdn, NamesThatTryToLeaveTheCacheFolderSkipTheirEntry) {
  Env env;
  CatalogueSpec spec = Env::entries(12);
  for (const char* url : {"/t/", "/t/.", "/t/..", "/t/..%2f..%2fzavriInfo", "/t/%2e%2e%2fstore", "/t/.hidden",
                          "/t/a b", "/t/name?x=1", "/t/\\..\\x"})
    spec.entries.push_back({std::string("com.hostile.") + std::to_string(spec.entries.size()), url, "", ""});
  env.serveCatalogue(spec);
  const std::set<std::string> before = filesOutsideCache(env.dir());

  MoreManager* more = env.load();
  EXPECT_TRUE(more->isReady());
  EXPECT_EQ(more->entryCount(), 12);
  EXPECT_EQ(filesOutsideCache(env.dir()), before);
  for (const std::string& name : env.cacheFiles()) {
    EXPECT_TRUE(promotion::isSafeCacheName(name)) << name;
    EXPECT_NE(name.find('-'), std::string::npos) << name;
  }
}

TEST(HostileCdn, AnImageOverTheCapIsNotKeptAndTheCatalogueStaysUnready) {
  Env env;
  env.serveCatalogue(Env::entries(12));
  env.cdn().setFault("/t/icon_5.webp", Fault::kHuge);
  env.cdn().setHugeBytes("/t/icon_5.webp", MoreManager::kMaxImageBytes + 1);
  MoreManager* more = env.load();
  EXPECT_FALSE(more->isReady());
  EXPECT_EQ(more->iconsReady(), 11);
  for (const std::string& name : env.cacheFiles()) EXPECT_EQ(name.find("icon_5"), std::string::npos) << name;
}

TEST(HostileCdn, EntriesBeyondTheCapAreIgnored) {
  Env env;
  env.serveCatalogue(Env::entries(int(MoreManager::kMaxEntries) + 30));
  MoreManager* more = env.load();
  EXPECT_EQ(more->entryCount(), int(MoreManager::kMaxEntries));
  EXPECT_TRUE(more->isReady());
}

}  // namespace
