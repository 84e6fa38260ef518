// What the scenes and the host ask of the catalogue.
#include "bridge/promotion_inbox.h"
#include "promotion/more_manager.h"
#include "rules/random.h"

// Repeated reports are stored again; nothing here looks for duplicates.
void MoreManager::addInstalledPackage(const std::string& package) { m_installed.push_back(package); }

// The game's generator, never reseeded: two visits in the same second still differ.
bool MoreManager::isMoreViewOk() {
  if (!m_bFirstQuery) return m_bReady;
  // Spent even when the answer is no, so only the first query after a load can draw. Later ones
  // return readiness alone.
  m_bFirstQuery = false;
  if (m_bSuppressFirst || !m_bReady) return false;
  // A rate of 10 passes on remainders 0 to 9; a rate of 100 passes on all of them.
  return game_rand() % 100 < m_nRate;
}

void MoreManager::getIconlist(_IconInfo icons[kMoreIconCount], _MoreEtcImgInfo& etc) {
  if (!m_bReady) return;
  // Relies on the ready check above: after reset() the slots hold -1, which is no valid index.
  for (int slot = 0; slot < kMoreEtcCount; ++slot) etc.path[slot] = m_images[m_etcImage[slot]].path;
  std::vector<int> pool(m_entries.size());
  for (size_t i = 0; i < pool.size(); ++i) pool[i] = static_cast<int>(i);
  for (int i = 0; i < kMoreIconCount && !pool.empty(); ++i) {
    const size_t r = static_cast<size_t>(game_rand()) % pool.size();
    const Entry& e = m_entries[pool[r]];
    // Removing the drawn index keeps an entry from appearing twice. From {0, 1, 2}, r = 1 takes
    // entry 1 and leaves {0, 2}.
    pool.erase(pool.begin() + static_cast<long>(r));
    icons[i].state = e.installed;
    icons[i].image = m_images[e.image].path;
    icons[i].package = e.package;
  }
}

void MoreManager::listenToHost() {
  bg::promotion_inbox::Receiver receiver;
  receiver.moreSet = [](const bg::promotion_inbox::MoreSet& v) {
    QUELLARK_OS os;
    if (v.platformKey == "AOS_PACKAGE") {
      os = QUELLARK_OS_AOS;
    } else if (v.platformKey == "iOS_APPID") {
      os = QUELLARK_OS_IOS;
    } else {
      // An unknown platform, like an unknown image type below, drops the message before
      // connect_cdn() can reset the current catalogue.
      return;
    }
    QUELLARK_IMGTYPE type;
    if (v.imageType == "webp") {
      type = QUELLARK_IMGTYPE_WEBP;
    } else if (v.imageType == "png") {
      type = QUELLARK_IMGTYPE_PNG;
    } else {
      return;
    }
    getInstance()->connect_cdn(os, type, v.screen != 0 ? QUELLARK_SCREEN_COL : QUELLARK_SCREEN_ROW,
                               v.ownKey.c_str(), v.country.c_str(), "", v.suppressFirst == 1);
  };
  receiver.installPackage = [](const std::string& package) { getInstance()->addInstalledPackage(package); };
  bg::promotion_inbox::setReceiver(std::move(receiver));
}
