/*
 * Runs the outgoing bridge functions and checks, from the host-call recording, which host method,
 * signature and arguments each one turns into. A table of rows drives the calls that need nothing
 * but their parameters, while separate tests cover the answers of the consent queries and the
 * statistics call, which takes its arguments from the global settings. The fixture empties the
 * method registry and switches recording on before each test, so calls find no handler yet still
 * leave a record to compare.
 */
#include "bridge/host_bridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/host_call.h"
#include "settings/settings.h"

namespace {

using bg::HostArg;

// One row pairs a ready-to-run call with the record it must leave. The label only names the row in
// failure output, so several rows can share one host method, as the three doMove rows do.
struct OutboundCase {
  const char* label;
  std::function<void()> call;
  const char* name;
  const char* sig;
  bg::HostArgs args;
};

const int8_t kRecord[8] = {7, 6, 100, 0, 0, 0, 0, 0};
// A single byte, so the doMove row shows that the length sent follows the caller instead of being
// fixed at 8.
const int8_t kTimeout[1] = {101};

std::vector<OutboundCase> outboundCases() {
  // Uses one string as both label and expected host name, so it only fits functions that share
  // their host method's name and take no arguments. doBannerAdOn, which arrives as doBannerAdView
  // with 1, needs a full row.
  auto none = [](const char* n, void (*f)()) { return OutboundCase{n, f, n, "()V", {}}; };
  // The edge rows pin down conversions: -1 and -128 must not arrive as 255 and 128, a null record
  // given with length 8 must arrive as empty bytes with length 0, and a null toast as an empty
  // string.
  return {
      none("doRecommand", doRecommand),
      {"doGameCall", [] { doGameCall(bg::kGamePackage); }, "doGameCall", "(Ljava/lang/String;)V",
       {HostArg::ofString("com.quellark.backgammon")}},
      none("doGooPlayLogin", doGooPlayLogin),
      none("doGooPlayLogout", doGooPlayLogout),
      none("doMultiPlayStart", doMultiPlayStart),
      none("doMultiPlayEnd", doMultiPlayEnd),
      {"doFirstSelect", [] { doFirstSelect(5, 1, 0, 0); }, "doFirstSelect", "(IIII)V",
       {HostArg::ofInt(5), HostArg::ofInt(1), HostArg::ofInt(0), HostArg::ofInt(0)}},
      {"doDice keeps the sign", [] { doDice(-1, 6, -128, 127); }, "doDice", "(IIII)V",
       {HostArg::ofInt(-1), HostArg::ofInt(6), HostArg::ofInt(-128), HostArg::ofInt(127)}},
      {"doMove record", [] { doMove(kRecord, 8); }, "doMove", "([BI)V",
       {HostArg::ofBytes(kRecord, 8), HostArg::ofInt(8)}},
      {"doMove time-out", [] { doMove(kTimeout, 1); }, "doMove", "([BI)V",
       {HostArg::ofBytes(kTimeout, 1), HostArg::ofInt(1)}},
      {"doMove null", [] { doMove(nullptr, 8); }, "doMove", "([BI)V", {HostArg::ofBytes(nullptr, 0), HostArg::ofInt(0)}},
      none("doPlayRetry", doPlayRetry),
      none("doLeaderboards", doLeaderboards),
      none("doAchievement", doAchievement),
      none("doFacebookQuellark", doFacebookQuellark),
      none("doYoutubeQuellark", doYoutubeQuellark),
      none("doEtcLink", doEtcLink),
      none("doInfo", doInfo),
      {"doToastMessage", [] { doToastMessage("Ошибка."); }, "doToastMessage", "(Ljava/lang/String;)V",
       {HostArg::ofString("Ошибка.")}},
      {"doToastMessage null", [] { doToastMessage(nullptr); }, "doToastMessage", "(Ljava/lang/String;)V",
       {HostArg::ofString("")}},
      none("doConnectTimeOut", doConnectTimeOut),
      {"doBannerAdOn", doBannerAdOn, "doBannerAdView", "(I)V", {HostArg::ofInt(1)}},
      {"doBannerAdOff", doBannerAdOff, "doBannerAdView", "(I)V", {HostArg::ofInt(0)}},
      {"doMiddleAdOn", doMiddleAdOn, "doMiddleAdView", "(I)V", {HostArg::ofInt(1)}},
      {"doMiddleAdOff", doMiddleAdOff, "doMiddleAdView", "(I)V", {HostArg::ofInt(0)}},
      {"doFullAdOn", doFullAdOn, "doFullAdView", "()V", {}},
      none("doAlladOff", doAlladOff),
      {"doGooanalytics", [] { doGooanalytics("GAMEPLAY"); }, "doGooanalytics", "(Ljava/lang/String;)V",
       {HostArg::ofString("GAMEPLAY")}},
      none("ump_showPrivacyOptions", ump_showPrivacyOptions),
      none("ump_consentRequest", ump_consentRequest),
      {"ump_getConsentOn", [] { ump_getConsentOn(); }, "ump_getConsentOn", "()Z", {}},
      {"ump_getConsentProcessEnd", [] { ump_getConsentProcessEnd(); }, "ump_getConsentProcessEnd", "()Z", {}},
  };
}

class BridgeCallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bg::clearHostMethods();
    bg::setHostCallRecording(true);
  }
  // Leaves the registry as it is; a handler registered by a test stays until a later SetUp clears
  // it.
  void TearDown() override { bg::setHostCallRecording(false); }
};

