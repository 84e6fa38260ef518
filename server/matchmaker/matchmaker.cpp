#include "matchmaker.h"

#include <nats/nats.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "bucket.h"
#include "records_keeper.h"

namespace matchmaker {
namespace {

using online::Address;
using online::Proposal;
using online::SeekerInfo;

constexpr int kCasAttempts = 8;
const std::string kKey = "v" + std::to_string(online::kProtocolVersion);

int64_t wallMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string encodeWaiting(const Waiting& w) {
  return w.who.str() + " " + online::encodeSeek(w.info) + " " + std::to_string(w.seenMs);
}

std::optional<Waiting> decodeWaiting(const std::string& text) {
  // "<address> seek <country> <wins> <ms>"
  size_t a = text.find(' ');
  size_t z = text.rfind(' ');
  if (a == std::string::npos || z == a) return std::nullopt;
  auto who = online::parseAddress(text.substr(0, a));
  auto info = online::decodeSeek(text.substr(a + 1, z - a - 1));
  const std::string ms = text.substr(z + 1);
  if (!who || !info || ms.empty() || ms.size() > 18 || ms.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return Waiting{*who, *info, std::stoll(ms)};
}

Matchmaker::~Matchmaker() { stop(); }

bool Matchmaker::start(const Config& config, std::string& error) {
  config_ = config;
  online::ClientConfig cc;
  cc.servers = config.servers;
  cc.name = "bg matchmaker";
  cc.credentials = config.credentials;
  cc.retryFirstConnect = false;
  if (!client_.connect(cc, {}, error)) return false;
  if (natsConnection_JetStream(&js_, client_.raw(), nullptr) != NATS_OK ||
      !records::openBucket(js_, config.bucket, config.replicas, &kv_, error) ||
      !records::openBucket(js_, records::kBucket, config.replicas, &records_, error)) {
    if (error.empty()) error = "no JetStream";
    stop();
    return false;
  }
  // Each subscription has its own delivery thread, so a proposal waiting for its
  // answer holds up only the seeks queued behind it on that one.
  for (int k = 0; k < std::max(1, config.workers); ++k) {
    if (!client_.subscribe(online::seekFilter(), [this](const online::Message& m) { onSeek(m); }, "mm")) {
      error = "cannot subscribe to " + online::seekFilter();
      stop();
      return false;
    }
  }
  return true;
}

void Matchmaker::stop() {
  client_.close();
  if (kv_) kvStore_Destroy(kv_);
  kv_ = nullptr;
  if (records_) kvStore_Destroy(records_);
  records_ = nullptr;
  if (js_) jsCtx_Destroy(js_);
  js_ = nullptr;
}

void Matchmaker::onSeek(const online::Message& m) {
  auto seeker = online::seekerOf(m.subject);
  auto info = online::decodeSeek(m.data);
  if (!seeker || !info || m.reply.empty()) return;
  client_.publish(m.reply, pair(*seeker, *info));
}

std::string Matchmaker::pair(const Address& seeker, const SeekerInfo& info) {
  for (int attempt = 0; attempt < kCasAttempts; ++attempt) {
    std::string slot;
    unsigned long long rev = 0;
    const records::Lookup got = records::lookUp(js_, kv_, kKey, slot, &rev);
    if (got == records::Lookup::Failed) return online::kWait;
    const bool exists = got == records::Lookup::Found;
    std::optional<Waiting> w;
    if (exists && !slot.empty()) w = decodeWaiting(slot);
    const int64_t t = wallMs();
    if (!w || w->who == seeker || t - w->seenMs > config_.staleMs) {
      // Nobody to pair with: the seeker becomes the one who waits.
      if (records::writeIf(js_, kv_, kKey, encodeWaiting({seeker, info, t}), exists ? rev : 0)) return online::kWait;
      continue;  // someone else changed the slot first
    }
    // Take the waiting player out of the slot; only one instance can.
    if (!records::writeIf(js_, kv_, kKey, "", rev)) continue;
    Proposal forSeeker;
    if (propose(*w, seeker, info, forSeeker)) {
      ++pairs_;
      return online::encodeProposal(forSeeker);
    }
    // It did not accept (gone, or matched elsewhere): try again with the slot empty.
  }
  return online::kWait;
}

bool Matchmaker::propose(const Waiting& w, const Address& seeker, const SeekerInfo& info, Proposal& forSeeker) {
  static thread_local std::mt19937 rng{std::random_device{}()};
  const int waiterColour = (rng() & 1) ? 0x20 : 0x40;
  const std::string matchId = online::randomHex(16);
  Proposal forWaiter{matchId, seeker, waiterColour, info};
  std::string answer;
  if (!client_.request(online::ctlSubject(w.who, seeker), online::encodeProposal(forWaiter),
                       config_.proposalTimeoutMs, answer) ||
      answer != online::kAccept)
    return false;
  forSeeker = Proposal{matchId, w.who, waiterColour == 0x20 ? 0x40 : 0x20, w.info};
  // The records count a result only for the two players paired here.
  records::noteMatch(records_, matchId, w.who.name, seeker.name);
  return true;
}

}  // namespace matchmaker
