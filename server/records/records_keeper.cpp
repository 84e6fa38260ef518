/*
 * Answers requests for statistics and the top table, and turns pairs of match reports into win and
 * loss counts. A report is checked against the pairing that noteMatch stored, then waits under its
 * game's key for the opponent's report. If the two agree, both tallies change and the winner's row
 * goes into the table. All of this state lives in the bucket, so the two reports may reach
 * different instances.
 */
#include "records_keeper.h"

#include <nats/nats.h>

#include <sstream>

#include "bucket.h"

namespace records {
namespace {

constexpr int kCasAttempts = 16;

// Overwrites without a revision check, so the last writer wins. Values derived from the old one go
// through change instead.
bool put(kvStore* kv, const std::string& key, const std::string& v) {
  uint64_t rev = 0;
  return kvStore_Put(&rev, kv, key.c_str(), v.data(), static_cast<int>(v.size())) == NATS_OK;
}

// Sets key to change(old value), "" when absent, by compare-and-set.
template <typename Change>
bool change(jsCtx* js, kvStore* kv, const std::string& key, Change fn) {
  for (int k = 0; k < kCasAttempts; ++k) {
    std::string v;
    unsigned long long rev = 0;
    const bool exists = readKey(js, kv, key, v, &rev);
    // A failed read looks like an absent key here, but the write then expects revision 0 and is
    // refused if the key holds a value. fn runs again on every attempt, so it must work from its
    // argument alone.
    const std::string next = fn(exists ? v : "");
    if (writeIf(js, kv, key, next, exists ? rev : 0)) return true;
  }
  return false;
}

std::pair<int, int> winsLosses(const std::string& v) {
  std::istringstream in(v);
  int w = 0, l = 0;
  // An empty or malformed tally counts as 0 wins and 0 losses.
  if (!(in >> w >> l) || w < 0 || l < 0) return {0, 0};
  return {w, l};
}

}  // namespace

bool noteMatch(kvStore* kv, const std::string& matchId, const std::string& a, const std::string& b) {
  return kv && put(kv, "m." + matchId, a + " " + b);
}

RecordsKeeper::~RecordsKeeper() { stop(); }

bool RecordsKeeper::start(const Config& config, std::string& error) {
  online::ClientConfig cc;
  cc.servers = config.servers;
  cc.name = "bg records";
  cc.credentials = config.credentials;
  cc.retryFirstConnect = false;
  if (!client_.connect(cc, {}, error)) return false;
  if (natsConnection_JetStream(&js_, client_.raw(), nullptr) != NATS_OK ||
      !openBucket(js_, kBucket, config.replicas, &kv_, error)) {
    if (error.empty()) error = "no JetStream";
    stop();
    return false;
  }
  // Subscribing comes last because onMessage uses js_ and kv_ as soon as a message arrives.
  if (!client_.subscribe(online::recordsFilter(), [this](const online::Message& m) { onMessage(m); }, "rec")) {
    error = "cannot subscribe to " + online::recordsFilter();
    stop();
    return false;
  }
  return true;
}

void RecordsKeeper::stop() {
  client_.close();
  if (kv_) kvStore_Destroy(kv_);
  // Cleared so that a later stop, such as the destructor's, does not destroy the handle twice.
  kv_ = nullptr;
  if (js_) jsCtx_Destroy(js_);
  js_ = nullptr;
}

void RecordsKeeper::onMessage(const online::Message& m) {
  auto s = online::parseInbox(m.subject, online::kRecordsAddress);
  if (!s || online::isReservedName(s->from.name)) return;
  const std::string& name = s->from.name;
  if (s->tail == "stats") {
    // Decoding and encoding again keeps text that does not parse out of the bucket.
    if (auto st = online::decodeStatistics(m.data)) put(kv_, "s." + name, online::encodeStatistics(*st));
  } else if (s->tail == "result") {
    if (auto r = online::decodeResult(m.data)) onResult(name, *r);
  } else if (s->tail == "load" && !m.reply.empty()) {
    // No answer while the store cannot say: empty statistics would pass for the player's own.
    std::string v;
    const Lookup got = lookUp(js_, kv_, "s." + name, v);
    if (got != Lookup::Failed) client_.publish(m.reply, got == Lookup::Found ? v : online::encodeStatistics({}));
  } else if (s->tail == "top" && !m.reply.empty()) {
    client_.publish(m.reply, topText());
  }
}

std::string RecordsKeeper::topText() {
  std::string v;
  return readKey(js_, kv_, "top", v) && online::decodeTop(v) ? v : online::encodeTop({});
}

void RecordsKeeper::onResult(const std::string& name, const online::Result& r) {
  std::string players;
  if (!readKey(js_, kv_, "m." + r.matchId, players)) return;  // not a match we made
  std::istringstream in(players);
  std::string a, b;
  in >> a >> b;
  if (name != a && name != b) return;
  const std::string other = name == a ? b : a;
  const std::string key = "r." + r.matchId + "." + std::to_string(r.game);
  const std::string mine = name + " " + (r.won ? "win" : "loss");
  for (int k = 0; k < kCasAttempts; ++k) {
    if (writeIf(js_, kv_, key, mine, 0)) return;  // the first report waits for the other
    std::string first;
    unsigned long long rev = 0;
    if (!readKey(js_, kv_, key, first, &rev)) continue;
    std::istringstream f(first);
    std::string who, outcome;
    f >> who >> outcome;
    if (who != other) return;  // a repeat, or already settled
    // Exactly one side may have won. If the stored report is "ann win" and bob reports a loss,
    // this is true and ann's win is counted; if bob reports a win too, the game is marked
    // disputed.
    const bool agree = (outcome == "win") != r.won;
    // Only the instance whose mark lands counts it.
    if (!writeIf(js_, kv_, key, agree ? "counted" : "disputed", rev)) continue;
    if (agree) count(r.won ? name : other, r.won ? other : name);
    return;
  }
}

void RecordsKeeper::count(const std::string& winner, const std::string& loser) {
  addTo(loser, false);
  const int wins = addTo(winner, true);
  // Without a stored tally there is no win count to show, so the table stays as it is.
  if (wins < 0) return;
  change(js_, kv_, "top", [&](const std::string& old) {
    auto top = online::decodeTop(old);
    return online::encodeTop(online::withRow(top ? *top : std::vector<online::LeaderRow>{}, {winner, wins}));
  });
}

int RecordsKeeper::addTo(const std::string& name, bool won) {
  int wins = -1;
  const bool ok = change(js_, kv_, "w." + name, [&](const std::string& old) {
    auto [w, l] = winsLosses(old);
    // Set again on each attempt, so after success it matches the tally that was stored: a win on
    // "3 2" writes "4 2" and returns 4.
    wins = w + (won ? 1 : 0);
    return std::to_string(wins) + " " + std::to_string(l + (won ? 0 : 1));
  });
  return ok ? wins : -1;
}

}  // namespace records
