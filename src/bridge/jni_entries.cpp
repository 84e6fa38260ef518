// The native methods of the host class, and the library's load hooks. Each entry
// copies what the host passed and hands it to its native half.
#include <jni.h>

#include <algorithm>
#include <string>

#include "bridge/jni_host.h"
#include "bridge/language.h"
#include "bridge/message_queue.h"
#include "bridge/promotion_inbox.h"

namespace {

// Copies at most `cap` bytes of arr into buf; the array's full length, or -1 for
// a null array or one that cannot be read.
int readBytes(JNIEnv* env, jbyteArray arr, jbyte* buf, int cap) {
  if (!arr) return -1;
  jsize len = env->GetArrayLength(arr);
  // Only what fits is copied; the rest of buf keeps the caller's zeroes, so a short array arrives
  // zero-padded.
  env->GetByteArrayRegion(arr, 0, std::min<jsize>(len, cap), buf);
  // A pending exception has to be cleared before the next JNI call, and -1 then marks the buffer
  // as unusable.
  if (bg::jni::absorbException(env)) return -1;
  // The full length, not the copied count, lets the receiver recognise an oversized array: six
  // country bytes fill the four of c but return 6.
  return len;
}

const int8_t* asSigned(const jbyte* p) { return reinterpret_cast<const int8_t*>(p); }

// A Java string's modified UTF-8, copied and released at once; null stays null.
class JavaText {
 public:
  JavaText(JNIEnv* env, jstring s) {
    if (!s) return;
    const char* chars = env->GetStringUTFChars(s, nullptr);
    // GetStringUTFChars gives null on failure, with nothing to release; the exception test comes
    // first so that it runs in either case.
    if (bg::jni::absorbException(env) || !chars) return;
    text_ = chars;
    valid_ = true;
    env->ReleaseStringUTFChars(s, chars);
  }
  // The pointer lives as long as this object. An empty Java string gives "" and not null, a
  // difference the promotion entries act on.
  const char* get() const { return valid_ ? text_.c_str() : nullptr; }

 private:
  std::string text_;
  bool valid_ = false;
};

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  JNIEnv* env = nullptr;
  // The loading thread is already attached, so GetEnv is enough; JNI_ERR makes the library load
  // fail.
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  bg::jni::install(vm, env);
  return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void* /*reserved*/) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) bg::jni::uninstall(env);
}

JNIEXPORT void JNICALL Java_com_quellark_backgammon_Korvanthe_setCountryLang(JNIEnv* env, jobject,
                                                                             jbyteArray country,
                                                                             jbyteArray language) {
  // "US" becomes U, S, 0, 0 with length 2, so an array of up to three bytes still ends in a zero.
  jbyte c[4] = {};
  jbyte l[4] = {};
  int clen = readBytes(env, country, c, 4);
  int llen = readBytes(env, language, l, 4);
  // Called even when a read gave -1, so a missing country does not cost the language choice.
  setCountryLang(asSigned(c), clen, asSigned(l), llen);
}

JNIEXPORT void JNICALL Java_com_quellark_backgammon_Korvanthe_setGooPlayMessage(JNIEnv* env, jobject,
                                                                                jbyteArray message) {
  jbyte m[kGooMsgSize] = {};
  int len = readBytes(env, message, m, kGooMsgSize);
  // A length of 0 passes and queues an all-zero message; only -1 drops it.
  if (len >= 0) setGooPlayMessage(asSigned(m), len);
}

JNIEXPORT void JNICALL Java_com_quellark_backgammon_Korvanthe_setGooPlayOppScore(JNIEnv* env, jobject,
                                                                                 jbyteArray message,
                                                                                 jint opponentWins, jint extra) {
  jbyte m[kGooMsgSize] = {};
  int len = readBytes(env, message, m, kGooMsgSize);
  // Without a readable message the win count is dropped as well, since both travel in this one
  // call.
  if (len >= 0) setGooPlayOppScore(asSigned(m), len, opponentWins, extra);
}

JNIEXPORT void JNICALL Java_com_quellark_backgammon_Korvanthe_setGooPlayCloudData(JNIEnv* env, jobject, jint wins,
                                                                                  jint losses,
                                                                                  jbyteArray achievements) {
  jbyte a[kAchievementCount] = {};
  int len = readBytes(env, achievements, a, kAchievementCount);
  // Null achievements also discard the wins and losses; a shorter array does not, its remaining
  // flags being 0.
  if (len >= 0) setGooPlayCloudData(wins, losses, asSigned(a), len);
}

JNIEXPORT void JNICALL Java_com_quellark_backgammon_Korvanthe_alarmExecute(JNIEnv*, jobject) { alarmExecute(); }

JNIEXPORT void JNICALL Java_com_quellark_util_MoreManager_NativeInstallPackage(JNIEnv* env, jobject, jstring package) {
  JavaText name(env, package);
  MoreManager_NativeInstallPackage(name.get());
}

JNIEXPORT void JNICALL Java_com_quellark_util_MoreManager_NativeMoreSet(JNIEnv* env, jobject, jstring platformKey,
                                                                        jstring imageType, jstring country,
                                                                        jstring ownKey, jstring fifth, jint screen,
                                                                        jint suppressFirst) {
  // These copies last until the function returns, so the receiver has to copy whatever it keeps
  // for the main thread.
  JavaText platform(env, platformKey), image(env, imageType), where(env, country), own(env, ownKey),
      extra(env, fifth);
  MoreManager_NativeMoreSet(platform.get(), image.get(), where.get(), own.get(), extra.get(), screen, suppressFirst);
}

}  // extern "C"
