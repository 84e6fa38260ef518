#include "online_host.h"

#include <algorithm>
#include <atomic>

#include "bridge/host_bridge.h"
#include "bridge/message_queue.h"
#include "bridge/online_protocol.h"
#include "host_methods.h"
#include "platform/host_call.h"
#include "platform/main_queue.h"
#include "settings/settings.h"

namespace online {
namespace {

using bg::HostArgs;

constexpr auto on = &host::onHostCall;

void dice(const HostArgs& a, int8_t out[4]) {
  for (int k = 0; k < 4; ++k) out[k] = static_cast<int8_t>(k < static_cast<int>(a.size()) ? a[k].i : 0);
}

}  // namespace

bool OnlineHost::start(const HostConfig& config, std::string& error) {
  config_ = config;
  SessionConfig sc;
  sc.name = config.name;
  sc.country = config.country;
  sc.credentials = config.credentials;
  if (config.servers.empty()) {
    const std::string url = "nats://127.0.0.1:" + std::to_string(config.localPort);
    sc.servers = {url};
    if (!brokerAnswers(url, 500)) {
      if (!broker_.start(config.localPort, config.dataDir, config.matchmakerPath, error)) return false;
      if (config.say) config.say("No server answered on " + url + ": started nats-server and the matchmaker there.");
    }
  } else {
    sc.servers = config.servers;
  }
  auto sought = std::make_shared<std::atomic<bool>>(false);
  auto restored = std::make_shared<std::atomic<bool>>(false);
  const bool seekAtOnce = config.seekAtOnce;
  session_ = std::make_unique<Session>(sc, [this, sought, restored, seekAtOnce](const Payload& m, std::optional<int> wins) {
    if (wins)
      setGooPlayOppScore(m.data(), kGooMsgSize, *wins, 0);
    else
      setGooPlayMessage(m.data(), kGooMsgSize);
    // Called under the session's lock: what follows waits for the main thread.
    if (m[0] == GOO_SIGNIN && m[1] == 1 && !restored->exchange(true)) bg::postToMain([this] { restoreStatistics(); });
    // Automation seeks as soon as it is signed in, and again when a wait timed out
    // (a fast virtual clock gives up long before a second game has started).
    const bool signedIn = m[0] == GOO_SIGNIN && m[1] == 1 && !sought->exchange(true);
    if (seekAtOnce && (signedIn || m[0] == GOO_CANCEL))
      bg::postToMain([this] {
        if (session_) session_->seek(ex_nPlayer1Win);
      });
  });
  registerCalls();
  last_ = Statistics{ex_nPlayer1Win, ex_nPlayer1Lose, {}};  // as restored from the cloud data
  if (!session_->signIn(error)) return false;
  // A first connect that found nobody goes on in the background: say so, or
  // the player waits for a sign-in that may never come.
  if (session_->state() == SessionState::Offline && config.say) {
    std::string urls;
    for (const auto& u : sc.servers) urls += (urls.empty() ? "" : ", ") + u;
    config.say("No online server answers at " + urls + ": still trying.");
  }
  return true;
}

namespace {
const char* const kCalls[][2] = {
    {"doGooPlayLogin", "()V"}, {"doGooPlayLogout", "()V"}, {"doConnectTimeOut", "()V"}, {"doFirstSelect", "(IIII)V"},
    {"doDice", "(IIII)V"},     {"doMove", "([BI)V"},       {"doPlayRetry", "()V"},      {"doMultiPlayStart", "()V"},
    {"doMultiPlayEnd", "()V"}};
}  // namespace

void OnlineHost::stop() {
  if (!session_) return;
  // No call may reach the session once it is gone.
  for (const auto& c : kCalls) bg::unregisterHostMethod({bg::kHostClass, c[0], c[1]});
  session_.reset();  // says goodbye to a peer first
  broker_.stop();
}

void OnlineHost::registerCalls() {
  Session* s = session_.get();
  on("doGooPlayLogin", "()V", [s](const HostArgs&) {
    std::string error;
    s->signIn(error);
  });
  on("doGooPlayLogout", "()V", [s](const HostArgs&) { s->signOut(); });
  on("doConnectTimeOut", "()V", [s](const HostArgs&) { s->cancelSeek(); });
  on("doFirstSelect", "(IIII)V", [s](const HostArgs& a) {
    int8_t d[4];
    dice(a, d);
    s->sendFirst(d);
  });
  on("doDice", "(IIII)V", [s](const HostArgs& a) {
    int8_t d[4];
    dice(a, d);
    s->sendDice(d);
  });
  on("doMove", "([BI)V", [s](const HostArgs& a) {
    if (a.size() < 2) return;
    const auto& rec = a[0].bytes;
    s->sendMove(rec.data(), std::min(static_cast<int>(rec.size()), a[1].i));
  });
  on("doPlayRetry", "()V", [s](const HostArgs&) { s->giveUp(); });
  on("doMultiPlayStart", "()V", [s](const HostArgs&) { s->askNewGame(); });
  on("doMultiPlayEnd", "()V", [s](const HostArgs&) { s->leave(); });
}

// On the main thread, once signed in: the service's copy wins when it has seen
// more games than this machine, as when the player comes from another one.
void OnlineHost::restoreStatistics() {
  if (!session_) return;
  auto s = session_->loadStatistics(1500);
  if (!s || s->wins + s->losses <= ex_nPlayer1Win + ex_nPlayer1Lose) return;
  setGooPlayCloudData(s->wins, s->losses, s->achievements.data(), 6);
  last_ = *s;
}

// On the main thread, from the game's doPlayResult.
void OnlineHost::statisticsChanged(const Statistics& s) {
  if (!session_) return;
  session_->saveStatistics(s);
  const std::string match = session_->matchId();
  if (match != lastMatch_) {
    lastMatch_ = match;
    game_ = 0;
  }
  const bool won = last_ && s.wins > last_->wins, lost = last_ && s.losses > last_->losses;
  last_ = s;
  // A departure or a give-up counts here too, but only a game both sides report is counted.
  if (!match.empty() && won != lost) session_->reportResult(++game_, won);
}

std::optional<std::vector<LeaderRow>> OnlineHost::topTen() {
  return session_ ? session_->topTen(1500) : std::nullopt;
}

}  // namespace online
