// Host threads append and set their values while the main thread polls the count,
// takes one message per tick and reads the values.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "bridge/message_queue.h"
#include "settings/settings.h"

namespace {

// Four threads append 2000 numbered messages each while this thread takes them. Order between
// producers is open, but each one's own numbers must arrive without a gap.
TEST(MessageQueueThreads, ConcurrentProducersLoseNothingAndKeepEachProducersOrder) {
  constexpr int kProducers = 4;
  constexpr int kPerProducer = 2000;
  messageClear();
  // Holds the producers back until all of them exist, so that their appends overlap.
  std::atomic<bool> go{false};
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([p, &go] {
      while (!go.load()) std::this_thread::yield();
      for (int n = 0; n < kPerProducer; ++n) {
        // Byte 0 is the producer plus one, as kind 0 means an empty queue. The number is split
        // into 7-bit halves to stay non-negative in int8_t: 1999 becomes 79 and 15, and 79 | (15
        // << 7) is 1999 again.
        int8_t msg[16] = {static_cast<int8_t>(p + 1), static_cast<int8_t>(n & 0x7F),
                          static_cast<int8_t>(n >> 7)};
        // Alternates the two entry points, so order must hold across both and not just within one.
        if (n % 2) {
          setGooPlayOppScore(msg, n, 0);
        } else {
          setGooPlayMessage(msg, 3);
        }
        if (n % 100 == 0) {  // the host's other plain values, read by the main thread below
          setGooPlayCloudData(n, n, msg, 3);
          alarmExecute();
        }
      }
    });
  }
  go = true;
  std::vector<int> next(kProducers, 0);
  int taken = 0;
  while (taken < kProducers * kPerProducer) {
    if (getMessageCount() < 1) {
      std::this_thread::yield();
      continue;
    }
    // This is the only thread that takes messages, so a count of at least 1 cannot drop to 0
    // before this call.
    getMessage();
    ASSERT_NE(ex_cGooMsg[0], 0) << "the count promised a message";
    int p = ex_cGooMsg[0] - 1;
    int n = ex_cGooMsg[1] | (ex_cGooMsg[2] << 7);
    // One comparison catches loss, duplicates and reordering, since each would make n differ from
    // the next expected number.
    ASSERT_EQ(n, next[p]) << "producer " << p;
    ++next[p];
    ++taken;
    (void)ex_nPlayer2Win.load();
    (void)(ex_nPlayer1Win.load() + ex_nPlayer1Lose.load() + ex_cAchevement[5].load() + ex_bInvite.load());
  }
  for (auto& t : producers) t.join();
  EXPECT_EQ(getMessageCount(), 0);
}

TEST(MessageQueueThreads, ClearingWhileProducersAppendKeepsCountAndListInStep) {
  messageClear();
  std::atomic<bool> stop{false};
  std::thread producer([&] {
    const int8_t msg[16] = {109};
    while (!stop.load()) setGooPlayMessage(msg);
  });
  for (int k = 0; k < 2000; ++k) {
    // Clears on every third round only, so getMessage meets both filled and freshly emptied
    // queues.
    if (k % 3 == 0) messageClear();
    getMessage();
  }
  stop = true;
  producer.join();
  // Read after the join, when nothing changes the queue any more, and before the lock is taken, so
  // getMessageCount is free to use that lock itself.
  int count = getMessageCount();
  std::lock_guard<std::mutex> lock(g_MsgLock);
  EXPECT_EQ(count, static_cast<int>(msgList.size()));
}

}  // namespace
