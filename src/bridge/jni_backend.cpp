/*
 * Carries host calls into Java through JNI. install() stores the VM, caches the host classes and
 * their class loader, and registers the backend; from then on invoke() checks the signature
 * against the arguments, gets an environment for the calling thread, finds class and method, and
 * makes the call inside a local reference frame. Java exceptions are cleared on the way, so none
 * stays pending for the next JNI call. The class cache and loader are guarded by g_classLock,
 * while the VM pointer is atomic because any thread may read it. uninstall() undoes the setup.
 */
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bridge/jni_host.h"
#include "bridge/utf16.h"
#include "platform/host_call.h"

namespace bg::jni {
namespace {

// The host class first: its class loader finds the others later.
constexpr const char* kPreloadedClasses[] = {"com/quellark/backgammon/Korvanthe", "com/quellark/util/AgreeManager",
                                             "com/quellark/util/MoreManager"};

std::atomic<JavaVM*> g_vm{nullptr};
std::atomic<int> g_absorbed{0};
std::mutex g_classLock;
// Keyed by the slash form of the name. The references are global because local ones are valid only
// on their own thread and until the native call returns.
std::map<std::string, jclass> g_classes;  // global references
jobject g_loader = nullptr;               // the host's class loader (global reference)
jmethodID g_loadClass = nullptr;

// Detaches a thread that currentEnv() attached, when the thread ends.
struct AttachGuard {
  bool attached = false;
  // JNI requires an attached native thread to detach before it exits. Threads that were already
  // attached keep attached == false and are left alone.
  ~AttachGuard() {
    JavaVM* vm = g_vm.load();
    if (attached && vm) vm->DetachCurrentThread();
  }
};
thread_local AttachGuard t_attach;

// One parameter or the return type of a JNI signature, reduced to what we pass.
enum class JType { Int, Bytes, String, Void, Boolean, Unsupported };

// Reads one type at sig[i] and leaves i just past it. In "([BI)V", i goes from 1 to 3 for the byte
// array, then to 4 for the int.
JType readType(const std::string& sig, size_t& i) {
  if (i >= sig.size()) return JType::Unsupported;
  char c = sig[i++];
  if (c == 'I') return JType::Int;
  if (c == 'V') return JType::Void;
  if (c == 'Z') return JType::Boolean;
  if (c == '[' && i < sig.size() && sig[i] == 'B') return ++i, JType::Bytes;
  static const std::string kString = "Ljava/lang/String;";
  // i is already past the 'L', so the comparison starts one back and the skip is one short of the
  // full 18 characters.
  if (c == 'L' && sig.compare(i - 1, kString.size(), kString) == 0) return i += kString.size() - 1, JType::String;
  return JType::Unsupported;
}

// True when the arguments match the signature's parameters one for one.
bool parseSignature(const std::string& sig, const HostArgs& args, JType* ret) {
  if (sig.empty() || sig[0] != '(') return false;
  size_t i = 1;
  size_t n = 0;
  while (i < sig.size() && sig[i] != ')') {
    JType t = readType(sig, i);
    if (n >= args.size()) return false;
    const HostArg::Kind k = args[n++].kind;
    if (!((t == JType::Int && k == HostArg::Kind::Int) || (t == JType::Bytes && k == HostArg::Kind::Bytes) ||
          (t == JType::String && k == HostArg::Kind::String)))
      return false;
  }
  if (i >= sig.size() || n != args.size()) return false;
  ++i;
  *ret = readType(sig, i);
  // Nothing may follow the return type. Int and byte array results are refused here because call()
  // treats whatever is neither void nor boolean as a String.
  return i == sig.size() && (*ret == JType::Void || *ret == JType::Boolean || *ret == JType::String);
}

// FindClass on a natively attached thread searches the system loader, which does not know the
// application's classes, so the cached loader is preferred. loadClass wants dots where JNI names
// have slashes.
jclass loadClassGlobal(JNIEnv* env, const std::string& cls) {
  jclass local = nullptr;
  if (g_loader && g_loadClass) {
    std::string dotted = cls;
    for (char& c : dotted)
      if (c == '/') c = '.';
    jstring name = env->NewStringUTF(dotted.c_str());
    if (name) local = static_cast<jclass>(env->CallObjectMethod(g_loader, g_loadClass, name));
    if (clearException(env)) local = nullptr;
    if (name) env->DeleteLocalRef(name);
  } else {
    local = env->FindClass(cls.c_str());
    if (clearException(env)) local = nullptr;
  }
  if (!local) return nullptr;
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  return global;
}

jclass findClass(JNIEnv* env, const std::string& cls) {
  std::lock_guard<std::mutex> lock(g_classLock);
  auto it = g_classes.find(cls);
  if (it != g_classes.end()) return it->second;
  jclass global = loadClassGlobal(env, cls);
  if (global) g_classes[cls] = global;  // a class not found is looked up again next time
  return global;
}

// Goes through UTF-16 because NewStringUTF expects modified UTF-8, which encodes characters
// outside the basic plane, such as emoji, differently from standard UTF-8.
jstring newJavaString(JNIEnv* env, const std::string& utf8) {
  std::u16string s = utf8ToUtf16(utf8);
  return env->NewString(reinterpret_cast<const jchar*>(s.data()), static_cast<jsize>(s.size()));
}

std::string fromJavaString(JNIEnv* env, jstring s) {
  if (!s) return {};
  jsize n = env->GetStringLength(s);
  std::u16string buf(static_cast<size_t>(n), u'\0');
  env->GetStringRegion(s, 0, n, reinterpret_cast<jchar*>(buf.data()));
  if (absorbException(env)) return {};
  return utf16ToUtf8(buf);
}

// Fills out in parameter order, as the Call...MethodA functions expect. On false an exception may
// be pending and some references already made; invoke() deals with both.
bool buildArgs(JNIEnv* env, const HostArgs& args, std::vector<jvalue>& out) {
  for (const HostArg& a : args) {
    jvalue v{};
    switch (a.kind) {
      case HostArg::Kind::Int:
        v.i = a.i;
        break;
      case HostArg::Kind::String:
        v.l = newJavaString(env, a.str);
        if (!v.l) return false;
        break;
      case HostArg::Kind::Bytes: {
        jbyteArray arr = env->NewByteArray(static_cast<jsize>(a.bytes.size()));
        if (!arr) return false;
        env->SetByteArrayRegion(arr, 0, static_cast<jsize>(a.bytes.size()),
                                reinterpret_cast<const jbyte*>(a.bytes.data()));
        v.l = arr;
        break;
      }
    }
    out.push_back(v);
  }
  return true;
}

class JniBackend : public HostCallBackend {
 public:
  bool invoke(const HostMethod& method, const HostArgs& args, HostResult* out) override {
    JType ret;
    if (!parseSignature(method.sig, args, &ret)) return false;
    JNIEnv* env = currentEnv();
    if (!env) return false;
    jclass cls = findClass(env, method.cls);
    if (!cls) return false;
    // A missing method raises NoSuchMethodError, which must be cleared before further JNI calls.
    jmethodID id = env->GetStaticMethodID(cls, method.name.c_str(), method.sig.c_str());
    if (clearException(env) || !id) return false;  // no such method: the call does nothing
    // Every local reference of the call (strings, arrays, the result) goes with the frame.
    if (env->PushLocalFrame(static_cast<jint>(args.size()) + 4) != JNI_OK) {
      clearException(env);
      return false;
    }
    std::vector<jvalue> values;
    // If an argument cannot be built the call is skipped, but the clean-up below still runs and
    // the result is still true.
    if (buildArgs(env, args, values)) call(env, cls, id, ret, values.data(), out);
    absorbException(env);
    // Null means no reference outlives the frame; a String result has already been copied into
    // out.
    env->PopLocalFrame(nullptr);
    return true;
  }

