// Natives of the test's BridgeDriver class: they call the game's side of the
// bridge inside the loaded libbackgammon_jni.so and report its state to Java.
#include <jni.h>

#include <cstring>
#include <string>
#include <thread>

#include "bridge/agree_helper.h"
#include "bridge/host_bridge.h"
#include "bridge/jni_host.h"
#include "bridge/message_queue.h"
#include "bridge/promotion_inbox.h"
#include "platform/host_call.h"
#include "platform/main_queue.h"
#include "settings/settings.h"

namespace {

std::string javaString(JNIEnv* env, jstring s) {
  const char* chars = env->GetStringUTFChars(s, nullptr);  // test strings stay within the BMP
  std::string out = chars ? chars : "";
  env->ReleaseStringUTFChars(s, chars);
  return out;
}

// Copies n bytes into a new Java array, so the caller's buffer may change or go away afterwards.
jbyteArray byteArray(JNIEnv* env, const void* data, size_t n) {
  jbyteArray arr = env->NewByteArray(static_cast<jsize>(n));
  env->SetByteArrayRegion(arr, 0, static_cast<jsize>(n), static_cast<const jbyte*>(data));
  return arr;
}

}  // namespace

extern "C" {

// Calls the host functions one after another with recognisable values, so that the Java side can
// tell swapped or narrowed arguments apart.
JNIEXPORT void JNICALL Java_com_quellark_backgammon_BridgeDriver_callEveryHostMethod(JNIEnv* env, jclass,
                                                                                    jstring toast, jstring event) {
  std::string toastText = javaString(env, toast);
  std::string eventText = javaString(env, event);
  const int8_t record[8] = {7, 6, 100, 0, 0, 0, 0, 0};
  const int8_t timeout[1] = {101};
  // doPlayResult takes no arguments, so the totals and flags it reports must be in the globals
  // before it is called.
  ex_nPlayer1Win = 12;
  ex_nPlayer1Lose = 3;
  // 0xFF is -1 when read as a signed byte, which shows whether the sign is kept on the way to
  // Java.
  const uint8_t flags[6] = {1, 0, 1, 0, 0, 0xFF};
  for (int k = 0; k < 6; ++k) ex_cAchevement[k] = flags[k];

  doRecommand();
  doGameCall(bg::kGamePackage);
  doGooPlayLogin();
  doGooPlayLogout();
  doMultiPlayStart();
  doMultiPlayEnd();
  doFirstSelect(5, 1, 0, 0);
  // -128 and 127 are the ends of the signed byte range and -1 checks sign extension. Four
  // different values also reveal a wrong order.
  doDice(-1, 6, -128, 127);
  doMove(record, 8);
  // A one-byte record beside the eight-byte one shows that the length is passed on and not
  // assumed.
  doMove(timeout, 1);
  doPlayResult();
  doPlayRetry();
  doLeaderboards();
  doAchievement();
  doFacebookQuellark();
  doYoutubeQuellark();
  doEtcLink();  // the Java side throws
  doInfo();
  doToastMessage(toastText.c_str());
  doConnectTimeOut();
  doBannerAdOn();
  doBannerAdOff();
  doMiddleAdOn();
  doMiddleAdOff();
  doFullAdOn();
  doAlladOff();
  doGooanalytics(eventText.c_str());
  ump_showPrivacyOptions();
  ump_consentRequest();
}

// Makes host calls from a plain C++ thread, which the JVM does not know until it is attached. The
// join keeps the native method from returning before all calls are done, so Java can check the
// results right away.
JNIEXPORT void JNICALL Java_com_quellark_backgammon_BridgeDriver_callFromNativeThread(JNIEnv*, jclass) {
  std::thread([] {
    doDice(1, 2, 3, 4);
    doToastMessage("한국어 русский");
    doEtcLink();  // throws on a thread the JVM did not start
    // A class not cached at load: found through the host's class loader, not the system's.
    bg::hostCallVoid({"com/quellark/backgammon/BridgeDriver", "fromNative", "(I)V"}, {bg::HostArg::ofInt(3)});
    // A thread that never returns to Java keeps every local reference it leaks.
    const int8_t record[8] = {7, 6, 0, 0, 0, 0, 0, 0};
    // If each call left just one local reference behind, 500 would pile up here, because no return
    // to Java frees them.
    for (int k = 0; k < 500; ++k) doMove(record, 8);
  }).join();
}

// Calls the host cannot answer: an unknown method, a known name with another
// signature, an unknown class, an unknown query. Nothing may be left pending.
JNIEXPORT jboolean JNICALL Java_com_quellark_backgammon_BridgeDriver_callMissing(JNIEnv*, jclass) {
  using bg::HostArg;
  bg::hostCallVoid({bg::kHostClass, "doNothingSuch", "()V"});
  bg::hostCallVoid({bg::kHostClass, "doDice", "(I)V"}, {HostArg::ofInt(1)});
  bg::hostCallVoid({"com/quellark/backgammon/NoSuchHost", "doDice", "(IIII)V"},
                   {HostArg::ofInt(1), HostArg::ofInt(2), HostArg::ofInt(0), HostArg::ofInt(0)});
  // The answer to the unknown query goes back to Java, so the value given when no method is found
  // can be checked as well.
  return bg::hostCallBool({bg::kHostClass, "ump_getNothingSuch", "()Z"}) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_quellark_backgammon_BridgeDriver_consentOn(JNIEnv*, jclass) {
  return ump_getConsentOn() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_quellark_backgammon_BridgeDriver_consentProcessEnd(JNIEnv*, jclass) {
  return ump_getConsentProcessEnd() ? JNI_TRUE : JNI_FALSE;
}

// Returns the raw bytes and not a jstring. NewStringUTF expects JNI's modified UTF-8, in which
// characters beyond the BMP are encoded differently, so a second conversion could hide or cause an
// error.
JNIEXPORT jbyteArray JNICALL Java_com_quellark_backgammon_BridgeDriver_hostGreeting(JNIEnv* env, jclass, jint n) {
  std::string s = bg::hostCallString({bg::kHostClass, "hostGreeting", "(I)Ljava/lang/String;"}, {bg::HostArg::ofInt(n)});
  return byteArray(env, s.data(), s.size());
}

JNIEXPORT jstring JNICALL Java_com_quellark_backgammon_BridgeDriver_agreeHelper(JNIEnv* env, jclass, jstring url) {
  agm_openUrl(javaString(env, url));
  const std::string language = agm_getDeviceLanguage();
  // Joins both answers with a space, so one call checks them together, for example "ru
  // com.quellark.backgammon".
  const std::string answer = language + " " + agm_getPackageName();
  return env->NewStringUTF(answer.c_str());
}

// Turns the waiting promotion entries into one line of text, each entry ended by a semicolon, as
// in "installed com.x;". An empty string means that nothing was delivered.
JNIEXPORT jstring JNICALL Java_com_quellark_backgammon_BridgeDriver_takePromotionEntries(JNIEnv* env, jclass) {
  std::string out;
  bg::promotion_inbox::Receiver receiver;
  receiver.moreSet = [&out](const bg::promotion_inbox::MoreSet& v) {
    out += "set " + v.platformKey + " " + v.imageType + " [" + v.country + "] " + v.ownKey + " " +
           std::to_string(v.screen) + " " + std::to_string(v.suppressFirst) + ";";
  };
  receiver.installPackage = [&out](const std::string& p) { out += "installed " + p + ";"; };
  bg::promotion_inbox::setReceiver(receiver);
  // The receiver has to be in place before the queue runs, since the entries are delivered from
  // here into out.
  bg::runMainQueue();
  // The lambdas hold a reference to the local out, so the receiver must be replaced before this
  // function returns.
  bg::promotion_inbox::setReceiver({});
  return env->NewStringUTF(out.c_str());
}

JNIEXPORT jint JNICALL Java_com_quellark_backgammon_BridgeDriver_messageCount(JNIEnv*, jclass) {
  return getMessageCount();
}

// Takes one message off the queue, or returns null when it is empty. getMessage puts the message
// in the shared ex_cGooMsg, so a copy is handed to Java before the next call overwrites it.
JNIEXPORT jbyteArray JNICALL Java_com_quellark_backgammon_BridgeDriver_takeMessage(JNIEnv* env, jclass) {
  if (getMessageCount() < 1) return nullptr;
  getMessage();
  return byteArray(env, ex_cGooMsg, kGooMsgSize);
}

JNIEXPORT jintArray JNICALL Java_com_quellark_backgammon_BridgeDriver_state(JNIEnv* env, jclass) {
  // The Java side reads this by position: 0 to 2 are the win and loss totals, 3 the invite flag, 4
  // the language, and 5 to 10 the six achievements.
  jint v[11] = {ex_nPlayer1Win.load(), ex_nPlayer1Lose.load(), ex_nPlayer2Win.load(), ex_bInvite.load(),
                ex_cLanguage};
  for (int k = 0; k < 6; ++k) v[5 + k] = ex_cAchevement[k].load();
  jintArray arr = env->NewIntArray(11);
  env->SetIntArrayRegion(arr, 0, 11, v);
  return arr;
}

JNIEXPORT jstring JNICALL Java_com_quellark_backgammon_BridgeDriver_flag(JNIEnv* env, jclass) {
  // Four bytes are copied whether or not they hold a terminator. The fifth stays zero and ends the
  // string.
  char buf[5] = {};
  std::memcpy(buf, ex_szPlayer1Flag, 4);
  return env->NewStringUTF(buf);
}

JNIEXPORT jint JNICALL Java_com_quellark_backgammon_BridgeDriver_absorbedExceptions(JNIEnv*, jclass) {
  return bg::jni::absorbedExceptions();
}

JNIEXPORT void JNICALL Java_com_quellark_backgammon_BridgeDriver_clearMessages(JNIEnv*, jclass) { messageClear(); }

// Resets the totals, the invite flag and the achievements only. The language, the player's flag
// and the message queue keep their contents, and clearMessages empties the queue separately.
JNIEXPORT void JNICALL Java_com_quellark_backgammon_BridgeDriver_resetState(JNIEnv*, jclass) {
  ex_nPlayer1Win = 0;
  ex_nPlayer1Lose = 0;
  ex_nPlayer2Win = 0;
  ex_bInvite = 0;
  for (auto& f : ex_cAchevement) f = 0;
}

}  // extern "C"
