/*
 * Runs one load test: a cluster and two matchmakers are started, two players per match sign in,
 * seek at a set rate and answer each other's moves until time is up. The session callback notes
 * what arrived and queues the answer on a Scheduler, whose threads then call into the sessions.
 * Each player's counters are guarded by that player's own mutex, and the moves themselves carry
 * the time stamps from which delays are worked out. After play stops, the run waits for the moves
 * in flight to land before the players' counters are added up into the result.
 */
#include "load_run.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <queue>
#include <random>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "bridge/online_protocol.h"
#include "nats_cluster.h"
#include "online/session.h"

namespace load {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A timed queue worked off by a few threads: what each player does next.
class Scheduler {
 public:
  // The threads start in the constructor's body, when the mutex, condition and queue they use have
  // been constructed.
  explicit Scheduler(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
  }
  // A task that is already running is finished before join returns; tasks still in the queue are
  // dropped. Setting stop_ under the lock means a worker about to wait cannot miss the wake-up.
  ~Scheduler() {
    {
      std::lock_guard<std::mutex> lock(m_);
      stop_ = true;
    }
    cv_.notify_all();
    for (auto& t : threads_) t.join();
  }
  void at(Clock::time_point t, std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(m_);
    q_.push({t, n_++, std::move(fn)});
    cv_.notify_one();
  }

 private:
  struct Task {
    Clock::time_point t;
    uint64_t n;
    std::function<void()> fn;
    // With std::greater this puts the earliest task on top of the queue; tasks due at the same
    // time run in the order they were queued, by n.
    bool operator>(const Task& o) const { return t != o.t ? t > o.t : n > o.n; }
  };
  void work() {
    std::unique_lock<std::mutex> lock(m_);
    while (!stop_) {
      if (q_.empty()) {
        cv_.wait(lock);
        continue;
      }
      if (Clock::now() < q_.top().t) {
        // A wake-up before the time is up leads back to the top of the loop, so stop_ and the head
        // of the queue are looked at afresh.
        cv_.wait_until(lock, q_.top().t);
        continue;
      }
      auto fn = q_.top().fn;
      q_.pop();
      // The task runs without the lock, so other workers can go on and the task itself can call
      // at() without deadlock.
      lock.unlock();
      fn();
      lock.lock();
    }
  }
  std::mutex m_;
  std::condition_variable cv_;
  std::priority_queue<Task, std::vector<Task>, std::greater<Task>> q_;
  uint64_t n_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

// A move's eight bytes: its number (2), when its sender sent it (3), and the
// echo its receiver measures a round trip from (3); times in 0.1 ms, 0 = none.
struct Move {
  // Three bytes of 0.1 ms hold 16,777,215 units, so the stamps are good for about 1,677 s from the
  // start of the run.
  uint32_t k = 0, sent = 0, echo = 0;
};

// Low byte first, and bits above n bytes are dropped: move number 65,536 goes out as 0 in two
// bytes.
void put(int8_t* p, uint32_t v, int n) {
  for (int i = 0; i < n; ++i) p[i] = static_cast<int8_t>((v >> (8 * i)) & 0xff);
}
// Going through uint8_t keeps a negative byte from spreading its sign: -1 is read as 255.
uint32_t get(const int8_t* p, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(p[i])) << (8 * i);
  return v;
}

// The mutex guards the counters, which the session's thread, the scheduler's threads and the
// collecting thread share. A new match resets sent and received, but disorder, drops and round
// trips add up over the whole run. A pairingMs of -1 means no match so far.
struct SimPlayer {
  std::unique_ptr<online::Session> session;
  std::mutex m;
  Clock::time_point seekAt;
  bool matched = false;
  uint32_t nextSend = 0, nextExpected = 0;
  long sent = 0, received = 0, disorder = 0, dropped = 0, droppedPairing = 0;
  std::vector<double> roundTrips;
  double longestMs = 0;
  double pairingMs = -1;
};

ProcessUse processUse(pid_t pid) {
  ProcessUse u;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (std::getline(stat, line)) {
    // The command name in parentheses may itself hold spaces, so splitting starts after the last
    // ')'. f[0] is then the third field of the line, and f[11] and f[12] are the user and system
    // time in clock ticks.
    std::istringstream in(line.substr(line.rfind(')') + 2));
    std::vector<std::string> f;
    for (std::string x; in >> x;) f.push_back(x);
    if (f.size() > 12) u.cpuSeconds = (std::stod(f[11]) + std::stod(f[12])) / sysconf(_SC_CLK_TCK);
  }
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) u.peakRssKb = std::stol(line.substr(6));
  return u;
}

class Run {
 public:
  explicit Run(const RunConfig& c) : config_(c), start_(Clock::now()), cluster_(names(c.matches * 2)) {}
  ~Run() {
    // Each session waits a moment for its departure to be heard: many at once.
    std::atomic<size_t> next{0};
    std::vector<std::thread> t;
    for (int i = 0; i < 64; ++i)
      t.emplace_back([&] {
        // next++ is atomic, so each index goes to exactly one of the threads.
        for (size_t k; (k = next++) < players_.size();) players_[k]->session.reset();
      });
    for (auto& x : t) x.join();
  }