 private:
  // out is written only for boolean and String results, so a void call never touches it.
  static void call(JNIEnv* env, jclass cls, jmethodID id, JType ret, const jvalue* values, HostResult* out) {
    if (ret == JType::Void) {
      env->CallStaticVoidMethodA(cls, id, values);
    } else if (ret == JType::Boolean) {
      jboolean b = env->CallStaticBooleanMethodA(cls, id, values);
      // After an exception the returned value means nothing, so the answer becomes false.
      out->boolean = !absorbException(env) && b == JNI_TRUE;
    } else {
      auto s = static_cast<jstring>(env->CallStaticObjectMethodA(cls, id, values));
      if (!absorbException(env)) out->str = fromJavaString(env, s);
    }
  }
};
JniBackend g_backend;

// Sets the loader and its method ID together at the end. Any earlier return leaves both null, and
// loadClassGlobal falls back to FindClass. The caller holds g_classLock.
void cacheLoader(JNIEnv* env, jclass hostClass) {
  jclass classClass = env->FindClass("java/lang/Class");
  if (clearException(env) || !classClass) return;
  jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  if (clearException(env) || !getLoader) return;
  jobject loader = env->CallObjectMethod(hostClass, getLoader);
  if (clearException(env) || !loader) return;
  jclass loaderClass = env->FindClass("java/lang/ClassLoader");
  if (clearException(env) || !loaderClass) return;
  jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  if (clearException(env) || !loadClass) return;
  g_loader = env->NewGlobalRef(loader);
  g_loadClass = loadClass;
}

}  // namespace

// For lookups where absence is an expected outcome: neither reported nor counted, unlike
// absorbException.
bool clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

bool absorbException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionDescribe();  // reports on stderr and clears
  env->ExceptionClear();
  g_absorbed.fetch_add(1);
  return true;
}

