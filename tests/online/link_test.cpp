// The envelope over a channel that loses, repeats and reorders frames: both
// sides still get every message once, in order.
#include <gtest/gtest.h>

#include <random>

#include "online/link.h"

namespace {

using online::Frame;
using online::FrameKind;
using online::Link;
using online::Payload;

// Runs two Link objects against each other on a simulated clock, so loss, delay and silence are
// tested without a network or real waiting. Bytes from send() and poll() go through a Channel, or
// straight into the other side's receive(), which adds what is ready for the game to a vector of
// payloads. The caller passes the time into these calls and must keep polling, since timed retries
// and heartbeats come out of poll(). Further tests use a single link to pin down retry times, the
// silence limit and the refusal of malformed frames.
struct Profile {
  const char* name;
  double loss, duplicate;
  int maxDelayMs;  // a random delay up to this reorders frames
};

// One direction of the channel, on a simulated clock.
class Channel {
 public:
  Channel(const Profile& p, uint32_t seed) : p_(p), rng_(seed) {}
  void push(const std::vector<uint8_t>& f, int64_t now) {
    std::uniform_real_distribution<double> u(0, 1);
    // u(rng_) is below 1 and can be 0, so a rate of 0 never fires. Loss is drawn before
    // duplication: a lost frame leaves no copy.
    if (u(rng_) < p_.loss) return;
    int copies = u(rng_) < p_.duplicate ? 2 : 1;
    // Each copy draws its own delay, so the second may overtake the first.
    for (int k = 0; k < copies; ++k)
      inFlight_.push_back({now + static_cast<int64_t>(u(rng_) * p_.maxDelayMs), f});
  }
  template <class F>
  void deliverDue(int64_t now, F&& onFrame) {
    for (size_t k = 0; k < inFlight_.size();) {
      if (inFlight_[k].first <= now) {
        // Copied out because erase destroys the entry; k then stays, as the next entry has moved
        // into its place. Frames due in the same step go out in push order, not by due time.
        auto f = inFlight_[k].second;
        inFlight_.erase(inFlight_.begin() + static_cast<long>(k));
        onFrame(f);
      } else {
        ++k;
      }
    }
  }

