// Two desktop games as two processes find each other through the matchmaker
// and play a whole match over a real nats-server, as two players' windows do.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "game_process.h"
#include "nats_server.h"
#include "online/local_broker.h"

namespace {

using namespace testing_online;
using namespace std::chrono_literals;

// Every checker move of the match as seen from this side's board: (from, to);
// the peer's board is mirrored (cell c is 25 - c there).
std::vector<std::pair<int, int>> moves(const std::string& trace, bool mirrored) {
  std::vector<std::pair<int, int>> out;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    std::istringstream l(line);
    long tick;
    std::string kind;
    int from, to;
    if (l >> tick >> kind && kind == "move" && l >> from >> to)
      out.push_back(mirrored ? std::make_pair(25 - from, 25 - to) : std::make_pair(from, to));
  }
  return out;
}

class MatchProcesses : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.start());
    matchmaker = online::spawnProgram(BG_MATCHMAKER, {"--nats", server.url()}, testDir("match") + "/matchmaker.log");
    ASSERT_GT(matchmaker, 0);
    ann.dir = testDir("match/ann");
    bob.dir = testDir("match/bob");
  }
  void TearDown() override {
    ann.kill();
    bob.kill();
    online::stopChild(matchmaker);
  }
  // Waits until the trace shows this many moves (false after the limit).
  static bool waitForMoves(const Game& g, size_t n, std::chrono::seconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (moves(g.trace(), false).size() >= n) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }

  NatsServer server;
  pid_t matchmaker = -1;
  Game ann, bob;
};

TEST_F(MatchProcesses, AWholeMatchThroughABrokerRestartAgreesMoveForMoveAndCountsBothResults) {
  ann.start("ann", server.url(), 11);
  bob.start("bob", server.url(), 12);
  // Mid-match the broker goes away and comes back on the same port.
  ASSERT_TRUE(waitForMoves(ann, 12, 60s)) << bg::test::readBytes(ann.dir + "/stderr.txt");
  ASSERT_TRUE(server.restart());
  EXPECT_EQ(ann.wait(120s), 0) << bg::test::readBytes(ann.dir + "/stderr.txt");
  EXPECT_EQ(bob.wait(30s), 0) << bg::test::readBytes(bob.dir + "/stderr.txt");

  const auto a = moves(ann.trace(), false), b = moves(bob.trace(), true);
  EXPECT_GT(a.size(), 30u);
  EXPECT_EQ(a, b) << "both boards saw the same moves";
  const bool annWon = ann.traceHas(" result win"), bobWon = bob.traceHas(" result win");
  EXPECT_NE(annWon, bobWon) << "one winner";
  EXPECT_NE(ann.traceHas(" result lose"), bob.traceHas(" result lose"));
  const std::string winner = "wins 1\nlosses 0\n", loser = "wins 0\nlosses 1\n";
  EXPECT_NE((annWon ? ann : bob).cloud().find(winner), std::string::npos) << (annWon ? ann : bob).cloud();
  EXPECT_NE((annWon ? bob : ann).cloud().find(loser), std::string::npos) << (annWon ? bob : ann).cloud();
  EXPECT_FALSE(ann.traceHas(" dialog 9") || bob.traceHas(" dialog 9")) << "no unstable network";
}

TEST_F(MatchProcesses, AKilledPeerIsGoneAfterAboutFiveSecondsAndTheGameInPlayCountsAWin) {
  ann.start("ann", server.url(), 21);
  // Started later than ann's wait lasts on a fast clock: ann seeks again.
  std::this_thread::sleep_for(2500ms);
  bob.start("bob", server.url(), 22);
  ASSERT_TRUE(waitForMoves(ann, 6, 60s)) << bg::test::readBytes(ann.dir + "/stderr.txt");
  bob.kill();
  const auto killedAt = std::chrono::steady_clock::now();
  // The opponent-left dialog, whose OK the demo taps, ends ann's run.
  EXPECT_EQ(ann.wait(30s), 0) << bg::test::readBytes(ann.dir + "/stderr.txt");
  const auto after = std::chrono::steady_clock::now() - killedAt;
  EXPECT_GT(after, 4s);
  EXPECT_LT(after, 15s);
  EXPECT_TRUE(ann.traceHas(" dialog 8"));
  EXPECT_NE(ann.cloud().find("wins 1\nlosses 0\n"), std::string::npos) << ann.cloud();
}

}  // namespace
