// Two players sign in, find each other through the matchmaker and play over a
// real nats-server.
#include <chrono>
#include <thread>

#include "bridge/online_protocol.h"
#include "online/link.h"
#include "online_fixture.h"

namespace {

using namespace testing_online;
using online::Payload;
using std::chrono::milliseconds;

// Keeps both players as members so that a test body can go on with them after pairUp. pairUp
// returns once both have read GOO_WAIT, so the GOO_MATCH is still unread in each inbox and the
// test has to take it out before it looks for game messages.
class Sessions : public OnlineFixture {
 protected:
  // Both signed in, both seeking, both matched.
  void pairUp(int annWins = 4, int bobWins = 9) {
    ann = player("ann", "KR");
    bob = player("bob", "DE");
    for (Player* p : {ann.get(), bob.get()}) {
      // The byte after GOO_SIGNIN is 1 for a sign-in that worked; the answer to signOut has 0
      // there. The ASSERT macros return from the function they stand in, so pairUp has to stay
      // void.
      auto s = p->inbox.waitFor(GOO_SIGNIN, kSoon);
      ASSERT_TRUE(s);
      EXPECT_EQ((*s)[1], 1);
    }
    ann->session->seek(annWins);
    ASSERT_TRUE(ann->inbox.waitFor(GOO_WAIT, kSoon));
    bob->session->seek(bobWins);
    ASSERT_TRUE(bob->inbox.waitFor(GOO_WAIT, kSoon));
  }
  std::unique_ptr<Player> ann, bob;
};

TEST_F(Sessions, TwoSeekersAreMatchedWithOppositeColoursAndEachOthersFlagAndScore) {
  pairUp(4, 9);
  // Byte 1 of the match message is the colour, bytes 2 and 3 are the letters of the peer's flag,
  // and the peer's score comes beside it as second. With pairUp(4, 9) Ann must read DE and 9, Bob
  // KR and 4.
  auto a = ann->inbox.next(kSoon), b = bob->inbox.next(kSoon);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->first[0], GOO_MATCH);
  EXPECT_EQ(b->first[0], GOO_MATCH);
  EXPECT_NE(a->first[1], b->first[1]);
  EXPECT_TRUE(a->first[1] == 0x20 || a->first[1] == 0x40);
  EXPECT_EQ(std::string({static_cast<char>(a->first[2]), static_cast<char>(a->first[3])}), "DE");
  EXPECT_EQ(std::string({static_cast<char>(b->first[2]), static_cast<char>(b->first[3])}), "KR");
  EXPECT_EQ(a->second, 9);
  EXPECT_EQ(b->second, 4);
  EXPECT_EQ(ann->session->matchId(), bob->session->matchId());
  EXPECT_EQ(ann->session->peer(), bob->session->address());
  EXPECT_EQ(mm.pairsMade(), 1);
}

