// Subjects and matchmaking texts come from the network: only well-formed ones
// are read, and a name can never widen a subject.
#include <gtest/gtest.h>

#include "matchmaker.h"
#include "online/pairing.h"

namespace {

using namespace online;

TEST(Pairing, NamesBecomeSafeTokens) {
  EXPECT_EQ(tokenFromName("ann"), "ann");
  EXPECT_EQ(tokenFromName("a.b*c>d e"), "a_b_c_d_e");
  // A name over the limit is cut to it, not refused.
  EXPECT_EQ(tokenFromName(std::string(40, 'x')).size(), kMaxNameLength);
  // Dots separate the tokens of a NATS subject, and * and > are its wildcards, so a name holding
  // one would change which subjects it matches.
  for (const char* bad : {"", "a.b", "*", ">", "a b", "ü"}) EXPECT_FALSE(isValidToken(bad)) << bad;
  EXPECT_TRUE(isValidToken("Ann_1-x"));
}

TEST(Pairing, InboxSubjectsAreReadOnlyForTheirOwner) {
  Address me{"ann", "1f"}, bob{"bob", "2e"};
  auto s = parseInbox(gameSubject(me, bob, "m1"), me);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->from, bob);
  EXPECT_EQ(s->tail, "m1");
  // In order: no tail, a token too many, another player's inbox, another prefix, an empty part in
  // the sender's address, and a wildcard in the sender's name.
  for (const char* bad : {"bg.p.ann.1f.bob.2e", "bg.p.ann.1f.bob.2e.m1.x", "bg.p.eve.1f.bob.2e.m1",
                          "bg.q.ann.1f.bob.2e.m1", "bg.p.ann.1f.bob..m1", "bg.p.ann.1f.b*b.2e.m1"})
    EXPECT_FALSE(parseInbox(bad, me)) << bad;
  EXPECT_EQ(seekerOf(seekSubject(bob)), bob);
  EXPECT_FALSE(seekerOf("bg.seek.v2.bob.2e"));
  EXPECT_FALSE(seekerOf("bg.seek.v1.bob"));
}

TEST(Pairing, ProposalsRoundTripAndHostileOnesAreRefused) {
  Proposal p{"abc123", {"bob", "2e"}, 0x40, {"KR", 17}};
  auto back = decodeProposal(encodeProposal(p));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->matchId, "abc123");
  EXPECT_EQ(back->peer, p.peer);
  EXPECT_EQ(back->colour, 0x40);
  EXPECT_EQ(back->peerInfo.country, "KR");
  EXPECT_EQ(back->peerInfo.wins, 17);
  EXPECT_TRUE(decodeProposal("match m bob.2e 32 - 0"));
  // Colours are written in decimal: 64 is 0x40 and 32 is 0x20, while 33 and the hex spelling are
  // refused. The double space leaves the match id empty, and 99999999999 does not fit in 32 bits.
  for (const char* bad : {"", "wait", "match", "match m bob.2e 33 KR 1", "match m bob.2e 64 KR -1",
                          "match m bob.2e 64 KR 99999999999", "match m bob 64 KR 1", "match ctl bob.2e 64 KR 1",
                          "match m.x bob.2e 64 KR 1", "match m bob.2e 64 K1 1", "match m bob.2e 64 KR 1 extra",
                          "match  bob.2e 64 KR 1", "match m bob.2e 0x40 KR 1"})
    EXPECT_FALSE(decodeProposal(bad)) << bad;
  EXPECT_TRUE(decodeSeek("seek - 0"));
  // The keyword is case-sensitive, and both the country and the number must be there with nothing
  // after them.
  for (const char* bad : {"seek", "seek KR", "seek KR x", "seek KRKR 1", "seek KR 1 1", "SEEK KR 1"})
    EXPECT_FALSE(decodeSeek(bad)) << bad;
}

TEST(Pairing, TheWaitingSlotReadsBackAndRefusesJunk) {
  matchmaker::Waiting w{{"ann", "1f"}, {"DE", 3}, 1234567};
  auto back = matchmaker::decodeWaiting(matchmaker::encodeWaiting(w));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->who, w.who);
  EXPECT_EQ(back->info.wins, 3);
  EXPECT_EQ(back->seenMs, 1234567);
  // The slot's text is an address, a seek and a time; these lack the seek, lack the time, have a
  // time that is no number, or have an address with only one part.
  for (const char* bad : {"", "ann.1f", "ann.1f seek DE 3", "ann.1f seek DE 3 x", "ann seek DE 3 1"})
    EXPECT_FALSE(matchmaker::decodeWaiting(bad)) << bad;
}

}  // namespace
