// The promotion catalogue's two documents, as the CDN may send them, through
// the call-backs the HTTP layer calls; the pictures they name come from a local
// CDN serving the sample tree. Whatever they hold: no crash, nothing written
// outside the cache folder, and no cached name outside the allowed form.
//
// Input: the main index, a NUL byte, the category catalogue.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "cdn_server.h"
#include "fuzz_dir.h"
#include "bridge/endpoints.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/main_queue.h"
#include "promotion/cache_names.h"
#include "promotion/more_manager.h"

namespace fs = std::filesystem;

namespace {

bg::test::CdnServer* g_cdn = nullptr;

void setUpOnce() {
  if (g_cdn) return;
  bg::http::setLoopbackOnly(true);
  bg::files::setWritableDir(fuzz::privateDir());
  bg::test::CdnServerOptions options;
  options.root = BG_SAMPLE_CDN_DIR;
  g_cdn = new bg::test::CdnServer(options);
  if (!g_cdn->running()) abort();
  bg::endpoints::setCdnBase(g_cdn->baseUrl());
}

// Every answer the load asked for, handled; bounded so a slow one cannot hang a run.
void finishRequests() {
  for (int i = 0; i < 400 && bg::http::inFlight() > 0; ++i) {
    bg::waitForMainQueue(std::chrono::milliseconds(5));
    bg::runMainQueue();
  }
  bg::runMainQueue();
}

bool cachedName(const std::string& name) {
  if (name.size() < 18 || name[16] != '-') return false;
  for (int i = 0; i < 16; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
  return promotion::isSafeCacheName(name.substr(17));
}

void checkFolder() {
  const fs::path root = fuzz::privateDir();
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path rel = fs::relative(entry.path(), root);
    if (entry.is_directory()) {
      if (rel != "moregame") abort();
      continue;
    }
    if (rel.parent_path() != "moregame" || !cachedName(rel.filename().string())) abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setUpOnce();
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string mainIndex = input.substr(0, split);
  const std::string catalogue = split == std::string::npos ? "" : input.substr(split + 1);

  MoreManager* more = MoreManager::getInstance();
  more->connect_cdn(QUELLARK_OS_AOS, QUELLARK_IMGTYPE_WEBP, QUELLARK_SCREEN_ROW, "com.quellark.backgammon",
                    "KR", "", false);
  more->setMoreJson_main(mainIndex);
  more->setMoreJson(catalogue);
  finishRequests();
  checkFolder();
  if (more->isMoreViewOk()) {
    _IconInfo icons[kMoreIconCount];
    _MoreEtcImgInfo etc;
    more->getIconlist(icons, etc);
  }
  MoreManager::closeInstance();
  finishRequests();
  return 0;
}
