// Bytes from the broker, as a peer or anyone on the subject may send them: the
// frame decoder and the link never crash, an accepted frame is exactly what
// encoding it gives back, and no message is delivered twice.
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <set>
#include <vector>

#include "online/envelope.h"
#include "online/link.h"

// Input: frames, each as one length byte and that many bytes, 50 ms apart.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  online::Link link;
  std::vector<online::Payload> delivered;
  std::vector<std::vector<uint8_t>> due;
  std::set<uint32_t> dataSeqs;
  int64_t now = 0;
  for (size_t at = 0; at < size;) {
    const size_t n = std::min<size_t>(data[at], size - at - 1);
    const uint8_t* frame = data + at + 1;
    at += 1 + n;
    now += 50;
    online::Frame f;
    if (online::decodeFrame(frame, n, f)) {
      const auto again = online::encodeFrame(f);
      if (again.size() != n || !std::equal(again.begin(), again.end(), frame)) abort();
      if (f.kind == online::FrameKind::Data) dataSeqs.insert(f.seq);
    }
    link.receive(frame, n, now, delivered);
    due.clear();
    link.poll(now, due);
  }
  // Each data frame's number is delivered at most once.
  if (delivered.size() > dataSeqs.size()) abort();
  return 0;
}