TEST_F(Sessions, GameMessagesArriveAsSentAndANewGameStartsWhenBothAsk) {
  pairUp();
  ASSERT_TRUE(ann->inbox.waitFor(GOO_MATCH, kSoon));
  ASSERT_TRUE(bob->inbox.waitFor(GOO_MATCH, kSoon));
  const int8_t first[4] = {5, 1, 0, 0}, dice[4] = {3, 3, 3, 3}, rec[8] = {1, 3, 1, 3, 12, 3, 12, 3};
  ann->session->sendFirst(first);
  ann->session->sendDice(dice);
  ann->session->sendMove(rec, 8);
  const int8_t timeout[1] = {MOVE_TIMEOUT};
  // A timeout goes the same way as a move, as a record of one byte. The next() calls below read
  // the four messages in the order they were sent, so a swapped pair fails too.
  ann->session->sendMove(timeout, 1);
  EXPECT_EQ(bob->inbox.next(kSoon)->first, msg({GOO_FIRST, 5, 1, 0, 0}));
  EXPECT_EQ(bob->inbox.next(kSoon)->first, msg({GOO_DICE, 3, 3, 3, 3}));
  EXPECT_EQ(bob->inbox.next(kSoon)->first, msg({GOO_MOVE, 1, 3, 1, 3, 12, 3, 12, 3}));
  EXPECT_EQ(bob->inbox.next(kSoon)->first, msg({GOO_MOVE, MOVE_TIMEOUT}));

  // Ann gives up; Bob hears it and accepts: both start again, once.
  ann->session->giveUp();
  EXPECT_EQ(bob->inbox.next(kSoon)->first, msg({GOO_RETRY}));
  bob->session->askNewGame();
  EXPECT_EQ(bob->inbox.next(kSoon)->first, msg({GOO_RESTART}));
  EXPECT_EQ(ann->inbox.next(kSoon)->first, msg({GOO_RESTART}));
  // After a game's result both ask through the result window.
  ann->session->askNewGame();
  // That nothing comes can only be seen by waiting a while. Bob's restart further down must be his
  // very next message, so Ann's askNewGame, unlike her giveUp, may not bring him a GOO_RETRY
  // first.
  std::this_thread::sleep_for(milliseconds(200));
  EXPECT_TRUE(ann->inbox.unread().empty()) << "one side's wish alone starts nothing";
  bob->session->askNewGame();
  EXPECT_EQ(ann->inbox.next(kSoon)->first, msg({GOO_RESTART}));
  EXPECT_EQ(bob->inbox.next(kSoon)->first, msg({GOO_RESTART}));

  bob->session->leave();
  EXPECT_EQ(ann->inbox.next(kSoon)->first, msg({GOO_LEFT}));
  std::this_thread::sleep_for(milliseconds(300));
  EXPECT_TRUE(bob->inbox.unread().empty()) << "the side that left hears nothing more";
  EXPECT_EQ(ann->session->state(), online::SessionState::SignedIn);
}

TEST_F(Sessions, AProposalThePeerNeverKeepsIsNoMatchAndSeekingGoesOn) {
  // Shorter than the 1200 ms watched in the silent case, so the wait for the ghost runs out while
  // the test looks on.
  confirmMs = 800;
  ann = player("ann");
  ASSERT_TRUE(ann->inbox.waitFor(GOO_SIGNIN, kSoon));
  ann->session->seek(0);
  ASSERT_TRUE(ann->inbox.waitFor(GOO_WAIT, kSoon));
  // A bare client that plays both the matchmaker, which sends the proposal, and the ghost seeker.
  online::NatsClient late;
  std::string error;
  online::ClientConfig cc;
  cc.servers = {server.url()};
  ASSERT_TRUE(late.connect(cc, {}, error)) << error;
  // A matchmaker that gave up on its seeker after the waiting player accepted:
  // the seeker never hears of it, or says it went elsewhere.
  struct Case {
    const char* what;
    online::Address ghost;
    bool saysBye;
  } cases[] = {{"nobody ever speaks", {"ghost", "g0"}, false}, {"the seeker turns it down", {"ghost", "g1"}, true}};
  for (const auto& c : cases) {
    const online::Proposal offer{"m" + std::string(c.ghost.instance), c.ghost, 0x20, {"", 0}};
    std::string answer;
    // The accept is checked so that the rest of the round is about a proposal that was taken up
    // and then fell through, not one that Ann turned down.
    ASSERT_TRUE(late.request(online::ctlSubject(ann->session->address(), c.ghost), online::encodeProposal(offer), 2000,
                             answer))
        << c.what;
    EXPECT_EQ(answer, online::kAccept) << c.what;
    if (c.saysBye) {
      const auto bye = online::Link().bye();
      late.publish(online::gameSubject(ann->session->address(), c.ghost, offer.matchId), bye.data(), bye.size());
    }
    // With a bye, 300 ms is less than confirmMs, so the bye itself has to settle the matter before
    // the timeout could.
    EXPECT_FALSE(ann->inbox.next(milliseconds(c.saysBye ? 300 : 1200))) << c.what << ": no match, no failure";
    EXPECT_EQ(ann->session->state(), online::SessionState::Seeking) << c.what;
    EXPECT_EQ(ann->session->matchId(), "") << c.what;
  }
  // Still seeking: the next real seeker gets her.
  bob = player("bob");
  ASSERT_TRUE(bob->inbox.waitFor(GOO_SIGNIN, kSoon));
  bob->session->seek(0);
  ASSERT_TRUE(ann->inbox.waitFor(GOO_MATCH, kSoon));
  ASSERT_TRUE(bob->inbox.waitFor(GOO_MATCH, kSoon));
  EXPECT_EQ(ann->session->peer(), bob->session->address());
  EXPECT_EQ(ann->session->matchId(), bob->session->matchId());
}

