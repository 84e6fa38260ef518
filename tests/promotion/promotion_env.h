// What the promotion tests stand on: a private writable folder, the shared local
// CDN serving the sample tree (its documents replaceable per test), the CDN base
// set, an off-screen director, and loads run to the end on the main queue.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "cdn_server.h"
#include "promotion/more_manager.h"

namespace promo_env {

struct EntrySpec {
  std::string package;
  std::string image;  // URL without the extension
  std::string allow, deny;  // "" = key absent
};

struct CatalogueSpec {
  std::vector<EntrySpec> entries;
  std::string deny = "";  // "DENY_APPID"; "" = absent
  std::string rateJson = "100";  // "RATE" as JSON text; "" = absent
};

class Env {
 public:
  explicit Env(bool https = false);
  ~Env();

  bg::test::CdnServer& cdn() { return *cdn_; }
  const std::string& dir() const { return dir_; }
  // n entries "com.test.gameN" with images served at "/t/icon_N.webp".
  static CatalogueSpec entries(int n);
  // Serves the category document at "/moregame/board.json" (the index of the
  // sample tree points there).
  void serveCatalogue(const CatalogueSpec& spec);
  std::string catalogueJson(const CatalogueSpec& spec) const;
  // Serves the images of spec's entries under /t/ (the sample tree's icons in turn).
  void serveImages(const CatalogueSpec& spec);
  // connect_cdn as the desktop host calls it, then runs until nothing is in flight.
  MoreManager* load(const std::string& country = "US", QUELLARK_SCREEN screen = QUELLARK_SCREEN_COL,
                    const std::string& ownKey = "com.quellark.backgammon", bool suppressFirst = false);
  void start(const std::string& country = "US", QUELLARK_SCREEN screen = QUELLARK_SCREEN_COL,
             const std::string& ownKey = "com.quellark.backgammon", bool suppressFirst = false);
  // Frames until no request is in flight and no answer waits on the main queue.
  void settle();
  // Image requests counted on the server, for every path under /t/ and /moregame/img/.
  int imageHits() const;
  std::vector<std::string> cacheFiles() const;

 private:
  std::string dir_;
  std::unique_ptr<bg::test::CdnServer> cdn_;
  std::vector<std::string> iconBytes_;  // the sample tree's icons, served in turn
  std::vector<std::string> imagePaths_;
};

}  // namespace promo_env