 private:
  Profile p_;
  std::mt19937 rng_;
  std::vector<std::pair<int64_t, std::vector<uint8_t>>> inFlight_;
};

// Splits n into seven-bit halves so neither byte turns negative: 1000 becomes 104 and 7 (7 * 128 +
// 104).
Payload numbered(int n) {
  Payload p{};
  p[0] = 109;
  p[1] = static_cast<int8_t>(n & 0x7f);
  p[2] = static_cast<int8_t>(n >> 7);
  return p;
}

class LinkOverChannel : public ::testing::TestWithParam<Profile> {};

TEST_P(LinkOverChannel, EveryMessageArrivesOnceInOrderBothWays) {
  const Profile& prof = GetParam();
  Link a({}, 0), b({}, 0);
  Channel ab(prof, 1), ba(prof, 2);
  std::vector<Payload> gotByA, gotByB;
  std::vector<Payload> sentByA, sentByB;
  std::mt19937 rng(3);
  // Outlives the loop because the peerLost checks at the end need the time at which it stopped.
  int64_t t = 0;
  for (; t < 60000; t += 10) {
    // One chance in 7 per 10 ms step is a message about every 70 ms, so 150 take some 10 s; the
    // rest of the minute is left for retries.
    if (sentByA.size() < 150 && rng() % 7 == 0) {
      sentByA.push_back(numbered(static_cast<int>(sentByA.size())));
      ab.push(a.send(sentByA.back(), t), t);
    }
    if (sentByB.size() < 150 && rng() % 9 == 0) {
      // Starts at 1000 so that a message handed back to its own sender could not pass for one of
      // the other side's.
      sentByB.push_back(numbered(1000 + static_cast<int>(sentByB.size())));
      ba.push(b.send(sentByB.back(), t), t);
    }
    std::vector<std::vector<uint8_t>> out;
    a.poll(t, out);
    for (auto& f : out) ab.push(f, t);
    out.clear();
    b.poll(t, out);
    for (auto& f : out) ba.push(f, t);
    // receive() must accept repeats and early frames as well formed; only the comparison after the
    // loop shows that they were not delivered twice or out of order.
    ab.deliverDue(t, [&](const std::vector<uint8_t>& f) { EXPECT_TRUE(b.receive(f.data(), f.size(), t, gotByB)); });
    ba.deliverDue(t, [&](const std::vector<uint8_t>& f) { EXPECT_TRUE(a.receive(f.data(), f.size(), t, gotByA)); });
    if (sentByA.size() == 150 && sentByB.size() == 150 && a.unacked() == 0 && b.unacked() == 0) break;
  }
  EXPECT_EQ(gotByB, sentByA);
  EXPECT_EQ(gotByA, sentByB);
  EXPECT_EQ(a.unacked(), 0u);
  EXPECT_EQ(b.unacked(), 0u);
  EXPECT_FALSE(a.peerLost(t));
  EXPECT_FALSE(b.peerLost(t));
}

// Delays of up to 400 ms exceed the first retry at 200 ms, so "reordering" brings repeats too. The
// names become test name suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Channels, LinkOverChannel,
                         ::testing::Values(Profile{"perfect", 0, 0, 0}, Profile{"lossy", 0.3, 0, 5},
                                           Profile{"duplicating", 0, 0.5, 5}, Profile{"reordering", 0, 0, 400},
                                           Profile{"everything", 0.25, 0.3, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Link, IdleSidesKeepEachOtherAliveWithHeartbeats) {
  Link a({}, 0), b({}, 0);
  std::vector<Payload> none;
  // 20 s is four times the silence limit, so a side that sent nothing while idle would be reported
  // lost.
  for (int64_t t = 0; t <= 20000; t += 100) {
    std::vector<std::vector<uint8_t>> out;
    a.poll(t, out);
    for (auto& f : out) b.receive(f.data(), f.size(), t, none);
    out.clear();
    b.poll(t, out);
    for (auto& f : out) a.receive(f.data(), f.size(), t, none);
    ASSERT_FALSE(a.peerLost(t)) << t;
    ASSERT_FALSE(b.peerLost(t)) << t;
  }
  EXPECT_TRUE(none.empty());
}

TEST(Link, SilenceOfFiveSecondsLosesThePeer) {
  Link a({}, 0);
  EXPECT_FALSE(a.peerLost(4999));
  EXPECT_TRUE(a.peerLost(5000));
  // Counting restarts here, so 9000 is only 4000 ms of silence. The loss reported at 5000 is not
  // final.
  a.pauseSilence(5000);  // the broker was away: the peer's silence does not count
  EXPECT_FALSE(a.peerLost(9000));
}

TEST(Link, RetransmissionBacksOffAndAReconnectResendsAtOnce) {
  Link a({}, 0);
  a.send(numbered(1), 0);
  a.send(numbered(2), 0);
  std::vector<int64_t> resentAt;
  for (int64_t t = 0; t <= 7000; t += 10) {
    std::vector<std::vector<uint8_t>> out;
    a.poll(t, out);
    // Byte 4 is the low byte of the sequence number, so this follows the first message only.
    for (auto& f : out)
      if (f[0] == static_cast<uint8_t>(FrameKind::Data) && f[4] == 1) resentAt.push_back(t);
  }
  // 200 ms, then doubling to at most 2 s between tries.
  ASSERT_GE(resentAt.size(), 5u);
  // Gaps of 200, 400, 800 and 1600 ms, then 2000 instead of 3200 because of the cap.
  EXPECT_EQ(resentAt[0], 200);
  EXPECT_EQ(resentAt[1], 600);
  EXPECT_EQ(resentAt[2], 1400);
  EXPECT_EQ(resentAt[3], 3000);
  EXPECT_EQ(resentAt[4], 5000);
  std::vector<std::vector<uint8_t>> out;
  // Both unacknowledged messages come out whatever their back-off has reached.
  a.resendAll(5001, out);
  EXPECT_EQ(out.size(), 2u);
}

TEST(Envelope, MalformedFramesAreRefusedAndDeliverNothing) {
  Frame data;
  data.kind = FrameKind::Data;
  data.seq = 1;
  auto good = online::encodeFrame(data);
  // Takes the frame by value, so each case damages a fresh copy of good.
  auto bad = [](std::vector<uint8_t> f, size_t at, uint8_t v) {
    f[at] = v;
    return f;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"header only for data", std::vector<uint8_t>(good.begin(), good.begin() + 9)},
      {"data one byte long", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"data one byte over", [&] { auto f = good; f.push_back(0); return f; }()},
      {"kind 0", bad(good, 0, 0)},
      {"kind 5", bad(good, 0, 5)},
      {"kind 255", bad(good, 0, 255)},
      {"data numbered 0", [&] { auto f = good; f[4] = 0; return f; }()},
      {"heartbeat with a body", [&] { auto f = good; f[0] = 2; return f; }()},
      {"ack with a sequence number", [] { std::vector<uint8_t> f(9, 0); f[0] = 3; f[4] = 7; return f; }()},
  };
  for (const auto& c : cases) {
    Link l({}, 0);
    std::vector<Payload> got;
    EXPECT_FALSE(l.receive(c.bytes.data(), c.bytes.size(), 10, got)) << c.what;
    EXPECT_TRUE(got.empty()) << c.what;
    // Had the frame at 10 ms counted as heard, only 4990 ms would have passed and the peer would
    // not be lost yet.
    EXPECT_TRUE(l.peerLost(5000)) << c.what << ": a malformed frame is no sign of life";
  }
}

TEST(Link, AnAckForDataNeverSentIsHarmless) {
  Link a({}, 0);
  a.send(numbered(1), 0);
  Frame f;
  f.kind = FrameKind::Ack;
  f.ack = 0xffffffff;
  auto bytes = online::encodeFrame(f);
  std::vector<Payload> got;
  EXPECT_TRUE(a.receive(bytes.data(), bytes.size(), 1, got));
  // An ack covers everything up to its number, so this one releases message 1; the next number
  // still follows from what was sent.
  EXPECT_EQ(a.unacked(), 0u);
  // Later data still goes out and is numbered on.
  auto next = a.send(numbered(2), 2);
  Frame d;
  ASSERT_TRUE(online::decodeFrame(next.data(), next.size(), d));
  EXPECT_EQ(d.seq, 2u);
}

}  // namespace
