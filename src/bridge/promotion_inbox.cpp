/*
 * Copies promotion values into tasks and posts those to the main thread, so the host's strings
 * need to stay valid only during the entry call. There a task runs at once if a receiver with both
 * callbacks is set. Otherwise it waits until setReceiver supplies one.
 */
#include "bridge/promotion_inbox.h"

#include <utility>
#include <vector>

#include "platform/main_queue.h"

namespace bg::promotion_inbox {
namespace {

// Main thread only: every task below runs there.
Receiver g_receiver;
std::vector<std::function<void()>> g_waiting;

void deliver(std::function<void()> task) {
  postToMain([task = std::move(task)] {
    if (g_receiver.moreSet && g_receiver.installPackage) {
      task();
    } else {
      g_waiting.push_back(task);
    }
  });
}

void deliverMoreSet(MoreSet values) {
  deliver([values = std::move(values)] { g_receiver.moreSet(values); });
}

void deliverPackage(std::string package) {
  deliver([package = std::move(package)] { g_receiver.installPackage(package); });
}

}  // namespace

void setReceiver(Receiver receiver) {
  g_receiver = std::move(receiver);
  // A receiver with one callback missing is stored but counts as empty, so both kinds of arrival
  // keep waiting.
  if (!g_receiver.moreSet || !g_receiver.installPackage) return;
  std::vector<std::function<void()>> waiting;
  // Swapped out first, so a task that sets a receiver again finds nothing to replay.
  waiting.swap(g_waiting);
  for (auto& task : waiting) task();
}

}  // namespace bg::promotion_inbox

void MoreManager_NativeMoreSet(const char* platformKey, const char* imageType, const char* country,
                               const char* ownKey, const char* fifth, int screen, int suppressFirst) {
  if (!platformKey || !imageType || !ownKey || !fifth) return;
  bg::promotion_inbox::MoreSet values;
  values.platformKey = platformKey;
  values.imageType = imageType;
  values.country = country ? country : "";
  values.ownKey = ownKey;
  values.screen = screen;
  values.suppressFirst = suppressFirst;
  bg::promotion_inbox::deliverMoreSet(std::move(values));
}

void MoreManager_NativeInstallPackage(const char* package) {
  if (package) bg::promotion_inbox::deliverPackage(package);
}
