/*
 * Checks the layer that carries calls to host methods: lookup, answers, recording and tracing. A
 * test registers a handler under a class, name and signature, makes a call of the matching return
 * type, then reads the recorded calls or the traced lines. Registry, recording switch and trace
 * sink are shared by the whole process, so the fixture sets up the first two before each test and
 * resets all three after it.
 */
#include "platform/host_call.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/trace.h"

namespace {

using bg::HostArg;
using bg::HostMethod;
using bg::HostResult;

const HostMethod kQuery{"test/Host", "isReady", "()Z"};
const HostMethod kName{"test/Host", "name", "(I)Ljava/lang/String;"};

class HostCallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bg::clearHostMethods();
    bg::setHostCallRecording(true);
  }
  // The sink must go too: the tracing test installs one that refers to its local vector, which no
  // longer exists once the test body has returned.
  void TearDown() override {
    bg::clearHostMethods();
    bg::setHostCallRecording(false);
    bg::trace::setSink({});
  }
};

TEST_F(HostCallTest, MissingMethodDoesNothingAndAnswersFalseOrEmpty) {
  bg::hostCallVoid({"test/Host", "absent", "()V"});
  EXPECT_FALSE(bg::hostCallBool(kQuery));
  EXPECT_EQ(bg::hostCallString(kName, {HostArg::ofInt(3)}), "");
  auto calls = bg::recordedHostCalls();
  // Calls without a handler are recorded as well, with found false, so a test can tell "never
  // called" from "called but not registered".
  ASSERT_EQ(calls.size(), 3u);
  for (const auto& c : calls) EXPECT_FALSE(c.found);
}

TEST_F(HostCallTest, LookupNeedsClassNameAndSignatureToMatch) {
  bg::registerHostMethod(kQuery, [](const bg::HostArgs&) { return HostResult{true, {}}; });
  EXPECT_TRUE(bg::hostCallBool(kQuery));
  // Each of these two lookups differs from kQuery in exactly one part, first the class and then
  // the signature, so a match on the name alone would fail here.
  EXPECT_FALSE(bg::hostCallBool({"test/Other", "isReady", "()Z"}));
  EXPECT_FALSE(bg::hostCallBool({"test/Host", "isReady", "(I)Z"}));
  bg::unregisterHostMethod(kQuery);
  EXPECT_FALSE(bg::hostCallBool(kQuery));
}

TEST_F(HostCallTest, HandlerReceivesArgumentsAndAnswersString) {
  bg::HostArgs seen;
  // Captures seen by reference, so the arguments can still be compared after the call. The answer
  // is built from them: -7 gives "n-7".
  bg::registerHostMethod(kName, [&](const bg::HostArgs& args) {
    seen = args;
    return HostResult{false, "n" + std::to_string(args[0].i)};
  });
  EXPECT_EQ(bg::hostCallString(kName, {HostArg::ofInt(-7)}), "n-7");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], HostArg::ofInt(-7));
  auto calls = bg::recordedHostCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].found);
  EXPECT_EQ(calls[0].method, kName);
  EXPECT_EQ(calls[0].args, seen);
}

TEST_F(HostCallTest, HandlerMayRegisterWhileBeingCalled) {
  const HostMethod later{"test/Host", "later", "()V"};
  // The handler changes the registry while the call that found it is still running. This works
  // only if the call holds no non-recursive registry lock at that point.
  bg::registerHostMethod(kQuery, [&](const bg::HostArgs&) {
    bg::registerHostMethod(later, [](const bg::HostArgs&) { return HostResult{}; });
    return HostResult{true, {}};
  });
  EXPECT_TRUE(bg::hostCallBool(kQuery));
  bg::hostCallVoid(later);
  EXPECT_TRUE(bg::recordedHostCalls().back().found);
}

TEST_F(HostCallTest, EveryCallIsTracedWithItsArguments) {
  std::vector<std::string> lines;
  bg::trace::setSink([&](const std::string& kind, const std::string& detail) { lines.push_back(kind + " " + detail); });
  const int8_t bytes[] = {7, -6, 100};
  bg::hostCallVoid({"test/Host", "send", "([BILjava/lang/String;)V"},
                   {HostArg::ofBytes(bytes, 3), HostArg::ofInt(3), HostArg::ofString("say \"hi\"\nnow")});
  // A null pointer wins over its length: the claimed 4 bytes must be traced as an empty list and
  // never read.
  bg::hostCallVoid({"test/Host", "empty", "([B)V"}, {HostArg::ofBytes(nullptr, 4)});
  ASSERT_EQ(lines.size(), 2u);
  // Strings are traced in quotes with inner quotes and line breaks escaped, which keeps every call
  // on one trace line. Bytes print as signed numbers.
  EXPECT_EQ(lines[0], "host send [7,-6,100] 3 \"say \\\"hi\\\"\\nnow\"");
  EXPECT_EQ(lines[1], "host empty []");
}

TEST_F(HostCallTest, RecordingOffRecordsNothing) {
  bg::setHostCallRecording(false);
  bg::hostCallVoid(kQuery);
  EXPECT_TRUE(bg::recordedHostCalls().empty());
}

}  // namespace
