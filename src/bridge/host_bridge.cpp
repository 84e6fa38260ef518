/*
 * Turns each request of the game into one static Java call. The functions pick a method name and a
 * JNI signature, wrap their values as HostArg in the same order, and hand both to hostCallVoid or
 * hostCallBool. Signature and arguments must agree in number, type and order, because the JNI
 * backend refuses a mismatch and the Java method is then not run.
 */
#include "bridge/host_bridge.h"

#include "platform/host_call.h"
#include "settings/settings.h"

namespace {

bg::HostMethod method(const char* name, const char* sig) { return {bg::kHostClass, name, sig}; }

void callNoArgs(const char* name) { bg::hostCallVoid(method(name, "()V")); }

void callString(const char* name, const char* s) {
  bg::hostCallVoid(method(name, "(Ljava/lang/String;)V"), {bg::HostArg::ofString(s)});
}

void callInt(const char* name, int v) { bg::hostCallVoid(method(name, "(I)V"), {bg::HostArg::ofInt(v)}); }

// The signature is fixed at four ints, so a Java method called through here must take exactly that
// parameter list.
void callFourDice(const char* name, int8_t a, int8_t b, int8_t c, int8_t d) {
  using bg::HostArg;
  bg::hostCallVoid(method(name, "(IIII)V"),
                   {HostArg::ofInt(a), HostArg::ofInt(b), HostArg::ofInt(c), HostArg::ofInt(d)});
}

}  // namespace

void doRecommand() { callNoArgs("doRecommand"); }
void doGameCall(const char* packageName) { callString("doGameCall", packageName); }
void doGooPlayLogin() { callNoArgs("doGooPlayLogin"); }
void doGooPlayLogout() { callNoArgs("doGooPlayLogout"); }
void doMultiPlayStart() { callNoArgs("doMultiPlayStart"); }
void doMultiPlayEnd() { callNoArgs("doMultiPlayEnd"); }
void doFirstSelect(int8_t a, int8_t b, int8_t c, int8_t d) { callFourDice("doFirstSelect", a, b, c, d); }
void doDice(int8_t a, int8_t b, int8_t c, int8_t d) { callFourDice("doDice", a, b, c, d); }

void doMove(const int8_t* data, int n) {
  // Null data or a negative n becomes a count of 0, so the array length and the separate int
  // argument stay equal.
  if (!data || n < 0) n = 0;
  bg::hostCallVoid(method("doMove", "([BI)V"), {bg::HostArg::ofBytes(data, n), bg::HostArg::ofInt(n)});
}

void doPlayResult() {
  int8_t flags[6];
  // Each flag is loaded from its atomic and narrowed to one byte, because [B in the signature is a
  // Java byte array.
  for (int k = 0; k < 6; ++k) flags[k] = static_cast<int8_t>(ex_cAchevement[k].load());
  bg::hostCallVoid(method("doPlayResult", "(II[B)V"),
                   {bg::HostArg::ofInt(ex_nPlayer1Win.load()), bg::HostArg::ofInt(ex_nPlayer1Lose.load()),
                    bg::HostArg::ofBytes(flags, 6)});
}

void doPlayRetry() { callNoArgs("doPlayRetry"); }
void doLeaderboards() { callNoArgs("doLeaderboards"); }
void doAchievement() { callNoArgs("doAchievement"); }
void doFacebookQuellark() { callNoArgs("doFacebookQuellark"); }
void doYoutubeQuellark() { callNoArgs("doYoutubeQuellark"); }
void doEtcLink() { callNoArgs("doEtcLink"); }
void doInfo() { callNoArgs("doInfo"); }
void doToastMessage(const char* text) { callString("doToastMessage", text); }
void doConnectTimeOut() { callNoArgs("doConnectTimeOut"); }
// On and off share one Java method and differ only in the argument, 1 or 0; the middle ad works
// the same way.
void doBannerAdOn() { callInt("doBannerAdView", 1); }
void doBannerAdOff() { callInt("doBannerAdView", 0); }
void doMiddleAdOn() { callInt("doMiddleAdView", 1); }
void doMiddleAdOff() { callInt("doMiddleAdView", 0); }
void doFullAdOn() { callNoArgs("doFullAdView"); }
void doAlladOff() { callNoArgs("doAlladOff"); }
void doGooanalytics(const char* eventName) { callString("doGooanalytics", eventName); }
void ump_showPrivacyOptions() { callNoArgs("ump_showPrivacyOptions"); }
void ump_consentRequest() { callNoArgs("ump_consentRequest"); }
// With the JNI backend, a Java exception thrown during either query reads as false.
bool ump_getConsentOn() { return bg::hostCallBool(method("ump_getConsentOn", "()Z")); }
bool ump_getConsentProcessEnd() { return bg::hostCallBool(method("ump_getConsentProcessEnd", "()Z")); }
