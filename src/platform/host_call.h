// Calls from the game to its host: a static method looked up by (class path,
// name, JNI signature), called with int, byte-array or string arguments, with a
// string or boolean result. A call that finds no method does nothing and answers
// false / "". Every call is traced as "host METHOD ARGS...".
//
// The default backend is an in-process registry (the desktop host and the tests
// register handlers here). When the game is loaded by a JVM the bridge installs
// a JNI backend instead; the game code is the same on both hosts.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bg {

struct HostArg {
  enum class Kind { Int, Bytes, String };
  Kind kind = Kind::Int;
  int32_t i = 0;
  std::vector<int8_t> bytes;
  std::string str;  // UTF-8

  static HostArg ofInt(int32_t v);
  static HostArg ofBytes(const int8_t* data, int n);  // n <= 0 or null data -> empty array
  static HostArg ofString(const char* s);             // null -> empty string
  bool operator==(const HostArg&) const = default;
};
using HostArgs = std::vector<HostArg>;

// What a host method answered; only the field its signature returns is read.
struct HostResult {
  bool boolean = false;
  std::string str;
};

struct HostMethod {
  std::string cls;   // "com/quellark/backgammon/Korvanthe"
  std::string name;  // "doDice"
  std::string sig;   // "(IIII)V"
  bool operator==(const HostMethod&) const = default;
};

// A backend answers whether it found the method; when it did, *out holds the result.
class HostCallBackend {
 public:
  virtual ~HostCallBackend() = default;
  virtual bool invoke(const HostMethod& method, const HostArgs& args, HostResult* out) = 0;
};

// --- the calls the game makes (any thread; the handler runs on the caller's) ---
void hostCallVoid(const HostMethod& method, const HostArgs& args = {});
bool hostCallBool(const HostMethod& method, const HostArgs& args = {});         // false if not found
std::string hostCallString(const HostMethod& method, const HostArgs& args = {});  // "" if not found

// Replaces the backend (not owned; must outlive its use). nullptr restores the registry.
void setHostCallBackend(HostCallBackend* backend);

// --- the in-process registry ---
using HostHandler = std::function<HostResult(const HostArgs& args)>;
void registerHostMethod(const HostMethod& method, HostHandler handler);
void unregisterHostMethod(const HostMethod& method);
void clearHostMethods();

// --- recording, for tests and the automation trace (any backend) ---
struct HostCallRecord {
  HostMethod method;
  HostArgs args;
  bool found = false;
};
void setHostCallRecording(bool on);  // off by default; turning it on clears the record
std::vector<HostCallRecord> recordedHostCalls();
void clearRecordedHostCalls();

// "doMove [7,6,100,0,0,0,0,0] 8": the method name and its arguments as traced.
std::string describeHostCall(const HostMethod& method, const HostArgs& args);

}  // namespace bg
