// The shared records through the cluster: statistics follow a player to a new
// session, and a win is counted only when both players reported the game alike.
#include <nats/nats.h>

#include <chrono>
#include <cstdio>
#include <latch>
#include <thread>

#include "bucket.h"
#include "cluster_fixture.h"
#include "online/records.h"
#include "records_keeper.h"

namespace {

using namespace testing_online;
using online::LeaderRow;
using std::chrono::milliseconds;

// Asks until the top ten is as expected or the limit passes; the last answer.
std::vector<LeaderRow> topTenOnceItIs(online::Session& s, const std::vector<LeaderRow>& want) {
  std::vector<LeaderRow> last;
  for (int k = 0; k < 50; ++k) {
    if (auto t = s.topTen(1000)) last = *t;
    if (last == want) break;
    std::this_thread::sleep_for(milliseconds(100));
  }
  return last;
}

// A keeper's hold on the records bucket through one node of the cluster.
struct BucketUser {
  BucketUser(const NatsCluster& cluster, int node) {
    online::ClientConfig cc;
    cc.servers = {cluster.urls()[node]};
    cc.credentials = cluster.credentials("mm");
    cc.retryFirstConnect = false;
    std::string error;
    EXPECT_TRUE(client.connect(cc, {}, error)) << error;
    EXPECT_EQ(natsConnection_JetStream(&js, client.raw(), nullptr), NATS_OK);
    EXPECT_TRUE(records::openBucket(js, records::kBucket, 3, &kv, error)) << error;
  }
  ~BucketUser() {
    if (kv) kvStore_Destroy(kv);
    if (js) jsCtx_Destroy(js);
  }
  online::NatsClient client;
  jsCtx* js = nullptr;
  kvStore* kv = nullptr;
};

TEST_F(ClusterFixture, OfTwoWritesFromTheSameRevisionOnlyOneLands) {
  BucketUser a(cluster, 0);
  BucketUser b(cluster, 1);
  ASSERT_TRUE(a.kv && b.kv);
  ASSERT_TRUE(records::writeIf(a.js, a.kv, "k", "first", 0));
  EXPECT_FALSE(records::writeIf(b.js, b.kv, "k", "again", 0));  // it is there already
  for (int round = 0; round < 20; ++round) {
    std::string v;
    unsigned long long rev = 0;
    ASSERT_EQ(records::lookUp(b.js, b.kv, "k", v, &rev), records::Lookup::Found);
    // Both write at once, as two keepers handling one player's repeated report.
    std::latch go(2);
    bool byB = false;
    std::thread other([&] {
      go.arrive_and_wait();
      byB = records::writeIf(b.js, b.kv, "k", "b" + std::to_string(round), rev);
    });
    go.arrive_and_wait();
    const bool byA = records::writeIf(a.js, a.kv, "k", "a" + std::to_string(round), rev);
    other.join();
    EXPECT_NE(byA, byB) << "round " << round;
    ASSERT_EQ(records::lookUp(a.js, a.kv, "k", v), records::Lookup::Found);
    EXPECT_EQ(v, (byA ? "a" : "b") + std::to_string(round));
  }
}

TEST_F(ClusterFixture, AWinCountsOnlyWhenBothPlayersReportedTheGameAlike) {
  ASSERT_GT(cluster.startMatchmaker(), 0);
  ASSERT_GT(cluster.startMatchmaker(), 0);  // two keepers: a result is still counted once
  auto ann = player("ann");
  auto bob = player("bob");
  pairUp(*ann, *bob);
  auto eve = player("eve");

  // Game 1: both agree Ann won; each report sent twice.
  for (int k = 0; k < 2; ++k) {
    ann->session->reportResult(1, true);
    bob->session->reportResult(1, false);
  }
  EXPECT_EQ(topTenOnceItIs(*eve->session, {{"ann", 1}}), (std::vector<LeaderRow>{{"ann", 1}}));

  ann->session->reportResult(2, true);   // game 2: Bob never reports
  ann->session->reportResult(3, true);   // game 3: both claim the win
  bob->session->reportResult(3, true);
  eve->session->reportResult(4, true);   // Eve is no player of this match, and
  bob->session->reportResult(4, true);   // her report is not Ann's
  // Game 5: Bob won, and both say so; once it shows, the games before are settled.
  bob->session->reportResult(5, true);
  ann->session->reportResult(5, false);
  const std::vector<LeaderRow> want = {{"ann", 1}, {"bob", 1}};
  EXPECT_EQ(topTenOnceItIs(*eve->session, want), want);
  std::this_thread::sleep_for(milliseconds(300));
  EXPECT_EQ(eve->session->topTen(1000), want);
}

TEST_F(ClusterFixture, StatisticsFollowThePlayerToANewSessionOnAnotherNode) {
  ASSERT_GT(cluster.startMatchmaker(), 0);
  online::Statistics s{12, 5, {1, 0, 1, 0, 0, 1}};
  {
    auto ann = player("ann");
    // Each save is a plain publish: the load from the same session comes after it
    // and sees it, whichever copy of the bucket the keeper could have read.
    for (int wins = 8; wins <= s.wins; ++wins) {
      const online::Statistics now{wins, s.losses, s.achievements};
      ann->session->saveStatistics(now);
      EXPECT_EQ(ann->session->loadStatistics(2000), now) << "after saving " << wins << " wins";
    }
    // The node it went through dies; the bucket keeps its copies on the others.
    cluster.node(cluster.nodeAt(ann->session->brokerUrl())).kill();
  }
  auto again = player("ann");
  // The bucket may be choosing a new leader for a few seconds: ask again meanwhile.
  std::optional<online::Statistics> got;
  const auto t0 = std::chrono::steady_clock::now();
  for (int k = 0; k < 15 && !got; ++k) got = again->session->loadStatistics(1000);
  std::printf("statistics back after %lld ms\n", static_cast<long long>(std::chrono::duration_cast<milliseconds>(
                                                     std::chrono::steady_clock::now() - t0).count()));
  EXPECT_EQ(got, s);
  auto cat = player("cat");
  EXPECT_EQ(cat->session->loadStatistics(2000), online::Statistics{});  // nobody else's
}

}  // namespace
