#include "promotion_env.h"

#include <gtest/gtest.h>
#include <json/json.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include "bridge/endpoints.h"
#include "platform/director.h"
#include "platform/files.h"
#include "platform/host_call.h"
#include "platform/http.h"
#include "platform/main_queue.h"
#include "platform/texture.h"
#include "pump.h"
#include "settings/settings.h"

namespace promo_env {
namespace {

const char* const kExtraKeys[] = {"BG_IMG_URL_ROW", "BG_IMG_URL_COL", "GOTIT_IMG_URL", "ICONBACK_IMG_URL",
                                  "MORE_IMG_URL",   "START_IMG_URL",  "X_IMG_URL"};
const char* const kExtraFiles[] = {"back_row", "back_col", "gotit", "iconback", "more", "start", "close"};

}  // namespace

Env::Env(bool https) {
  std::string tmpl = "/tmp/promotion_XXXXXX";
  if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "no temporary folder";
  dir_ = tmpl + "/";
  bg::files::setWritableDir(dir_);
  bg::files::setAssetRoot(BG_ASSET_DIR);
  g_strInfoName.clear();
  infoRead();
  ex_cSound = 1;
  bg::test::CdnServerOptions options;
  options.root = BG_SAMPLE_CDN_DIR;
  options.https = https;
  cdn_ = std::make_unique<bg::test::CdnServer>(options);
  EXPECT_TRUE(cdn_->running());
  bg::endpoints::setCdnBase(cdn_->baseUrl());
  bg::http::setDefaultCaFile(https ? cdn_->caFile() : "");
  std::error_code ec;
  for (const auto& f : std::filesystem::directory_iterator(std::string(BG_SAMPLE_CDN_DIR) + "/moregame/img", ec)) {
    const std::string name = f.path().filename().string();
    std::string bytes, why;
    if (name.rfind("icon_", 0) == 0 && f.path().extension() == ".webp" &&
        bg::files::readFile(f.path(), bytes, MoreManager::kMaxImageBytes, why))
      iconBytes_.push_back(bytes);
  }
  EXPECT_FALSE(iconBytes_.empty());
  EXPECT_TRUE(bg::Director::instance().open(bg::WindowOptions::offscreenSurface(800, 480)));
  bg::setHostCallRecording(true);
  MoreManager::closeInstance();
}

Env::~Env() {
  MoreManager::closeInstance();
  bg::http::shutdown();
  bg::runMainQueue();
  bg::Director::instance().shutdown();
  bg::texture_cache::clear();
  bg::setHostCallRecording(false);
  bg::endpoints::setCdnBase("");
  bg::http::setDefaultCaFile("");
  cdn_.reset();
  std::filesystem::remove_all(dir_);
}

CatalogueSpec Env::entries(int n) {
  CatalogueSpec spec;
  for (int i = 0; i < n; ++i)
    spec.entries.push_back({"com.test.game" + std::to_string(i), "/t/icon_" + std::to_string(i), "", ""});
  return spec;
}

std::string Env::catalogueJson(const CatalogueSpec& spec) const {
  Json::Value doc(Json::objectValue);
  if (!spec.deny.empty()) doc["DENY_APPID"] = spec.deny;
  for (size_t i = 0; i < std::size(kExtraKeys); ++i) doc[kExtraKeys[i]] = std::string("/moregame/img/") + kExtraFiles[i];
  Json::Value packages(Json::arrayValue);
  for (const EntrySpec& e : spec.entries) {
    Json::Value item(Json::objectValue);
    item["AOS_PACKAGE"] = e.package;
    item["IMG_URL"] = e.image;
    if (!e.allow.empty()) item["AOS_ALLOW_CONTRY_CODE"] = e.allow;
    if (!e.deny.empty()) item["AOS_DENY_CONTRY_CODE"] = e.deny;
    packages.append(item);
  }
  doc["PACKAGE"] = packages;
  Json::StreamWriterBuilder compact;
  compact["indentation"] = "";
  std::string text = Json::writeString(compact, doc);
  if (!spec.rateJson.empty()) text.insert(1, "\"RATE\":" + spec.rateJson + ",");
  return text;
}

void Env::serveCatalogue(const CatalogueSpec& spec) {
  cdn_->setBody("/moregame/board.json", catalogueJson(spec));
  serveImages(spec);
}

void Env::serveImages(const CatalogueSpec& spec) {
  size_t next = 0;
  for (const EntrySpec& e : spec.entries) {
    if (e.image.rfind("/t/", 0) != 0 || iconBytes_.empty()) continue;
    const std::string& bytes = iconBytes_[next++ % iconBytes_.size()];
    for (const char* ext : {".webp", ".png"}) {
      cdn_->setBody(e.image + ext, bytes, "image/webp");
      imagePaths_.push_back(e.image + ext);
    }
  }
}

void Env::start(const std::string& country, QUELLARK_SCREEN screen, const std::string& ownKey, bool suppressFirst) {
  MoreManager::getInstance()->connect_cdn(QUELLARK_OS_AOS, QUELLARK_IMGTYPE_WEBP, screen, ownKey.c_str(),
                                          country.c_str(), "", suppressFirst);
}

MoreManager* Env::load(const std::string& country, QUELLARK_SCREEN screen, const std::string& ownKey,
                       bool suppressFirst) {
  start(country, screen, ownKey, suppressFirst);
  settle();
  return MoreManager::getInstance();
}

void Env::settle() {
  int quiet = 0;
  EXPECT_TRUE(bg::test::pumpUntil(
      [&] {
        quiet = bg::http::inFlight() == 0 ? quiet + 1 : 0;
        return quiet >= 2;
      },
      std::chrono::seconds(30)));
}

int Env::imageHits() const {
  int n = 0;
  for (const std::string& p : imagePaths_) n += cdn_->hits(p);
  for (const char* f : kExtraFiles)
    for (const char* ext : {".webp", ".png"}) n += cdn_->hits(std::string("/moregame/img/") + f + ext);
  return n;
}

std::vector<std::string> Env::cacheFiles() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(MoreManager::cacheDir(), ec))
    names.push_back(e.path().filename().string());
  return names;
}

}  // namespace promo_env
