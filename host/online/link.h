// Reliable, ordered delivery of game messages over a channel that may lose,
// repeat or reorder frames. Pure state: the caller passes the time in
// milliseconds and publishes the frames it is handed.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "envelope.h"

namespace online {

struct LinkTiming {
  int64_t firstRetryMs = 200;    // resend unacknowledged data after this...
  int64_t maxRetryMs = 2000;     // ...doubling up to this
  int64_t heartbeatMs = 1000;    // say something after this long idle
  int64_t peerLostMs = 5000;     // silence after which the peer is gone
};

class Link {
 public:
  explicit Link(LinkTiming timing = {}, int64_t now = 0);

  // A data frame for the message, kept until the peer acknowledges it.
  std::vector<uint8_t> send(const Payload& m, int64_t now);
  // Takes one frame from the peer. Messages now deliverable in order are
  // appended to `delivered`; duplicates and malformed frames deliver nothing.
  // false when the frame was malformed.
  bool receive(const uint8_t* p, size_t n, int64_t now, std::vector<Payload>& delivered);
  // Frames due by now: retransmissions, an acknowledgement, a heartbeat.
  void poll(int64_t now, std::vector<std::vector<uint8_t>>& out);
  // After a reconnect: everything unacknowledged at once, with fresh back-off.
  void resendAll(int64_t now, std::vector<std::vector<uint8_t>>& out);
  std::vector<uint8_t> bye();
  // A heartbeat now: tells a new peer we are really in this match.
  std::vector<uint8_t> hello(int64_t now);

  // Silence time counts only while `connected` says the broker could carry frames.
  void pauseSilence(int64_t now) { lastHeard_ = now; }
  bool peerLost(int64_t now) const { return now - lastHeard_ >= timing_.peerLostMs; }
  bool peerSaidBye() const { return peerBye_; }
  size_t unacked() const { return unacked_.size(); }

 private:
  struct Pending {
    Frame frame;
    int64_t due = 0;
    int64_t backoff = 0;
  };
  std::vector<uint8_t> stamp(Frame f, int64_t now);
  void takeAck(uint32_t ack);

  LinkTiming timing_;
  uint32_t nextSeq_ = 1;
  uint32_t received_ = 0;  // every data frame up to this one has been delivered
  std::deque<Pending> unacked_;
  std::map<uint32_t, Payload> early_;  // arrived ahead of a gap
  bool ackDue_ = false;
  bool peerBye_ = false;
  int64_t lastSent_ = 0;
  int64_t lastHeard_ = 0;
};

}  // namespace online