TEST_F(Sessions, NoOpponentThenTheTimeOutCancelsAndSignOutIsAnswered) {
  ann = player("ann");
  ASSERT_TRUE(ann->inbox.waitFor(GOO_SIGNIN, kSoon));
  ann->session->seek(0);
  ASSERT_TRUE(ann->inbox.waitFor(GOO_WAIT, kSoon));
  ann->session->cancelSeek();
  EXPECT_EQ(ann->inbox.next(kSoon)->first, msg({GOO_CANCEL}));
  // A later seeker does not get the player who stopped waiting.
  bob = player("bob");
  ASSERT_TRUE(bob->inbox.waitFor(GOO_SIGNIN, kSoon));
  bob->session->seek(0);
  ASSERT_TRUE(bob->inbox.waitFor(GOO_WAIT, kSoon));
  EXPECT_FALSE(bob->inbox.next(milliseconds(1200))) << "bob stays waiting";
  ann->session->signOut();
  EXPECT_EQ(ann->inbox.next(kSoon)->first, msg({GOO_SIGNIN, 0}));
}

TEST_F(Sessions, ABrokerRestartedMidMatchLosesNothing) {
  pairUp();
  ASSERT_TRUE(ann->inbox.waitFor(GOO_MATCH, kSoon));
  ASSERT_TRUE(bob->inbox.waitFor(GOO_MATCH, kSoon));
  const int8_t dice[4] = {6, 2, 0, 0};
  ann->session->sendDice(dice);
  EXPECT_EQ(bob->inbox.next(kSoon)->first, msg({GOO_DICE, 6, 2, 0, 0}));
  server.stop();
  // Sent while the broker is away: kept and resent after the reconnect.
  const int8_t rec[8] = {1, 6, 12, 2, 0, 0, 0, 0};
  ann->session->sendMove(rec, 8);
  const int8_t bobDice[4] = {4, 1, 0, 0};
  // Both sides send during the outage, so each direction has something to catch up on.
  bob->session->sendDice(bobDice);
  std::this_thread::sleep_for(milliseconds(800));
  ASSERT_TRUE(server.start());
  EXPECT_EQ(bob->inbox.next(milliseconds(6000))->first, msg({GOO_MOVE, 1, 6, 12, 2}));
  EXPECT_EQ(ann->inbox.next(milliseconds(6000))->first, msg({GOO_DICE, 4, 1, 0, 0}));
  // And the match goes on, nobody lost.
  ann->session->sendDice(dice);
  // A message delivered twice would turn up here in place of the new dice, or in the unread checks
  // below.
  EXPECT_EQ(bob->inbox.next(kSoon)->first, msg({GOO_DICE, 6, 2, 0, 0}));
  std::this_thread::sleep_for(milliseconds(300));
  EXPECT_TRUE(ann->inbox.unread().empty());
  EXPECT_TRUE(bob->inbox.unread().empty());
}

TEST_F(Sessions, ABrokerGoneForGoodIsANetworkFailure) {
  // The lower bound of 2000 ms below leaves half a second of slack under this limit, and the 8000
  // ms wait leaves ample time for it to pass.
  brokerLostMs = 2500;
  pairUp();
  ASSERT_TRUE(ann->inbox.waitFor(GOO_MATCH, kSoon));
  server.kill();
  auto t0 = std::chrono::steady_clock::now();
  auto m = ann->inbox.next(milliseconds(8000));
  ASSERT_TRUE(m);
  // The failure has to be the first thing Ann hears, with no GOO_LEFT before it, since Bob did not
  // leave.
  EXPECT_EQ(m->first, msg({GOO_NETFAIL}));
  EXPECT_GE(std::chrono::steady_clock::now() - t0, milliseconds(2000)) << "a short outage is ridden out";
}

}  // namespace