  RunResult go() {
    RunResult r;
    const auto began = Clock::now();
    if (!cluster_.start(r.error)) return r;
    for (int i = 0; i < 2; ++i) {
      pid_t pid = cluster_.startMatchmaker();
      if (pid <= 0) {
        r.error = "a matchmaker did not start";
        return r;
      }
      mmPids_.push_back(pid);
    }
    std::vector<ProcessUse> nodeUse(NatsCluster::kNodes);
    signInAll();
    seekAll();
    // The run goes on after 60 s even if some players are still unmatched; the result's matched
    // count shows how many were paired.
    waitUntil([&] { return matchedCount() == players_.size(); }, 60000);
    inPlay_ = true;
    const auto playEnd = Clock::now() + std::chrono::seconds(config_.seconds);
    if (config_.killNode) {
      std::this_thread::sleep_until(Clock::now() + std::chrono::seconds(config_.seconds) / 2);
      // The figures have to be read before the kill, as they go with the process. The later loop
      // skips nodes that are not running, so these stay in place.
      nodeUse[1] = processUse(cluster_.node(1).pid());
      cluster_.node(1).kill();
    }
    std::this_thread::sleep_until(playEnd);
    // This stops new answers, but moves already queued are still sent, up to thinkMaxMs from now;
    // the sleep below covers them.
    playing_ = false;
    // The last moves land, resent if need be.
    std::this_thread::sleep_for(milliseconds(config_.thinkMaxMs + 500));
    waitUntil([&] {
      RunResult probe;
      collect(probe);
      return probe.lost() == 0;
    }, 15000);
    for (int i = 0; i < NatsCluster::kNodes; ++i)
      if (cluster_.node(i).running()) nodeUse[i] = processUse(cluster_.node(i).pid());
    r.nodes = nodeUse;
    r.wallSeconds = std::chrono::duration<double>(Clock::now() - began).count();
    for (pid_t pid : mmPids_) r.matchmakers.push_back(processUse(pid));
    collect(r);
    return r;
  }

 private:
  using NatsCluster = testing_online::NatsCluster;

  static std::vector<std::string> names(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("p" + std::to_string(i));
    return out;
  }

