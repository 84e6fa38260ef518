/*
 * Loads the catalogue in two steps. connect_cdn() clears the old state and fetches an index, where
 * setMoreJson_main() looks up this app's category and that category's URL; setMoreJson() then
 * reads the extra images and the packages from the second document. Handlers run only for the load
 * that requested them, and a document that fails a check ends the chain without a retry.
 */
#include "promotion/more_manager.h"

#include <json/value.h>

#include "bridge/endpoints.h"
#include "platform/files.h"
#include "platform/http.h"
#include "promotion/catalogue_filter.h"
#include "promotion/catalogue_json.h"

using namespace promotion;

MoreManager* MoreManager::m_Instance = nullptr;

namespace {

// In slot order, as the scene reads them. Slot 0 is the row-screen background; setMoreJson() swaps
// in another key for column screens.
const char* const kEtcKeys[kMoreEtcCount] = {"BG_IMG_URL_ROW", "GOTIT_IMG_URL", "ICONBACK_IMG_URL",
                                             "MORE_IMG_URL",   "START_IMG_URL", "X_IMG_URL"};

bool startsWithNone(const std::string& s) { return s.size() >= 4 && equalsNoCase(s.substr(0, 4), "none"); }

// GET of a catalogue document; the body goes to `handle` on the singleton of
// the same load, only for a 200 answer.
void fetchDocument(const std::string& url, unsigned load, void (MoreManager::*handle)(const std::string&)) {
  bg::http::Request request;
  request.url = url;
  request.maxBodyBytes = MoreManager::kMaxDocumentBytes;
  // Captures the load number, not the object, since closeInstance() may delete the catalogue
  // before the answer comes.
  bg::http::get(request, [load, handle](const bg::http::Response& r) {
    MoreManager* self = MoreManager::instanceOfLoad(load);
    if (self && r.success && r.status == 200) (self->*handle)(r.text());
  });
}

}  // namespace

MoreManager* MoreManager::getInstance() {
  if (!m_Instance) m_Instance = new MoreManager();
  return m_Instance;
}

void MoreManager::closeInstance() {
  delete m_Instance;
  m_Instance = nullptr;
}

MoreManager* MoreManager::instanceOfLoad(unsigned load) {
  return m_Instance && m_Instance->m_nLoad == load ? m_Instance : nullptr;
}

std::string MoreManager::cacheDir() { return bg::files::writableDir() + kCacheFolder; }