TEST_F(BridgeCallsTest, EachCallReachesItsHostMethodWithItsArguments) {
  for (const OutboundCase& c : outboundCases()) {
    SCOPED_TRACE(c.label);
    // Emptied for each row, so the size check below counts this row's call alone and index 0 is
    // certain to be its record.
    bg::clearRecordedHostCalls();
    c.call();
    auto calls = bg::recordedHostCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, (bg::HostMethod{"com/quellark/backgammon/Korvanthe", c.name, c.sig}));
    EXPECT_EQ(calls[0].args, c.args);
    EXPECT_FALSE(calls[0].found);  // nothing registered: a no-op, no crash
  }
}

TEST_F(BridgeCallsTest, QueriesAnswerFalseWithoutHostAndTheHostsAnswerWithOne) {
  EXPECT_FALSE(ump_getConsentOn());
  EXPECT_FALSE(ump_getConsentProcessEnd());
  // Only one of the two queries gets a handler. The other must still answer false afterwards,
  // which shows that the answer is looked up per method and not by whether some host exists.
  bg::registerHostMethod({bg::kHostClass, "ump_getConsentProcessEnd", "()Z"},
                         [](const bg::HostArgs&) { return bg::HostResult{true, {}}; });
  EXPECT_TRUE(ump_getConsentProcessEnd());
  EXPECT_FALSE(ump_getConsentOn());
}

TEST_F(BridgeCallsTest, PlayResultSendsTheWholeStatisticsState) {
  ex_nPlayer1Win = 12;
  ex_nPlayer1Lose = 3;
  // The pattern is uneven on purpose of the comparison: read backwards it would be 1,0,0,1,0,1, so
  // reversed flags fail as well as missing ones.
  const uint8_t flags[6] = {1, 0, 1, 0, 0, 1};
  for (int k = 0; k < 6; ++k) ex_cAchevement[k] = flags[k];
  doPlayResult();
  // Same values as flags but signed, because the recorded byte arguments are built from int8_t
  // data.
  const int8_t expected[6] = {1, 0, 1, 0, 0, 1};
  auto calls = bg::recordedHostCalls();
  ASSERT_EQ(calls.size(), 1u);
  // Two ints and a byte array: wins, losses, then the six flags, in the order the argument list
  // below expects.
  EXPECT_EQ(calls[0].method.sig, "(II[B)V");
  EXPECT_EQ(calls[0].args,
            (bg::HostArgs{HostArg::ofInt(12), HostArg::ofInt(3), HostArg::ofBytes(expected, 6)}));
}

}  // namespace
