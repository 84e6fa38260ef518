// The promotion catalogue: the maker's other games, fetched from the CDN,
// filtered for this app, platform and country, their images cached in a
// folder of their own, and the decision whether the promotion scene shows.
// Everything here runs on the main thread; the host's entries reach it through
// the bridge's promotion inbox.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Json {
class Value;
}

enum QUELLARK_OS { QUELLARK_OS_AOS = 0, QUELLARK_OS_IOS = 1 };
enum QUELLARK_IMGTYPE { QUELLARK_IMGTYPE_WEBP = 0, QUELLARK_IMGTYPE_PNG = 1 };
enum QUELLARK_SCREEN { QUELLARK_SCREEN_ROW = 0, QUELLARK_SCREEN_COL = 1 };

inline constexpr int kMoreIconCount = 12;
inline constexpr int kMoreEtcCount = 6;

// One entry handed to the scene; state 1 = the app is installed on this device.
struct _IconInfo {
  int32_t state = 0;
  std::string image;  // local path
  std::string package;
};

// Local paths of the extra images: background, got-it badge, icon frame,
// more-games, start and close buttons.
struct _MoreEtcImgInfo {
  std::string path[kMoreEtcCount];
};

class MoreManager {
 public:
  static constexpr size_t kMaxImageBytes = 4u * 1024u * 1024u;
  static constexpr size_t kMaxDocumentBytes = 1024u * 1024u;
  static constexpr size_t kMaxEntries = 100;
  static constexpr const char* kCacheFolder = "moregame/";

  static MoreManager* getInstance();
  // The singleton if it exists and is still on load `load`, else null: every
  // HTTP answer looks it up so, never holding a pointer of its own.
  static MoreManager* instanceOfLoad(unsigned load);
  // Releases the catalogue; answers still in flight find no catalogue and are dropped.
  static void closeInstance();
  // Takes the host's entries from the bridge (start-up).
  static void listenToHost();

  void connect_cdn(QUELLARK_OS os, QUELLARK_IMGTYPE type, QUELLARK_SCREEN screen, const char* ownKey,
                   const char* country, const char* unused, bool suppressFirst);
  void connect_cdn_new(const char* url);
  void setMoreJson_main(const std::string& body);
  void setMoreJson(const std::string& body);
  void setEtcProc(char slot);
  void package_install_check();
  static void parse(std::vector<std::string>& out, const std::string& text, char delimiter);

  void addInstalledPackage(const std::string& package);
  bool isMoreViewOk();
  void getIconlist(_IconInfo icons[kMoreIconCount], _MoreEtcImgInfo& etc);
  // An image went missing after the check: the scene cannot be built, so the
  // catalogue stops answering ready until the next load.
  void imagesLost() { m_bReady = false; }

  QUELLARK_SCREEN screen() const { return m_eScreen; }
  bool isReady() const { return m_bReady; }
  int displayRate() const { return m_nRate; }
  int entryCount() const { return static_cast<int>(m_entries.size()); }
  int iconsReady() const { return m_nIconsReady; }
  int extrasReady() const { return m_nExtrasReady; }
  // writable directory + kCacheFolder.
  static std::string cacheDir();

 private:
  struct CachedImage {
    std::string url;  // as fetched
    std::string path;
    bool onDisk = false;
    bool fromCache = false;  // found on disk at this load, not downloaded
    bool requested = false;
  };
  struct Entry {
    std::string package;
    int image = -1;
    int32_t installed = 0;
  };

  static MoreManager* m_Instance;
  MoreManager() = default;

  void reset();
  std::string resolve(const std::string& url) const;
  // Index of the image record for a URL as the catalogue writes it (a path on
  // the CDN stays the same file whatever the CDN's host); -1 for a name we do not write.
  int imageFor(const std::string& catalogueUrl);
  // Deletes cached files this catalogue no longer names.
  void pruneCache();
  void requestImage(int index);
  void onImage(int index, bool ok, const std::vector<char>& body);
  void recount();
  bool imagesCheckOut();
  void takeEntries(const Json::Value& packages);

  QUELLARK_OS m_eOs = QUELLARK_OS_AOS;
  QUELLARK_SCREEN m_eScreen = QUELLARK_SCREEN_COL;
  int16_t m_nRate = 10;
  bool m_bReady = false;
  bool m_bFirstQuery = true;
  bool m_bSuppressFirst = false;
  int16_t m_nIconsReady = 0;
  int16_t m_nExtrasReady = 0;
  std::string m_strExt;
  std::string m_strOwnKey;
  std::string m_strCountry;
  std::vector<Entry> m_entries;
  std::vector<std::string> m_installed;
  int m_etcImage[kMoreEtcCount] = {-1, -1, -1, -1, -1, -1};
  std::vector<CachedImage> m_images;
  std::map<std::string, int> m_imageByUrl;
  // Answers carry the load they belong to; those of an older load are dropped.
  unsigned m_nLoad = 0;
};
