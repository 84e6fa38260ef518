/*
 * Keeps sent data until the peer's cumulative acknowledgement covers it, and holds early arrivals
 * until the gap before them closes. Outgoing frames carry received_, so ordinary data acknowledges
 * too. Nothing here runs on its own: the caller has to poll regularly for retries and
 * acknowledgements to go out.
 */
#include "link.h"

#include <algorithm>

namespace online {
namespace {
// Frames further ahead than this are dropped; the sender resends them later.
constexpr uint32_t kReorderWindow = 256;
}  // namespace

Link::Link(LinkTiming timing, int64_t now) : timing_(timing), lastSent_(now), lastHeard_(now) {}

std::vector<uint8_t> Link::stamp(Frame f, int64_t now) {
  f.ack = received_;
  ackDue_ = false;
  lastSent_ = now;
  return encodeFrame(f);
}

std::vector<uint8_t> Link::send(const Payload& m, int64_t now) {
  Frame f;
  f.kind = FrameKind::Data;
  f.seq = nextSeq_++;
  f.payload = m;
  // Stored without its final ack: stamp works on a copy, so a resend carries the ack current at
  // that time.
  unacked_.push_back({f, now + timing_.firstRetryMs, timing_.firstRetryMs});
  return stamp(f, now);
}

void Link::takeAck(uint32_t ack) {
  while (!unacked_.empty() && unacked_.front().frame.seq <= ack) unacked_.pop_front();
}

bool Link::receive(const uint8_t* p, size_t n, int64_t now, std::vector<Payload>& delivered) {
  Frame f;
  if (!decodeFrame(p, n, f)) return false;
  lastHeard_ = now;
  takeAck(f.ack);
  switch (f.kind) {
    case FrameKind::Bye:
      peerBye_ = true;
      return true;
    case FrameKind::Data:
      break;
    default:
      return true;
  }
  ackDue_ = true;  // a repeat also means our last ack was lost
  if (f.seq <= received_ || f.seq - received_ > kReorderWindow) return true;
  // With received_ at 3, frame 5 waits here; when 4 comes, both are delivered in order. emplace
  // ignores a repeat of a frame already waiting.
  early_.emplace(f.seq, f.payload);
  for (auto it = early_.find(received_ + 1); it != early_.end(); it = early_.find(received_ + 1)) {
    delivered.push_back(it->second);
    ++received_;
    early_.erase(it);
  }
  return true;
}

void Link::poll(int64_t now, std::vector<std::vector<uint8_t>>& out) {
  for (Pending& p : unacked_) {
    if (now < p.due) continue;
    // With the default timing and prompt polling, data sent at 0 goes again at 200, 600, 1400 and
    // 3000 ms, then every 2000 ms.
    p.backoff = std::min(p.backoff * 2, timing_.maxRetryMs);
    p.due = now + p.backoff;
    out.push_back(stamp(p.frame, now));
  }
  // Still set only if no data was resent above, as stamp clears it.
  if (ackDue_) {
    Frame f;
    f.kind = FrameKind::Ack;
    out.push_back(stamp(f, now));
  } else if (now - lastSent_ >= timing_.heartbeatMs) {
    Frame f;
    f.kind = FrameKind::Heartbeat;
    out.push_back(stamp(f, now));
  }
}

void Link::resendAll(int64_t now, std::vector<std::vector<uint8_t>>& out) {
  for (Pending& p : unacked_) {
    p.backoff = timing_.firstRetryMs;
    p.due = now + p.backoff;
    out.push_back(stamp(p.frame, now));
  }
}

std::vector<uint8_t> Link::hello(int64_t now) {
  Frame f;
  f.kind = FrameKind::Heartbeat;
  return stamp(f, now);
}

std::vector<uint8_t> Link::bye() {
  Frame f;
  f.kind = FrameKind::Bye;
  f.ack = received_;
  return encodeFrame(f);
}

}  // namespace online
