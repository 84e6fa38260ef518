// The desktop's answers to the title scene's store screens: the host's own
// panels for achievements and the leaderboard, and an end to a wait for an
// opponent that nobody will answer.
#include <string>

#include "bridge/host_bridge.h"
#include "bridge/message_queue.h"
#include "bridge/online_protocol.h"
#include "cloud_data.h"
#include "desktop_handlers.h"
#include "overlay.h"
#include "platform/host_call.h"
#include "store_panels.h"

namespace host {
namespace {

void onVoid(const char* name, std::function<void()> fn) {
  bg::registerHostMethod({bg::kHostClass, name, "()V"}, [fn = std::move(fn)](const bg::HostArgs&) {
    fn();
    return bg::HostResult{};
  });
}

CloudData storedStatistics(const std::string& file) {
  CloudData d;
  loadCloudData(file, d);  // none yet: all zero
  return d;
}

}  // namespace

void registerTitleServices(const DesktopHost& host) {
  Overlay* overlay = host.overlay;
  const std::string file = host.cloudDataFile;
  auto show = [overlay](const PanelContent& content) {
    if (overlay) overlay->setPanel(storePanelNode(content, [overlay] { overlay->setPanel(nullptr); }), true);
  };
  onVoid("doAchievement", [show, file] { show(achievementsPanel(storedStatistics(file))); });
  onVoid("doLeaderboards", [show, file, top = host.sharedTopTen, me = host.playerName] {
    if (top)
      if (auto rows = top()) return show(topTenPanel(*rows, me));
    show(leaderboardPanel(storedStatistics(file)));
  });

  // No matchmaking here: a wait that reached its time-out is called off.
  onVoid("doConnectTimeOut", [] {
    const int8_t cancel[1] = {GOO_CANCEL};
    setGooPlayMessage(cancel, 1);
  });
}

}  // namespace host
