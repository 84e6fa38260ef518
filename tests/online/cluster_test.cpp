// A match and the matchmaking through a three-node cluster while nodes and
// matchmaker processes die.
#include <chrono>
#include <cstdio>
#include <thread>

#include "cluster_fixture.h"

namespace {

using namespace testing_online;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

TEST_F(ClusterFixture, ANodeDyingMidMatchLosesNothingAndBothSidesSeeTheSameGame) {
  ASSERT_GT(cluster.startMatchmaker(), 0);
  auto ann = player("ann");
  auto bob = player("bob");
  pairUp(*ann, *bob);
  const int annNode = cluster.nodeAt(ann->session->brokerUrl());
  ASSERT_GE(annNode, 0);

  // Ann's moves are the even numbers, Bob's the odd ones.
  std::vector<online::Payload> sentByAnn, sentByBob, toBob, toAnn;
  auto exchange = [&](int from, int count) {
    for (int k = from; k < from + count; ++k) {
      Player& mover = k % 2 == 0 ? *ann : *bob;
      Player& other = k % 2 == 0 ? *bob : *ann;
      (k % 2 == 0 ? sentByAnn : sentByBob).push_back(moveNumber(k));
      sendMoveNumber(*mover.session, k);
      auto got = other.inbox.next(milliseconds(8000));
      if (!got) return;
      (k % 2 == 0 ? toBob : toAnn).push_back(got->first);
    }
  };
  exchange(0, 10);

  const auto killedAt = Clock::now();
  cluster.node(annNode).kill();
  // A burst while Ann's client is still finding another node.
  for (int k = 10; k < 20; k += 2) {
    sentByAnn.push_back(moveNumber(k));
    sendMoveNumber(*ann->session, k);
  }
  for (int k = 10; k < 20; k += 2) {
    auto got = bob->inbox.next(milliseconds(8000));
    if (!got) break;
    toBob.push_back(got->first);
  }
  const long pauseMs = std::chrono::duration_cast<milliseconds>(Clock::now() - killedAt).count();
  std::printf("node %d killed: Ann moved on to node %d; Bob heard the burst after %ld ms\n", annNode,
              cluster.nodeAt(ann->session->brokerUrl()), pauseMs);
  exchange(21, 10);

  EXPECT_EQ(toBob, sentByAnn);
  EXPECT_EQ(toAnn, sentByBob);
  EXPECT_TRUE(ann->inbox.unread().empty());
  EXPECT_TRUE(bob->inbox.unread().empty());
  EXPECT_EQ(ann->session->state(), online::SessionState::Matched);
  EXPECT_EQ(bob->session->state(), online::SessionState::Matched);
  EXPECT_NE(cluster.nodeAt(ann->session->brokerUrl()), annNode);

  // The node comes back and rejoins; the match goes on across it.
  ASSERT_TRUE(cluster.node(annNode).start());
  exchange(31, 4);
  EXPECT_EQ(toBob, sentByAnn);
  EXPECT_EQ(toAnn, sentByBob);
}

TEST_F(ClusterFixture, PairingGoesOnThroughTheOtherMatchmakerWhenOneDies) {
  const pid_t first = cluster.startMatchmaker();
  ASSERT_GT(first, 0);
  ASSERT_GT(cluster.startMatchmaker(), 0);
  auto cat = player("cat");
  auto dan = player("dan");
  cat->session->seek(3);
  ASSERT_TRUE(cat->inbox.waitFor(GOO_WAIT, kSoon));
  std::this_thread::sleep_for(milliseconds(400));  // a re-seek or two reach the matchmakers
  cluster.killMatchmaker(first);
  dan->session->seek(5);
  // A seek lost with the dead instance is repeated after its time-out.
  ASSERT_TRUE(cat->inbox.waitFor(GOO_MATCH, kPairing));
  ASSERT_TRUE(dan->inbox.waitFor(GOO_MATCH, kPairing));
  EXPECT_EQ(cat->session->matchId(), dan->session->matchId());
  EXPECT_EQ(cat->session->peer(), dan->session->address());
}

}  // namespace
