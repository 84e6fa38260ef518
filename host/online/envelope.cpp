/*
 * Turns frames into bytes and back, with numbers in big-endian order whatever the machine.
 * encodeFrame picks the size from the kind and decodeFrame accepts just those sizes, so the two
 * must change together.
 */
#include "envelope.h"

#include <cstring>

namespace online {
namespace {

void put32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

uint32_t get32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

std::vector<uint8_t> encodeFrame(const Frame& f) {
  const bool data = f.kind == FrameKind::Data;
  std::vector<uint8_t> out(data ? kDataFrameSize : kHeaderSize);
  out[0] = static_cast<uint8_t>(f.kind);
  // Must be 0 for the other kinds, or decodeFrame refuses the frame.
  put32(&out[1], data ? f.seq : 0);
  put32(&out[5], f.ack);
  if (data) std::memcpy(&out[kHeaderSize], f.payload.data(), kPayloadSize);
  return out;
}

bool decodeFrame(const uint8_t* p, size_t n, Frame& out) {
  if (!p || n < kHeaderSize) return false;
  const uint8_t kind = p[0];
  if (kind < 1 || kind > 4) return false;
  // Filled aside and copied at the end, so a refused frame leaves `out` untouched.
  Frame f;
  f.kind = static_cast<FrameKind>(kind);
  f.seq = get32(p + 1);
  f.ack = get32(p + 5);
  if (f.kind == FrameKind::Data) {
    if (n != kDataFrameSize || f.seq == 0) return false;
    std::memcpy(f.payload.data(), p + kHeaderSize, kPayloadSize);
  } else if (n != kHeaderSize || f.seq != 0) {
    return false;
  }
  out = f;
  return true;
}

}  // namespace online
