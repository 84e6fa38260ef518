// Players of a three-node cluster, each signed in with its own user.
#pragma once
#include <gtest/gtest.h>

#include "bridge/online_protocol.h"
#include "nats_cluster.h"
#include "online_fixture.h"

namespace testing_online {

// On a loaded machine the matchmaker may give a proposal up while the waiting
// player accepts it (it allows 0.5 s); she drops it after the confirmation
// time-out (3 s) and the two are paired on the next seeks.
inline constexpr std::chrono::milliseconds kPairing{15000};

class ClusterFixture : public ::testing::Test {
 protected:
  ClusterFixture() : cluster({"ann", "bob", "cat", "dan", "eve"}) {}
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(cluster.start(error)) << error;
  }

  std::unique_ptr<Player> player(const std::string& name) {
    online::SessionConfig c;
    c.servers = cluster.urls();
    c.name = name;
    c.credentials = cluster.credentials(name);
    c.reseekMs = 300;
    auto p = signedInPlayer(c);
    auto s = p->inbox.waitFor(GOO_SIGNIN, kSoon);
    EXPECT_TRUE(s && (*s)[1] == 1) << name << " did not sign in";
    return p;
  }

  // The first seeks and waits, the second finds it: both matched.
  void pairUp(Player& a, Player& b, std::chrono::milliseconds limit = kPairing) {
    a.session->seek(1);
    ASSERT_TRUE(a.inbox.waitFor(GOO_WAIT, kSoon));
    b.session->seek(2);
    ASSERT_TRUE(a.inbox.waitFor(GOO_MATCH, limit));
    ASSERT_TRUE(b.inbox.waitFor(GOO_MATCH, limit));
  }

  NatsCluster cluster;
};

// A distinct move record for each number, so any loss or repeat shows.
inline online::Payload moveNumber(int k) {
  online::Payload p{};
  p[0] = GOO_MOVE;
  p[1] = static_cast<int8_t>(1 + k % 24);
  p[2] = static_cast<int8_t>(1 + k % 6);
  p[3] = static_cast<int8_t>(k / 24);
  return p;
}

inline void sendMoveNumber(online::Session& s, int k) {
  const online::Payload p = moveNumber(k);
  s.sendMove(p.data() + 1, 8);
}

}  // namespace testing_online
