// The promotion catalogue. Fetching it from the CDN is not built yet: the
// catalogue is never ready, so the promotion scene is never shown.
#pragma once

class MoreManager {
 public:
  static MoreManager* getInstance();
  // Releases the catalogue (the application object's end).
  static void closeInstance();
  bool isMoreViewOk();

 private:
  static MoreManager* m_Instance;
};
