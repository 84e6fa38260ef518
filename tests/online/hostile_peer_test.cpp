// A peer that breaks the rules: a raw client takes the opponent's place in a
// real match and sends what no game would. The player's game gets only the
// kinds a peer may send, rebuilt from their own bytes, and a peer that falls
// silent is gone after about five seconds.
#include <chrono>
#include <mutex>
#include <thread>

#include "bridge/online_protocol.h"
#include "online/envelope.h"
#include "online/link.h"
#include "online_fixture.h"

namespace {

using namespace testing_online;
using online::Payload;
using std::chrono::milliseconds;

class HostilePeer : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    ann = player("ann");
    ASSERT_TRUE(ann->inbox.waitFor(GOO_SIGNIN, kSoon));
    ann->session->seek(0);
    ASSERT_TRUE(ann->inbox.waitFor(GOO_WAIT, kSoon));
    std::string error;
    online::ClientConfig cc;
    cc.servers = {server.url()};
    ASSERT_TRUE(raw.connect(cc, {}, error)) << error;
    // The raw client seeks like a game and is paired with the waiting player,
    // either by the answer to its seek or by a proposal while it waits.
    ASSERT_TRUE(raw.subscribe(online::inboxFilter(eve), [this](const online::Message& msg) {
      auto p = online::decodeProposal(msg.data);
      std::lock_guard<std::mutex> lock(proposalLock);
      if (!p || msg.reply.empty() || proposal) return;
      raw.publish(msg.reply, online::kAccept);
      proposal = p;
    }));
    // On a loaded machine the matchmaker can give a proposal up while the player
    // accepts it; she then drops it and seeks again, and so does the raw client,
    // as a game would.
    bool matched = false;
    for (int attempt = 0; attempt < 5 && !matched; ++attempt) {
      ASSERT_TRUE(seekUntilProposed());
      // Like a game, it says it is here; the player plays only after hearing it.
      publish(link.hello(now()));
      matched = ann->inbox.waitFor(GOO_MATCH, milliseconds(4000)).has_value();
      if (!matched) {
        std::lock_guard<std::mutex> lock(proposalLock);
        proposal.reset();
        link = online::Link{{}, now()};
      }
    }
    ASSERT_TRUE(matched);
  }
  bool seekUntilProposed() {
    std::string answer;
    for (int i = 0; i < 30; ++i) {
      if (raw.request(online::seekSubject(eve), online::encodeSeek({"", 0}), 2000, answer)) {
        std::lock_guard<std::mutex> lock(proposalLock);
        if (!proposal) proposal = online::decodeProposal(answer);
        if (proposal) return true;
      }
      {
        std::lock_guard<std::mutex> lock(proposalLock);
        if (proposal) return true;
      }
      std::this_thread::sleep_for(milliseconds(100));
    }
    return false;
  }
  void sendAsPeer(const Payload& p) { publish(link.send(p, now())); }
  void publish(const std::vector<uint8_t>& frame, const std::string& subject = "") {
    raw.publish(subject.empty() ? matchSubject() : subject, frame.data(), frame.size());
  }
  std::string matchSubject() const { return online::gameSubject(ann->session->address(), eve, proposal->matchId); }
  static int64_t now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }

  online::Address eve{"eve", "e0"};
  std::unique_ptr<Player> ann;
  online::NatsClient raw;
  std::mutex proposalLock;  // the raw client's handler writes the proposal
  std::optional<online::Proposal> proposal;
  online::Link link{{}, now()};
};

