// The promotion helper's two entries from the host. They arrive on host
// threads; the values are copied here and handed to the main thread, where the
// receiver the promotion catalogue registered at start-up takes them.
#pragma once
#include <functional>
#include <string>

namespace bg::promotion_inbox {

struct MoreSet {
  std::string platformKey;  // "AOS_PACKAGE" or "iOS_APPID"
  std::string imageType;    // "webp" or "png"
  std::string country;      // "" when the host passed none
  std::string ownKey;
  int screen = 0;
  int suppressFirst = 0;
};

struct Receiver {
  std::function<void(const MoreSet&)> moreSet;
  std::function<void(const std::string& package)> installPackage;
};

// Main thread. What arrived before a receiver was set is handed to it now, in
// arrival order; an empty receiver keeps later arrivals waiting again.
void setReceiver(Receiver receiver);

}  // namespace bg::promotion_inbox

// The native halves of the two entries; any thread. Null own key or fifth
// string: nothing happens (the fifth is not used otherwise); null country = "".
void MoreManager_NativeMoreSet(const char* platformKey, const char* imageType, const char* country,
                               const char* ownKey, const char* fifth, int screen, int suppressFirst);
// Null does nothing.
void MoreManager_NativeInstallPackage(const char* package);