int absorbedExceptions() { return g_absorbed.load(); }

// A JNIEnv belongs to one thread, so it is asked for on each call instead of being cached. Only a
// thread attached here is marked for detaching.
JNIEnv* currentEnv() {
  JavaVM* vm = g_vm.load();
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (rc == JNI_OK) return env;
  if (rc != JNI_EDETACHED) return nullptr;
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
  t_attach.attached = true;
  return env;
}

// Must run where FindClass can see the application's classes, as in JNI_OnLoad. Later lookups from
// other threads depend on the loader cached here.
void install(JavaVM* vm, JNIEnv* env) {
  // Loading a library that links this one runs JNI_OnLoad again for the same VM.
  if (g_vm.exchange(vm) == vm) return;
  {
    std::lock_guard<std::mutex> lock(g_classLock);
    for (const char* name : kPreloadedClasses) {
      jclass local = env->FindClass(name);
      if (clearException(env) || !local) continue;  // a host without this helper class
      g_classes[name] = static_cast<jclass>(env->NewGlobalRef(local));
      env->DeleteLocalRef(local);
    }
    auto host = g_classes.find(kPreloadedClasses[0]);
    if (host != g_classes.end()) cacheLoader(env, host->second);
  }
  // Registered last, so calls through the backend find the caches already filled.
  setHostCallBackend(&g_backend);
}

// Withdraws the backend before deleting the references it uses. Clearing g_vm at the end lets a
// later install() run in full, even for the same VM; a method ID is no reference and needs no
// deletion.
void uninstall(JNIEnv* env) {
  setHostCallBackend(nullptr);
  std::lock_guard<std::mutex> lock(g_classLock);
  for (auto& [name, cls] : g_classes) env->DeleteGlobalRef(cls);
  g_classes.clear();
  if (g_loader) env->DeleteGlobalRef(g_loader);
  g_loader = nullptr;
  g_loadClass = nullptr;
  g_vm.store(nullptr);
}

}  // namespace bg::jni