TEST_F(HostilePeer, OnlyThePeersOwnKindsPassAndEachIsRebuiltFromItsOwnBytes) {
  struct Case {
    const char* what;
    Payload sent;
    std::optional<Payload> passed;
  } cases[] = {
      {"a match offer", msg({GOO_MATCH, 0x40, 'K', 'R'}), std::nullopt},
      {"a sign-in", msg({GOO_SIGNIN, 1}), std::nullopt},
      {"a restart by itself", msg({GOO_RESTART}), std::nullopt},
      {"a cancel", msg({GOO_CANCEL}), std::nullopt},
      {"a network failure", msg({GOO_NETFAIL}), std::nullopt},
      {"an error", msg({GOO_ERROR}), std::nullopt},
      {"a wait", msg({GOO_WAIT}), std::nullopt},
      {"kind 0", msg({0, 1, 2, 3}), std::nullopt},
      {"kind -128", msg({-128}), std::nullopt},
      {"kind 127", msg({127}), std::nullopt},
      {"an opening die with junk behind it", msg({GOO_FIRST, 4, 1, 0, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}),
       msg({GOO_FIRST, 4, 1, 0, 0})},
      {"dice with junk behind them", msg({GOO_DICE, 2, 5, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}),
       msg({GOO_DICE, 2, 5})},
      {"a move with junk behind it", msg({GOO_MOVE, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 9, 9, 9}),
       msg({GOO_MOVE, 1, 2, 3, 4, 5, 6, 7, 8})},
      {"out-of-range values pass to the game's own checks", msg({GOO_DICE, 9, -7, 100, 0}),
       msg({GOO_DICE, 9, -7, 100, 0})},
      {"a give-up with a body", msg({GOO_RETRY, 1, 2, 3}), msg({GOO_RETRY})},
  };
  for (const auto& c : cases) {
    sendAsPeer(c.sent);
    if (c.passed) {
      auto got = ann->inbox.next(kSoon);
      ASSERT_TRUE(got) << c.what;
      EXPECT_EQ(got->first, *c.passed) << c.what;
    }
  }
  // Nothing else came through, and the match is still on.
  std::this_thread::sleep_for(milliseconds(300));
  EXPECT_TRUE(ann->inbox.unread().empty());
  EXPECT_EQ(ann->session->state(), online::SessionState::Matched);
}

TEST_F(HostilePeer, FramesOnOtherSubjectsOrMalformedOnesAreIgnored) {
  online::Address mallory{"mallory", "m0"};
  const Payload left = msg({GOO_LEFT});
  // Someone else's match id, someone else as sender, a proposal out of turn.
  publish(online::Link({}, now()).send(left, now()),
          online::gameSubject(ann->session->address(), eve, "other"));
  publish(online::Link({}, now()).send(left, now()),
          online::gameSubject(ann->session->address(), mallory, proposal->matchId));
  online::Proposal fake{"m2", mallory, 0x20, {"", 0}};
  std::string answer;
  EXPECT_TRUE(raw.request(online::ctlSubject(ann->session->address(), mallory), online::encodeProposal(fake), 2000,
                          answer));
  EXPECT_EQ(answer, online::kDecline) << "a matched player takes no second match";
  // Malformed envelopes on the right subject.
  for (std::vector<uint8_t> junk : {std::vector<uint8_t>{}, std::vector<uint8_t>(3, 1), std::vector<uint8_t>(25, 0xff),
                                    std::vector<uint8_t>(200, 1)})
    publish(junk);
  // A frame numbered far ahead is not delivered ahead of what is missing.
  online::Frame far;
  far.kind = online::FrameKind::Data;
  far.seq = 1000000;
  far.payload = left;
  publish(online::encodeFrame(far));
  std::this_thread::sleep_for(milliseconds(400));
  EXPECT_TRUE(ann->inbox.unread().empty());
  // The real peer is still heard.
  sendAsPeer(msg({GOO_DICE, 1, 2}));
  EXPECT_EQ(ann->inbox.next(kSoon)->first, msg({GOO_DICE, 1, 2}));
}

TEST_F(HostilePeer, ASilentPeerIsGoneAfterAboutFiveSeconds) {
  sendAsPeer(msg({GOO_DICE, 1, 2}));
  ASSERT_TRUE(ann->inbox.next(kSoon));
  const auto t0 = std::chrono::steady_clock::now();
  auto got = ann->inbox.next(milliseconds(9000));
  const auto waited = std::chrono::steady_clock::now() - t0;
  ASSERT_TRUE(got);
  EXPECT_EQ(got->first, msg({GOO_LEFT}));
  EXPECT_GT(waited, milliseconds(3500));
  EXPECT_EQ(ann->session->state(), online::SessionState::SignedIn);
  // Its late frames change nothing.
  sendAsPeer(msg({GOO_MOVE, 1, 1}));
  std::this_thread::sleep_for(milliseconds(300));
  EXPECT_TRUE(ann->inbox.unread().empty());
}

}  // namespace
