// Every player holds its own user on the cluster: what it may not do is
// refused by the servers, the refusal reaches its error call-back, and the
// match it tried to disturb goes on as if nothing happened.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "cluster_fixture.h"
#include "online/envelope.h"
#include "online/pairing.h"

namespace {

using namespace testing_online;
using std::chrono::milliseconds;

// A raw client that records the server's refusals.
class Intruder {
 public:
  bool connect(const std::vector<std::string>& servers, const online::Credentials& who, std::string& error) {
    online::ClientConfig cc;
    cc.servers = servers;
    cc.credentials = who;
    cc.retryFirstConnect = false;
    online::ClientEvents ev;
    ev.error = [this](const std::string& text, bool notPermitted) {
      std::lock_guard<std::mutex> lock(m_);
      // Errors of other kinds are kept with a mark, so they still count in the checks on how many
      // arrived.
      refusals_.push_back(notPermitted ? text : "(other) " + text);
      cv_.notify_all();
    };
    return client.connect(cc, ev, error);
  }
  // The refusals that arrived after `action`, waiting a moment for the first.
  std::vector<std::string> refusalsOf(const std::function<void()>& action, milliseconds wait) {
    {
      // The lock ends with this block because the error call-back takes the same mutex; held
      // across the action, it would keep refusals from being recorded.
      std::lock_guard<std::mutex> lock(m_);
      refusals_.clear();
    }
    action();
    // Publishing and subscribing do not wait for the server's verdict, so the requests are flushed
    // out before the wait for a refusal begins.
    client.flush(2000);
    std::unique_lock<std::mutex> lock(m_);
    // Ends at the first refusal; when none comes, the whole wait passes and the list returned is
    // empty.
    cv_.wait_for(lock, wait, [this] { return !refusals_.empty(); });
    return refusals_;
  }
  online::NatsClient client;

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::vector<std::string> refusals_;
};

std::string dataFrame(int seq) {
  online::Frame f;
  f.kind = online::FrameKind::Data;
  f.seq = static_cast<uint32_t>(seq);
  // Move 99 is one the real match never sends (its moves count up from 0, one per case), so a
  // forged frame that got through would stand out in Bob's inbox.
  f.payload = moveNumber(99);
  auto bytes = online::encodeFrame(f);
  return std::string(bytes.begin(), bytes.end());
}

// Ann and Bob play a real match while Eve, signed in with her own valid password, tries one thing
// after another. After each try a genuine move from Ann must reach Bob, which shows both that
// Eve's act had no effect and that the match still runs.
TEST_F(ClusterFixture, APlayerCannotActAsAnotherPlayerOrAsTheMatchmaker) {
  ASSERT_GT(cluster.startMatchmaker(), 0);
  auto ann = player("ann");
  auto bob = player("bob");
  pairUp(*ann, *bob);
  const online::Address annAddr = ann->session->address(), bobAddr = bob->session->address();
  const std::string matchId = ann->session->matchId();

  Intruder eve;
  std::string error;
  ASSERT_TRUE(eve.connect(cluster.urls(), cluster.credentials("eve"), error)) << error;
  // Eve has no session here, so the second part of her address is made up; her own subjects are
  // built from it.
  const online::Address eveAddr{"eve", "e1"};
  auto noop = [](const online::Message&) {};

  struct Case {
    const char* what;
    std::function<void()> act;
    bool refused;
  };
  const Case cases[] = {
      {"a move to Bob as if from Ann",
       [&] { eve.client.publish(online::gameSubject(bobAddr, annAddr, matchId), dataFrame(1)); }, true},
      {"a seek in Ann's name", [&] { eve.client.publish(online::seekSubject(annAddr), "seek - 0"); }, true},
      {"reading Ann's inbox", [&] { eve.client.subscribe(online::inboxFilter(annAddr), noop); }, true},
      {"reading every player's inbox", [&] { eve.client.subscribe("bg.p.>", noop); }, true},
      {"a match proposal to Ann as the matchmaker",
       [&] {
         online::Proposal p{"f00d", eveAddr, 0x20, {"", 0}};
         eve.client.publish(online::ctlSubject(annAddr, eveAddr), online::encodeProposal(p));
       },
       true},
      {"answering seeks in the matchmaker's place",
       [&] { eve.client.subscribe(online::seekFilter(), noop, "mm"); }, true},
      {"the key-value store behind matchmaking and records",
       [&] { eve.client.publish("$JS.API.STREAM.INFO.KV_bg_seek", ""); }, true},
      // What Eve may do for herself still works, so the refusals above are about whose subjects they were.
      {"reading her own inbox", [&] { eve.client.subscribe(online::inboxFilter(eveAddr), noop); }, false},
      {"a seek of her own", [&] { eve.client.publish(online::seekSubject(eveAddr), "seek - 0"); }, false},
  };
  int k = 0;
  for (const Case& c : cases) {
    // The long limit is cut short by the refusal itself, while a permitted act uses up its full
    // 300 ms to show that nothing comes.
    auto refusals = eve.refusalsOf(c.act, milliseconds(c.refused ? 2000 : 300));
    if (c.refused) {
      // An assertion that ends the test, since the next line reads the first element.
      ASSERT_EQ(refusals.size(), 1u) << c.what;
      EXPECT_NE(refusals[0].find("Permissions Violation"), std::string::npos) << c.what << ": " << refusals[0];
    } else {
      EXPECT_TRUE(refusals.empty()) << c.what << ": " << (refusals.empty() ? "" : refusals[0]);
    }
    // The match Eve tried to disturb: the next move arrives, and only it.
    sendMoveNumber(*ann->session, k);
    // next() skips nothing, so a forged message that arrived ahead of Ann's move would be taken
    // here and fail the comparison.
    auto got = bob->inbox.next(kSoon);
    ASSERT_TRUE(got) << c.what;
    EXPECT_EQ(got->first, moveNumber(k)) << c.what;
    ++k;
  }
  // Catches anything that arrived after the last move was read.
  EXPECT_TRUE(ann->inbox.unread().empty());
  EXPECT_TRUE(bob->inbox.unread().empty());
  EXPECT_EQ(ann->session->matchId(), matchId);
  EXPECT_EQ(bob->session->peer(), annAddr);
  // Being refused costs Eve the single act, not her connection.
  EXPECT_TRUE(eve.client.isConnected());
}

TEST_F(ClusterFixture, AWrongPasswordOrAnUnknownUserIsTurnedAway) {
  // A known name with another user's password, no credentials at all, and a name missing from the
  // users file.
  const struct {
    const char* what;
    online::Credentials who;
  } cases[] = {
      {"Eve with Ann's name", {"ann", cluster.credentials("eve").password, ""}},
      {"nobody at all", {}},
      {"a user the cluster does not know", {"zed", "secret-of-zed", ""}},
  };
  for (const auto& c : cases)
    for (bool retry : {false, true}) {
      online::NatsClient client;
      online::ClientConfig cc;
      cc.servers = cluster.urls();
      cc.credentials = c.who;
      // Even a client that keeps trying while nobody answers hears a refusal at once.
      cc.retryFirstConnect = retry;
      std::string error;
      EXPECT_FALSE(client.connect(cc, {}, error)) << c.what << " " << retry;
      if (retry) {
        EXPECT_NE(error.find("refused"), std::string::npos) << error;
      }
      // The error text may end up in logs, so it must not repeat the password. An empty password
      // is left out because an empty string is found in any text, which would fail the check.
      if (!c.who.password.empty()) {
        EXPECT_EQ(error.find(c.who.password), std::string::npos) << error;
      }
    }
}

// No broker is started for this test, and the error must contain "kept", so it is the name itself
// that signIn() turns down.
TEST(PlayerNames, TheServiceNamesAreKeptFromPlayers) {
  for (const char* name : {"mm", "rec", "bg"}) {
    online::SessionConfig c;
    c.name = name;
    online::Session s(c, [](const online::Payload&, std::optional<int>) {});
    std::string error;
    EXPECT_FALSE(s.signIn(error)) << name;
    EXPECT_NE(error.find("kept"), std::string::npos) << error;
  }
}

}  // namespace
