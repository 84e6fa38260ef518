// A broker, a matchmaker and players whose messages to the game are recorded.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "matchmaker.h"
#include "nats_server.h"
#include "online/session.h"

namespace testing_online {

// What one player's game would have found in its queue.
class Inbox {
 public:
  void push(const online::Payload& p, std::optional<int> wins) {
    std::lock_guard<std::mutex> lock(m_);
    got_.push_back({p, wins});
    cv_.notify_all();
  }
  // Waits for the next message (nullopt after the limit).
  std::optional<std::pair<online::Payload, std::optional<int>>> next(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_);
    if (!cv_.wait_for(lock, limit, [&] { return read_ < got_.size(); })) return std::nullopt;
    return got_[read_++];
  }
  // Waits for a message of this kind, skipping others; its bytes, or nullopt.
  std::optional<online::Payload> waitFor(int8_t kind, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      auto m = next(left);
      if (!m) return std::nullopt;
      if (m->first[0] == kind) return m->first;
    }
  }
  std::vector<online::Payload> unread() {
    std::lock_guard<std::mutex> lock(m_);
    std::vector<online::Payload> out;
    for (; read_ < got_.size(); ++read_) out.push_back(got_[read_].first);
    return out;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::vector<std::pair<online::Payload, std::optional<int>>> got_;
  size_t read_ = 0;
};

struct Player {
  Inbox inbox;
  std::unique_ptr<online::Session> session;
};

// A player whose session has been asked to sign in.
inline std::unique_ptr<Player> signedInPlayer(const online::SessionConfig& c) {
  auto p = std::make_unique<Player>();
  Inbox* inbox = &p->inbox;
  p->session = std::make_unique<online::Session>(
      c, [inbox](const online::Payload& m, std::optional<int> wins) { inbox->push(m, wins); });
  std::string error;
  EXPECT_TRUE(p->session->signIn(error)) << error;
  return p;
}

class OnlineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.start()) << "nats-server did not start";
    matchmaker::Config mc;
    mc.servers = {server.url()};
    std::string error;
    ASSERT_TRUE(mm.start(mc, error)) << error;
  }

  std::unique_ptr<Player> player(const std::string& name, const std::string& country = "") {
    online::SessionConfig c;
    c.servers = {server.url()};
    c.name = name;
    c.country = country;
    c.reseekMs = 300;
    c.brokerLostMs = brokerLostMs;
    c.confirmMs = confirmMs;
    return signedInPlayer(c);
  }

  NatsServer server;
  matchmaker::Matchmaker mm;
  int brokerLostMs = 10000;
  int confirmMs = 3000;
};

inline constexpr std::chrono::milliseconds kSoon{3000};

// A game message from its first bytes, the rest zero.
inline online::Payload msg(std::initializer_list<int> bytes) {
  online::Payload p{};
  int k = 0;
  for (int b : bytes) p[k++] = static_cast<int8_t>(b);
  return p;
}

}  // namespace testing_online