  // Adding 1 keeps a real stamp from being 0, which stands for none: 1.25 ms after the start gives
  // 12 + 1 = 13.
  uint32_t stamp() const {
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_).count() / 100) + 1;
  }
  static double msBetween(uint32_t from, uint32_t to) { return (static_cast<double>(to) - from) / 10.0; }

  size_t matchedCount() {
    size_t n = 0;
    for (auto& p : players_) {
      std::lock_guard<std::mutex> lock(p->m);
      n += p->matched;
    }
    return n;
  }

  static void waitUntil(const std::function<bool()>& done, int ms) {
    const auto end = Clock::now() + milliseconds(ms);
    while (!done() && Clock::now() < end) std::this_thread::sleep_for(milliseconds(50));
  }

  void signInAll() {
    for (int i = 0; i < config_.matches * 2; ++i) {
      auto p = std::make_unique<SimPlayer>();
      online::SessionConfig c;
      c.servers = cluster_.urls();
      c.name = "p" + std::to_string(i);
      c.credentials = cluster_.credentials(c.name);
      // The callback keeps this plain pointer. It stays good when players_ grows, because only the
      // unique_ptr moves, not the player.
      SimPlayer* self = p.get();
      p->session = std::make_unique<online::Session>(
          c, [this, self](const online::Payload& m, std::optional<int>) { onMessage(*self, m); });
      std::string error;
      p->session->signIn(error);
      players_.push_back(std::move(p));
    }
    waitUntil([&] { return signedIn_ == static_cast<int>(players_.size()); }, 60000);
  }

  void seekAll() {
    const auto t0 = Clock::now();
    for (size_t i = 0; i < players_.size(); ++i) {
      SimPlayer* p = players_[i].get();
      // Spreads the arrivals evenly: at 50 seeks a second, player 100 starts 2 s after t0.
      const auto t = t0 + std::chrono::microseconds(static_cast<int64_t>(i * 1e6 / config_.seeksPerSecond));
      seekAt(*p, t);
    }
  }

  // matched is cleared before seeking, so that a quick match is not overwritten. The lock is
  // released first because onMessage takes it while the session's own lock is held; taking the two
  // in the opposite order here could deadlock.
  void seekAt(SimPlayer& p, Clock::time_point t) {
    sched_.at(t, [&p] {
      {
        std::lock_guard<std::mutex> lock(p.m);
        p.seekAt = Clock::now();
        p.matched = false;
      }
      p.session->seek(0);
    });
  }

  // On the session's thread, under its lock: note, and leave the answer to the scheduler.
  void onMessage(SimPlayer& p, const online::Payload& m) {
    const uint32_t now = stamp();
    std::lock_guard<std::mutex> lock(p.m);
    switch (m[0]) {
      case GOO_SIGNIN:
        if (m[1] == 1) ++signedIn_;
        return;
      case GOO_MATCH:
        // Counts are per match: one that ended early gives way to the next.
        p.matched = true;
        p.nextSend = p.nextExpected = 0;
        p.sent = p.received = 0;
        p.pairingMs = std::chrono::duration<double, std::milli>(Clock::now() - p.seekAt).count();
        // Only the side given 0x40 opens. Its zero stamps mean the first move carries no echo, so
        // no round trip is counted for it.
        if (m[1] == 0x40) sched_.at(Clock::now(), [this, &p] { sendMove(p, 0, 0); });
        return;
      case GOO_MOVE: {
        Move mv{get(&m[1], 2), get(&m[3], 3), get(&m[6], 3)};
        // Only 16 bits of the number travel. After move 65,535 nextExpected is 65,536, which masks
        // to 0 and so matches the wrapped number. After a mismatch, counting resumes from the
        // number that came, so one gap counts once.
        if (mv.k != (p.nextExpected & 0xffff)) ++p.disorder;
        p.nextExpected = mv.k + 1;
        ++p.received;
        p.longestMs = std::max(p.longestMs, msBetween(mv.sent, now));
        if (mv.echo) p.roundTrips.push_back(msBetween(mv.echo, now));
        if (!playing_) return;
        sched_.at(Clock::now() + milliseconds(think()), [this, &p, sent = mv.sent, now] { sendMove(p, sent, now); });
        return;
      }
      case GOO_LEFT:
      case GOO_NETFAIL:
      case GOO_ERROR:
        if (playing_) {
          ++(inPlay_ ? p.dropped : p.droppedPairing);
          // A real player would ask for another game.
          seekAt(p, Clock::now() + milliseconds(500));
          std::fprintf(stderr, "%s: match ended by %c at %.1f s\n", p.session->address().str().c_str(), m[0],
                       now / 10000.0);
        }
        return;
      default:
        return;
    }
  }

  int think() {
    if (config_.thinkMaxMs <= 0) return 0;
    // One generator per thread, so drawing a delay needs no lock.
    static thread_local std::mt19937 rng{std::random_device{}()};
    return std::uniform_int_distribution<int>(config_.thinkMinMs, config_.thinkMaxMs)(rng);
  }

  // The answer to a move sent at `peerSent` and received at `receivedAt`.
  void sendMove(SimPlayer& p, uint32_t peerSent, uint32_t receivedAt) {
    int8_t rec[8];
    {
      std::lock_guard<std::mutex> lock(p.m);
      const uint32_t now = stamp();
      // The peer's round trip leaves out the time this side spent thinking.
      const uint32_t echo = peerSent ? peerSent + (now - receivedAt) : 0;
      put(rec, p.nextSend++, 2);
      put(rec + 2, now, 3);
      put(rec + 5, echo, 3);
      ++p.sent;
    }
    p.session->sendMove(rec, 8);
  }

  void collect(RunResult& r) {
    std::map<std::string, SimPlayer*> byAddress;
    for (auto& p : players_) byAddress[p->session->address().str()] = p.get();
    for (auto& p : players_) {
      // What reached this side of a match still in play, against what its peer sent.
      auto peer = byAddress.find(p->session->peer().str());
      // Both sides must name each other as peer; otherwise their counters may belong to different
      // matches and the difference would look like lost moves.
      const bool inPlay = p->session->state() == online::SessionState::Matched && peer != byAddress.end() &&
                          peer->second->session->peer() == p->session->address();
      std::scoped_lock lock(p->m);
      r.matched += p->matched;
      if (p->pairingMs >= 0) r.pairingMs.push_back(p->pairingMs);
      r.roundTripMs.insert(r.roundTripMs.end(), p->roundTrips.begin(), p->roundTrips.end());
      r.droppedMatches += p->dropped;
      r.droppedWhilePairing += p->droppedPairing;
      if (!inPlay) continue;
      // Two players' locks are held together only here, and one thread does the collecting; the
      // other code takes one at a time, so the pair cannot deadlock.
      std::lock_guard<std::mutex> peerLock(peer->second->m);
      r.movesSent += peer->second->sent;
      r.movesReceived += p->received;
      r.outOfOrder += p->disorder;
      r.longestWaitMs = std::max(r.longestWaitMs, p->longestMs);
    }
  }

  RunConfig config_;
  Clock::time_point start_;
  NatsCluster cluster_;
  std::vector<pid_t> mmPids_;
  std::vector<std::unique_ptr<SimPlayer>> players_;
  std::atomic<int> signedIn_{0};
  std::atomic<bool> playing_{true};
  std::atomic<bool> inPlay_{false};  // every player has been matched once
  Scheduler sched_{8};  // last: its threads stop before the players go
};

}  // namespace

RunResult run(const RunConfig& config) {
  Run r(config);
  return r.go();
}

}  // namespace load
