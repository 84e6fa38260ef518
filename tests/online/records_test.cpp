// The shared records through the cluster: statistics follow a player to a new
// session, and a win is counted only when both players reported the game alike.
#include <chrono>
#include <cstdio>
#include <thread>

#include "cluster_fixture.h"
#include "online/records.h"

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
    ann->session->saveStatistics(s);
    // The save is a plain publish: the load from the same session comes after it.
    EXPECT_EQ(ann->session->loadStatistics(2000), s);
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
