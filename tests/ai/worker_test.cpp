// The worker hand-off: requests, results, leaving in every state, spurious
// wake-ups, successive matches and a thread that cannot be started.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <sched.h>
#include <set>
#include <string>
#include <thread>

#include "ai/ai.h"
#include "ai/worker.h"
#include "positions.h"
#include "rules/random.h"

namespace {

std::set<int> thread_ids() {
  std::set<int> ids;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/task"))
    ids.insert(std::stoi(e.path().filename()));
  return ids;
}

// How many threads not in `before` are alive, once that number is `expected`
// or ten seconds passed. A joined thread stays listed a moment after
// pthread_join returns (the kernel wakes the joiner before the thread's exit
// is complete), and a thread of an earlier test may still be leaving then.
size_t threads_since(const std::set<int>& before, size_t expected) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    const std::set<int> now = thread_ids();
    const size_t fresh = std::count_if(now.begin(), now.end(), [&](int id) { return before.count(id) == 0; });
    if (fresh == expected || std::chrono::steady_clock::now() > end) return fresh;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

int refuse_thread(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) { return EAGAIN; }

// A 1-1 with many checkers spread out: one of the slower turns to search.
AiPosition busy_position() {
  const int8_t board[kBoardCells] = {0, 0, 0, 0, 0, 0, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41,
                                     0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x23, 0x24, 0x24, 0x24, 0, 0, 0};
  return make_position(board, 1, 1);
}

// What the computer plays here without a worker, for comparison.
std::string direct_choice(const AiPosition& position, uint8_t level) {
  load_position(position);
  game_seed(3);
  B_Play_ai(level);
  int8_t moves[8];
  B_Find_AI_Move(moves);
  return std::string(reinterpret_cast<char*>(moves), 8);
}

TEST(AiWorker, RequestComputesOnTheWorkerAndTakeHandsTheResultOver) {
  const AiPosition position = busy_position();
  const std::string expected = direct_choice(position, 3);
  AiWorker worker;
  ASSERT_TRUE(worker.threaded());
  int8_t moves[8];
  EXPECT_EQ(worker.take(moves), -1);
  load_position(position);
  const RulesSnapshot before = RulesSnapshot::take();
  game_seed(3);
  worker.request(3);
  // Polled while the worker computes, the way the match timer polls it.
  while (!worker.poll()) sched_yield();
  EXPECT_TRUE(RulesSnapshot::take() == before);
  EXPECT_EQ(worker.take(moves), B_Find_AI_Move(moves));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(moves), 8), expected);
  EXPECT_FALSE(worker.poll());
  EXPECT_EQ(worker.take(moves), -1);
}

TEST(AiWorker, LeavingWhileItComputesWaitsForTheComputationAndEndsTheThread) {
  const std::set<int> threadsBefore = thread_ids();
  load_position(busy_position());
  const RulesSnapshot before = RulesSnapshot::take();
  {
    AiWorker worker;
    const int done = worker.computations();
    worker.request(3);
    worker.waitComputing();
    EXPECT_EQ(worker.computations(), done + 1);
  }
  EXPECT_EQ(g_bAiCalDone, 1);  // the computation finished before the thread was joined
  EXPECT_TRUE(RulesSnapshot::take() == before);
  EXPECT_EQ(threads_since(threadsBefore, 0), 0u);
}

TEST(AiWorker, LeavingWhileItWaitsEndsTheThreadWithoutComputing) {
  const std::set<int> threadsBefore = thread_ids();
  int computations = 0;
  {
    AiWorker worker;
    computations = worker.computations();
  }
  AiWorker probe(&refuse_thread);
  EXPECT_EQ(probe.computations(), computations);
  EXPECT_EQ(threads_since(threadsBefore, 0), 0u);
}

TEST(AiWorker, ASpuriousWakeUpStartsNothing) {
  load_position(busy_position());
  const RulesSnapshot before = RulesSnapshot::take();
  AiWorker worker;
  worker.waitIdle();
  // Wait for the worker to sit in its wait before signalling without a request.
  const int computations = worker.computations();
  for (int round = 0; round < 3; ++round) {
    const int seen = worker.wakeups();
    while (true) {
      pthread_mutex_lock(&g_synMutex);
      pthread_cond_signal(&g_SynCond);
      pthread_mutex_unlock(&g_synMutex);
      if (worker.wakeups() > seen) break;
      sched_yield();
    }
  }
  EXPECT_EQ(worker.computations(), computations);
  EXPECT_FALSE(worker.poll());
  EXPECT_TRUE(RulesSnapshot::take() == before);
}

TEST(AiWorker, CancelDropsThePendingResult) {
  load_position(busy_position());
  const RulesSnapshot before = RulesSnapshot::take();
  AiWorker worker;
  worker.request(3);
  worker.cancel();
  EXPECT_FALSE(worker.poll());
  EXPECT_TRUE(RulesSnapshot::take() == before);
  // The worker still serves the next request after a cancel.
  worker.request(1);
  worker.waitIdle();
  int8_t moves[8];
  EXPECT_GT(worker.take(moves), 0);
}

TEST(AiWorker, ASecondRequestReplacesTheFirst) {
  // With 6-1 here level 1 makes a point and level 2 hits the blot on 2.
  const int8_t board[kBoardCells] = {0, 0, 0x21, 0, 0, 0, 0, 0x41, 0x42, 0, 0, 0, 0, 0x4C,
                                     0, 0, 0, 0, 0, 0, 0x2E, 0, 0, 0, 0, 0, 0, 0};
  AiWorker worker;
  load_position(make_position(board, 6, 1));
  worker.request(1);
  worker.request(2);
  worker.waitIdle();
  int8_t moves[8];
  ASSERT_EQ(worker.take(moves), 2);
  apply_moves(moves, 2);
  EXPECT_EQ(g_cBoard[kMeBar], 1);
}

TEST(AiWorker, SuccessiveMatchesEachRunTheirOwnWorker) {
  const std::set<int> threadsBefore = thread_ids();
  const AiPosition position = busy_position();
  for (int match = 0; match < 3; ++match) {
    AiWorker worker;
    ASSERT_TRUE(worker.threaded());
    load_position(position);
    worker.request(2);
    worker.waitIdle();
    int8_t moves[8];
    EXPECT_EQ(worker.take(moves), 4) << "match " << match;
  }
  // A new match built before the old one is released: the old worker is stopped
  // first and its destructor leaves the new one alone.
  auto* old = new AiWorker;
  AiWorker current;
  delete old;
  load_position(position);
  current.request(1);
  current.waitIdle();
  EXPECT_TRUE(current.poll());
  EXPECT_EQ(threads_since(threadsBefore, 1), 1u);
}

TEST(AiWorker, WithoutAThreadTheRequestComputesOnTheCaller) {
  // A match whose thread started and ended, then one whose thread cannot start:
  // the second must neither hang nor join the first one's thread again.
  { AiWorker earlier; }
  const AiPosition position = make_position(random_positions(1, 9)[0].board, 4, 2);
  const std::string expected = direct_choice(position, 2);
  AiWorker worker(&refuse_thread);
  EXPECT_FALSE(worker.threaded());
  load_position(position);
  game_seed(3);
  worker.request(2);
  ASSERT_TRUE(worker.poll());
  int8_t moves[8];
  worker.take(moves);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(moves), 8), expected);
  worker.cancel();
  worker.waitIdle();
}

}  // namespace
