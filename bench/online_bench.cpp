// Online play through a real nats-server on loopback: a move's round trip
// between two signed-in players (median and 99th percentile over the run), and
// the time from two seeks to both players holding the match.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "bridge/online_protocol.h"
#include "matchmaker.h"
#include "nats_server.h"
#include "online/session.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counts the messages of one kind that reached a player's game.
class Arrivals {
 public:
  // Kinds are signed bytes, so the cast keeps a negative one inside the table, at 128 to 255.
  void push(const online::Payload& p) {
    std::lock_guard<std::mutex> lock(m_);
    ++count_[static_cast<uint8_t>(p[0])];
    cv_.notify_all();
  }
  // n is a total since the player was created, not a number of new messages, so a message that
  // came before the call still counts. Gives up with false after 5 s.
  bool waitFor(int8_t kind, long n) {
    std::unique_lock<std::mutex> lock(m_);
    return cv_.wait_for(lock, std::chrono::seconds(5), [&] { return count_[static_cast<uint8_t>(kind)] >= n; });
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  long count_[256] = {};
};

struct Broker {
  testing_online::NatsServer server;
  matchmaker::Matchmaker mm;
  bool ok = false;
  Broker() {
    std::string error;
    matchmaker::Config c;
    c.servers = {server.url()};
    // The matchmaker is started only once the server is up; ok is true only when both are.
    ok = server.start() && mm.start(c, error);
  }
};

struct Player {
  // Declared before the session so that it is destroyed after it: the session's callback writes
  // here.
  Arrivals in;
  std::unique_ptr<online::Session> session;
  Player(const std::string& url, const std::string& name) {
    online::SessionConfig c;
    c.servers = {url};
    c.name = name;
    c.reseekMs = 200;
    c.leaveFlushMs = 0;
    session = std::make_unique<online::Session>(c, [this](const online::Payload& p, std::optional<int>) { in.push(p); });
    std::string error;
    session->signIn(error);
  }
};

// Both sign-ins are awaited before either side seeks. False means one of the four waits ran out.
bool pairUp(Player& a, Player& b) {
  if (!a.in.waitFor(GOO_SIGNIN, 1) || !b.in.waitFor(GOO_SIGNIN, 1)) return false;
  a.session->seek(0);
  b.session->seek(0);
  return a.in.waitFor(GOO_MATCH, 1) && b.in.waitFor(GOO_MATCH, 1);
}

void BM_MoveRoundTrip(benchmark::State& state) {
  Broker broker;
  Player ann(broker.server.url(), "ann"), bob(broker.server.url(), "bob");
  if (!broker.ok || !pairUp(ann, bob)) {
    state.SkipWithError("no broker or no match");
    return;
  }
  const int8_t rec[8] = {1, 3, 12, 5, 0, 0, 0, 0};
  std::vector<double> us;
  long n = 0;
  for (auto _ : state) {
    // Each player receives one move per pass, so after n passes the totals are n, and waiting for
    // n waits for this pass's move.
    ++n;
    const auto t0 = Clock::now();
    ann.session->sendMove(rec, 8);
    bob.in.waitFor(GOO_MOVE, n);
    bob.session->sendMove(rec, 8);
    ann.in.waitFor(GOO_MOVE, n);
    us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  std::sort(us.begin(), us.end());
  // With 2,000 samples the median is element 1,000 and the 99th percentile element 1,980 of the
  // sorted times.
  state.counters["median_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
}
BENCHMARK(BM_MoveRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_Pairing(benchmark::State& state) {
  Broker broker;
  if (!broker.ok) {
    state.SkipWithError("no broker");
    return;
  }
  std::vector<double> ms;
  for (auto _ : state) {
    // Fresh players are made for each pass, off the clock, so their counts start at 0 and waiting
    // for one GOO_MATCH means the match of this pass.
    state.PauseTiming();
    auto ann = std::make_unique<Player>(broker.server.url(), "ann");
    auto bob = std::make_unique<Player>(broker.server.url(), "bob");
    ann->in.waitFor(GOO_SIGNIN, 1);
    bob->in.waitFor(GOO_SIGNIN, 1);
    state.ResumeTiming();
    const auto t0 = Clock::now();
    ann->session->seek(0);
    bob->session->seek(0);
    ann->in.waitFor(GOO_MATCH, 1);
    bob->in.waitFor(GOO_MATCH, 1);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    state.PauseTiming();
    // Both players go before the next pass signs in under the same names; this too is kept out of
    // the timing.
    ann.reset();
    bob.reset();
    state.ResumeTiming();
  }
  std::sort(ms.begin(), ms.end());
  // For 20 samples this is element 10, the upper of the two middle ones.
  state.counters["median_ms"] = ms[ms.size() / 2];
}
BENCHMARK(BM_Pairing)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
