// With nothing answering, the game starts nats-server and the matchmaker as its
// children; two players then find each other through them.
#include <signal.h>

#include "bridge/online_protocol.h"
#include "online/local_broker.h"
#include "online_fixture.h"

namespace {

using namespace testing_online;

TEST(LocalBroker, StartsAServerAndAMatchmakerThatPairPlayersAndStopsThem) {
  const int port = freePort();
  const std::string url = "nats://127.0.0.1:" + std::to_string(port);
  ASSERT_FALSE(online::brokerAnswers(url, 200));
  online::LocalBroker broker;
  std::string error;
  ASSERT_TRUE(broker.start(port, testDir("local-broker"), BG_MATCHMAKER, error)) << error;
  EXPECT_TRUE(online::brokerAnswers(url, 500));

  Inbox annIn, bobIn;
  online::SessionConfig c;
  c.servers = {url};
  c.reseekMs = 300;
  c.name = "ann";
  online::Session ann(c, [&](const online::Payload& m, std::optional<int> w) { annIn.push(m, w); });
  c.name = "bob";
  online::Session bob(c, [&](const online::Payload& m, std::optional<int> w) { bobIn.push(m, w); });
  ASSERT_TRUE(ann.signIn(error) && bob.signIn(error)) << error;
  ASSERT_TRUE(annIn.waitFor(GOO_SIGNIN, kSoon));
  ASSERT_TRUE(bobIn.waitFor(GOO_SIGNIN, kSoon));
  ann.seek(0);
  bob.seek(0);
  // The matchmaker may need a moment to join the queue group: seekers re-seek.
  EXPECT_TRUE(annIn.waitFor(GOO_MATCH, std::chrono::milliseconds(6000)));
  EXPECT_TRUE(bobIn.waitFor(GOO_MATCH, std::chrono::milliseconds(6000)));
  broker.stop();
  EXPECT_FALSE(broker.running());
  EXPECT_FALSE(online::brokerAnswers(url, 200));
}

}  // namespace
