// The envelope around every game message between two players. The broker
// delivers at most once, so each frame carries a sequence number and the
// cumulative acknowledgement of what its sender has received.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>


namespace online {

// One game message: the same 16 signed bytes the game queues.
using Payload = std::array<int8_t, 16>;
inline constexpr size_t kPayloadSize = 16;

enum class FrameKind : uint8_t { Data = 1, Heartbeat = 2, Ack = 3, Bye = 4 };

struct Frame {
  FrameKind kind = FrameKind::Heartbeat;
  uint32_t seq = 0;   // data: this frame's number, from 1; other kinds: 0
  uint32_t ack = 0;   // every data frame up to this number has arrived
  Payload payload{};  // data only
};

// kind, seq, ack, then the 16 message bytes for data.
inline constexpr size_t kHeaderSize = 9;
inline constexpr size_t kDataFrameSize = kHeaderSize + kPayloadSize;

std::vector<uint8_t> encodeFrame(const Frame& f);
// false for anything that is not a well-formed frame (size, kind, numbers).
bool decodeFrame(const uint8_t* p, size_t n, Frame& out);

}  // namespace online
