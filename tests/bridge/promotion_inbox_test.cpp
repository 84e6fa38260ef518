// The promotion helper's entries: host threads hand copies to the main thread,
// which gives them to the receiver in arrival order, also when the receiver
// comes later.
#include "bridge/promotion_inbox.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/main_queue.h"

namespace {

using bg::promotion_inbox::MoreSet;
using bg::promotion_inbox::Receiver;

struct Taken {
  std::vector<MoreSet> sets;
  std::vector<std::string> packages;
};

// The handlers hold a reference to taken, so it has to live as long as the receiver may still be
// handed entries; both tests empty the queue before theirs goes out of scope.
Receiver receiverInto(Taken& taken) {
  Receiver r;
  r.moreSet = [&taken](const MoreSet& v) { taken.sets.push_back(v); };
  r.installPackage = [&taken](const std::string& p) { taken.packages.push_back(p); };
  return r;
}

class PromotionInboxTest : public ::testing::Test {
 protected:
  // The receiver is set through a free function and outlasts the fixture. An empty one replaces it
  // here, because its handlers refer to a Taken that ended with the test body.
  void TearDown() override {
    bg::runMainQueue();
    bg::promotion_inbox::setReceiver({});
  }
};

TEST_F(PromotionInboxTest, ValuesAreCopiedAndNullsChecked) {
  Taken taken;
  bg::promotion_inbox::setReceiver(receiverInto(taken));
  std::string own = "com.quellark.backgammon";
  // A null country is let through and arrives as an empty string. The three calls after it pass
  // null as the own key, the fifth argument and the first argument in turn, and each of those
  // entries is dropped whole.
  MoreManager_NativeMoreSet("AOS_PACKAGE", "webp", nullptr, own.c_str(), "", 1, 1);
  own.assign("overwritten by the host");  // the entry copied it
  MoreManager_NativeMoreSet("AOS_PACKAGE", "webp", "KR", nullptr, "", 0, 0);
  MoreManager_NativeMoreSet("AOS_PACKAGE", "webp", "KR", "com.a", nullptr, 0, 0);
  MoreManager_NativeMoreSet(nullptr, "webp", "KR", "com.a", "", 0, 0);
  MoreManager_NativeInstallPackage(nullptr);
  MoreManager_NativeInstallPackage("com.quellark.checkers");
  EXPECT_TRUE(taken.sets.empty());  // nothing before the main thread's turn
  bg::runMainQueue();
  ASSERT_EQ(taken.sets.size(), 1u);
  EXPECT_EQ(taken.sets[0].ownKey, "com.quellark.backgammon");
  EXPECT_EQ(taken.sets[0].country, "");
  EXPECT_EQ(taken.sets[0].screen, 1);
  EXPECT_EQ(taken.sets[0].suppressFirst, 1);
  EXPECT_EQ(taken.packages, std::vector<std::string>{"com.quellark.checkers"});
}

TEST_F(PromotionInboxTest, HostThreadsBeforeTheReceiverAreDeliveredInOrderOnTheMainThread) {
  constexpr int kThreads = 4, kEach = 50;
  std::vector<std::thread> host;
  for (int t = 0; t < kThreads; ++t) {
    host.emplace_back([t] {
      for (int i = 0; i < kEach; ++i) {
        const std::string package = "com.t" + std::to_string(t) + "." + std::to_string(i);
        MoreManager_NativeInstallPackage(package.c_str());
      }
      MoreManager_NativeMoreSet("iOS_APPID", "png", "JP", "own", "", t, 0);
    });
  }
  // Joining first means that all 200 packages and 4 sets are handed in before the main thread
  // takes its turn.
  for (auto& th : host) th.join();
  bg::runMainQueue();  // no receiver yet: kept

  Taken taken;
  const std::thread::id main = std::this_thread::get_id();
  Receiver r = receiverInto(taken);
  bool onMain = true;
  r.installPackage = [&](const std::string& p) {
    onMain = onMain && std::this_thread::get_id() == main;
    taken.packages.push_back(p);
  };
  // Setting the receiver delivers the kept entries before it returns: the checks follow with no
  // further run of the main queue.
  bg::promotion_inbox::setReceiver(r);
  EXPECT_TRUE(onMain);
  ASSERT_EQ(taken.packages.size(), size_t(kThreads * kEach));
  EXPECT_EQ(taken.sets.size(), size_t(kThreads));
  // Each host thread's own entries keep their order.
  for (int t = 0; t < kThreads; ++t) {
    // Starting at -1 makes 0 the first number accepted. "com.t2.17" must come after "com.t2.16",
    // while entries of other threads may stand between them.
    int last = -1;
    for (const std::string& p : taken.packages) {
      const std::string prefix = "com.t" + std::to_string(t) + ".";
      if (p.rfind(prefix, 0) != 0) continue;
      const int i = std::stoi(p.substr(prefix.size()));
      EXPECT_EQ(i, last + 1);
      last = i;
    }
    EXPECT_EQ(last, kEach - 1);
  }
}

}  // namespace
