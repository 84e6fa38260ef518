// The catalogue's images: found in the cache folder or downloaded into it
// (temporary file, then rename), and the final check that makes it ready.
#include <filesystem>
#include <set>

#include "platform/files.h"
#include "platform/http.h"
#include "platform/texture.h"
#include "promotion/cache_names.h"
#include "promotion/catalogue_filter.h"
#include "promotion/more_manager.h"

using namespace promotion;

int MoreManager::imageFor(const std::string& catalogueUrl) {
  if (auto it = m_imageByUrl.find(catalogueUrl); it != m_imageByUrl.end()) return it->second;
  const std::string name = cacheFileName(catalogueUrl);
  if (name.empty()) return -1;
  CachedImage image;
  image.url = resolve(catalogueUrl);
  image.path = cacheDir() + name;
  image.onDisk = image.fromCache = bg::files::exists(image.path);
  m_images.push_back(image);
  const int index = static_cast<int>(m_images.size()) - 1;
  m_imageByUrl[catalogueUrl] = index;
  return index;
}

void MoreManager::setEtcProc(char slot) {
  if (slot < 0 || slot >= kMoreEtcCount || m_etcImage[int(slot)] < 0) return;
  requestImage(m_etcImage[int(slot)]);
  recount();
}

// One request per distinct URL, however many entries share it.
void MoreManager::requestImage(int index) {
  CachedImage& image = m_images[index];
  if (image.onDisk || image.requested) return;
  image.requested = true;
  bg::http::Request request;
  request.url = image.url;
  request.maxBodyBytes = kMaxImageBytes;
  const unsigned load = m_nLoad;
  bg::http::get(request, [load, index](const bg::http::Response& r) {
    if (MoreManager* self = instanceOfLoad(load)) self->onImage(index, r.success && r.status == 200, r.body);
  });
}

void MoreManager::onImage(int index, bool ok, const std::vector<char>& body) {
  CachedImage& image = m_images[index];
  if (!ok || body.empty()) return;  // nothing retries: not ready for this run
  std::error_code ec;
  std::filesystem::create_directories(cacheDir(), ec);
  if (!bg::files::writeFileAtomic(image.path, std::string(body.begin(), body.end()))) return;
  image.onDisk = true;
  image.fromCache = false;
  recount();
  package_install_check();
}

// Counted from each entry's state, never by adding up answers.
void MoreManager::recount() {
  int icons = 0, extras = 0;
  for (const Entry& e : m_entries) icons += m_images[e.image].onDisk ? 1 : 0;
  for (int slot : m_etcImage) extras += slot >= 0 && m_images[slot].onDisk ? 1 : 0;
  m_nIconsReady = static_cast<int16_t>(icons);
  m_nExtrasReady = static_cast<int16_t>(extras);
}

// Every image decodes. One that does not is deleted; if it came from the cache
// it is fetched again at once, else the load stops there.
bool MoreManager::imagesCheckOut() {
  for (size_t i = 0; i < m_images.size(); ++i) {
    CachedImage& image = m_images[i];
    if (bg::imageFileLoads(image.path)) continue;
    std::error_code ec;
    std::filesystem::remove(image.path, ec);
    image.onDisk = false;
    if (image.fromCache) {
      image.fromCache = false;
      image.requested = false;
      requestImage(static_cast<int>(i));
    }
    recount();
    return false;
  }
  return true;
}

void MoreManager::package_install_check() {
  recount();
  if (m_bReady || m_nExtrasReady != kMoreEtcCount || m_nIconsReady < kMoreIconCount ||
      m_nIconsReady != entryCount())
    return;
  if (!imagesCheckOut()) return;
  for (Entry& e : m_entries) {
    e.installed = 0;
    for (const std::string& package : m_installed)
      if (equalsNoCase(package, e.package)) e.installed = 1;
  }
  m_bReady = true;
  pruneCache();
}

void MoreManager::pruneCache() {
  std::set<std::string> keep;
  for (const CachedImage& image : m_images) keep.insert(image.path);
  std::error_code ec;
  for (const auto& file : std::filesystem::directory_iterator(cacheDir(), ec)) {
    const std::string path = file.path().string();
    if (file.is_regular_file(ec) && !keep.count(path)) std::filesystem::remove(path, ec);
  }
}