// Appends to `out` without clearing it. Inner empty fields are kept but a trailing one is not:
// "a,,b," gives "a", "" and "b".
void MoreManager::parse(std::vector<std::string>& out, const std::string& text, char delimiter) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(delimiter, start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

void MoreManager::reset() {
  // Counted across instances too: a catalogue made after closeInstance never
  // takes an answer meant for the one before.
  static unsigned loads = 0;
  // Numbers start at 1, so a new instance, still at 0, matches no request.
  m_nLoad = ++loads;
  m_nRate = 10;
  m_bReady = false;
  m_bFirstQuery = true;
  m_nIconsReady = 0;
  m_nExtrasReady = 0;
  // Entries and the URL map hold indexes into m_images, so all three are cleared together.
  // m_installed is kept: the host's reports outlive a reload.
  m_entries.clear();
  m_images.clear();
  m_imageByUrl.clear();
  for (int& slot : m_etcImage) slot = -1;
}

// A path on the CDN ("/moregame/...") is taken relative to its base.
std::string MoreManager::resolve(const std::string& url) const {
  // "/moregame/a.json" gets the CDN base; "//host/a.json" and full URLs pass unchanged.
  if (url.size() > 1 && url[0] == '/' && url[1] != '/') return bg::endpoints::cdnUrl(url);
  return url;
}

void MoreManager::connect_cdn(QUELLARK_OS os, QUELLARK_IMGTYPE type, QUELLARK_SCREEN screen, const char* ownKey,
                              const char* country, const char* /*unused*/, bool suppressFirst) {
  // Comes before the early return below, so a failed start cannot leave the previous catalogue
  // showing.
  reset();
  m_bSuppressFirst = suppressFirst;
  m_eOs = os;
  m_eScreen = screen;
  m_strExt = type == QUELLARK_IMGTYPE_PNG ? ".png" : ".webp";
  m_strOwnKey = ownKey ? ownKey : "";
  m_strCountry = country ? country : "";
  const std::string index = bg::endpoints::cdnUrl("/moregame/main.json");
  if (index.empty()) return;  // no CDN: the catalogue is never ready
  fetchDocument(index, m_nLoad, &MoreManager::setMoreJson_main);
}

// Continues the current load: no reset, and the same load number goes on the second request.
void MoreManager::connect_cdn_new(const char* url) {
  if (url) fetchDocument(resolve(url), m_nLoad, &MoreManager::setMoreJson);
}

void MoreManager::setMoreJson_main(const std::string& body) {
  Json::Value doc;
  if (!parseDocument(body, doc)) return;
  // Two lookups: APPS might map the own key to "puzzle", and CATEGORYS then maps "puzzle" to a
  // document URL. A value beginning with "none", in any case, stops the load.
  const std::string category = textOf(objectOf(doc, "APPS"), m_strOwnKey.c_str(), "none");
  if (startsWithNone(category)) return;
  const std::string url = textOf(objectOf(doc, "CATEGORYS"), category.c_str(), "none");
  if (startsWithNone(url)) return;
  connect_cdn_new(url.c_str());
}

void MoreManager::setMoreJson(const std::string& body) {
  Json::Value doc;
  if (!parseDocument(body, doc)) return;
  const std::string deny = textOf(doc, "DENY_APPID", "empty");
  // Tested before any field changes, so a denied app keeps the values from reset().
  if (!isEmptyValue(deny) && listHolds(deny, m_strOwnKey)) return;
  m_nRate = static_cast<int16_t>(clampedIntOf(doc, "RATE", 10, 0, 100));
  for (int slot = 0; slot < kMoreEtcCount; ++slot) {
    const char* key = slot == 0 && m_eScreen == QUELLARK_SCREEN_COL ? "BG_IMG_URL_COL" : kEtcKeys[slot];
    const std::string url = textOf(doc, key, "empty");
    if (isEmptyValue(url)) return;
    const int image = imageFor(url + m_strExt);
    if (image < 0) return;  // a name we do not write: the scene could not be built
    // Stored first, because setEtcProc() is given only the slot number.
    m_etcImage[slot] = image;
    setEtcProc(static_cast<char>(slot));
  }
  takeEntries(arrayOf(doc, "PACKAGE"));
  for (const Entry& e : m_entries) requestImage(e.image);
  recount();
  // Covers images that are already there once the requests are made. Every entry must be ready,
  // not just twelve: 14 ready out of 15 does not pass.
  if (m_nIconsReady >= kMoreIconCount && m_nIconsReady == entryCount()) package_install_check();
}

void MoreManager::takeEntries(const Json::Value& packages) {
  const bool ios = m_eOs == QUELLARK_OS_IOS;
  for (const Json::Value& item : packages) {
    // The cap counts entries kept, so filtered-out packages do not use it up.
    if (m_entries.size() >= kMaxEntries) break;
    EntryFields f;
    f.allow = textOf(item, ios ? "IOS_ALLOW_CONTRY_CODE" : "AOS_ALLOW_CONTRY_CODE", "empty");
    f.deny = textOf(item, ios ? "IOS_DENY_CONTRY_CODE" : "AOS_DENY_CONTRY_CODE", "empty");
    f.package = textOf(item, ios ? "iOS_APPID" : "AOS_PACKAGE", "empty");
    f.image = textOf(item, "IMG_URL", "empty");
    if (!keepEntry(f, m_strOwnKey, m_strCountry)) continue;
    const int image = imageFor(f.image + m_strExt);
    // A bad icon name costs only this entry, whereas a bad extra image ends the whole load.
    if (image < 0) continue;
    m_entries.push_back({f.package, image, 0});
  }
}
