// Calls from the game to its host application, one function per host service.
// Each is a static method of the host's main class; when the host has no such
// method the call does nothing and the two queries answer false.
#pragma once
#include <cstdint>

namespace bg {
inline constexpr const char* kHostClass = "com/quellark/backgammon/Korvanthe";
inline constexpr const char* kGamePackage = "com.quellark.backgammon";
}  // namespace bg

void doRecommand();
void doGameCall(const char* packageName);
void doGooPlayLogin();
void doGooPlayLogout();
void doMultiPlayStart();
void doMultiPlayEnd();
// The four dice slots, each widened to int with its sign.
void doFirstSelect(int8_t a, int8_t b, int8_t c, int8_t d);
void doDice(int8_t a, int8_t b, int8_t c, int8_t d);
// A new byte array with the first n bytes of data (8 for a move record, 1 for a time-out).
void doMove(const int8_t* data, int n);
// ex_nPlayer1Win, ex_nPlayer1Lose and the six achievement flags, the whole state each time.
void doPlayResult();
void doPlayRetry();
void doLeaderboards();
void doAchievement();
void doFacebookQuellark();
void doYoutubeQuellark();
void doEtcLink();
void doInfo();
void doToastMessage(const char* text);
void doConnectTimeOut();
void doBannerAdOn();
void doBannerAdOff();
void doMiddleAdOn();
void doMiddleAdOff();
void doFullAdOn();
void doAlladOff();
void doGooanalytics(const char* eventName);
void ump_showPrivacyOptions();
void ump_consentRequest();
bool ump_getConsentOn();
bool ump_getConsentProcessEnd();
