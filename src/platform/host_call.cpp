/*
 * Sends each host call through dispatch(), which traces it, hands it to the installed backend or
 * else to the map of registered handlers, and records it if recording is on. The typed wrappers
 * then read the one result field they need. A single mutex guards the backend pointer, the
 * handlers and the records. It is not held while a backend or handler runs, so a handler may make
 * host calls or change the registry without deadlock.
 */
#include "platform/host_call.h"

#include <map>
#include <mutex>
#include <tuple>
#include <utility>

#include "platform/trace.h"

namespace bg {
namespace {

// Orders by class, then name, then signature, so overloads of one method are separate entries.
struct MethodLess {
  bool operator()(const HostMethod& a, const HostMethod& b) const {
    return std::tie(a.cls, a.name, a.sig) < std::tie(b.cls, b.name, b.sig);
  }
};

// Registry and record are shared by the main thread and host threads.
std::mutex g_lock;
std::map<HostMethod, HostHandler, MethodLess> g_handlers;
bool g_recording = false;
std::vector<HostCallRecord> g_records;
HostCallBackend* g_backend = nullptr;

class RegistryBackend : public HostCallBackend {
 public:
  bool invoke(const HostMethod& method, const HostArgs& args, HostResult* out) override {
    HostHandler handler;
    {
      std::lock_guard<std::mutex> lock(g_lock);
      auto it = g_handlers.find(method);
      if (it == g_handlers.end()) return false;
      handler = it->second;  // a copy: the handler may register or unregister methods
    }
    // An empty handler still counts as found; *out then keeps its defaults, false and "".
    if (handler) *out = handler(args);
    return true;
  }
};
RegistryBackend g_registry;

// Line breaks are written as \n and \r so a described call stays on one line; quotes and
// backslashes are escaped so the end of the string is clear. The text a"b comes out as "a\"b".
void appendQuoted(std::string& out, const std::string& s) {
  out += '"';
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  out += '"';
}

bool dispatch(const HostMethod& method, const HostArgs& args, HostResult* out) {
  // Traced before the call, so the lines of calls made by the handler follow their caller's. The
  // text is built only when tracing is on.
  if (trace::enabled()) trace::emit("host", describeHostCall(method, args));
  HostCallBackend* backend;
  {
    std::lock_guard<std::mutex> lock(g_lock);
    backend = g_backend ? g_backend : &g_registry;
  }
  bool found = backend->invoke(method, args, out);
  std::lock_guard<std::mutex> lock(g_lock);
  // Recorded after the call returns, because found is known only then. Nested calls therefore
  // stand before their caller in the record, the reverse of the trace.
  if (g_recording) g_records.push_back({method, args, found});
  return found;
}

}  // namespace

HostArg HostArg::ofInt(int32_t v) {
  HostArg a;
  a.kind = Kind::Int;
  a.i = v;
  return a;
}

HostArg HostArg::ofBytes(const int8_t* data, int n) {
  HostArg a;
  a.kind = Kind::Bytes;
  if (data && n > 0) a.bytes.assign(data, data + n);
  return a;
}

HostArg HostArg::ofString(const char* s) {
  HostArg a;
  a.kind = Kind::String;
  if (s) a.str = s;
  return a;
}

void hostCallVoid(const HostMethod& method, const HostArgs& args) {
  HostResult ignored;
  dispatch(method, args, &ignored);
}

bool hostCallBool(const HostMethod& method, const HostArgs& args) {
  HostResult r;
  // The boolean counts only when the method was found.
  return dispatch(method, args, &r) && r.boolean;
}

std::string hostCallString(const HostMethod& method, const HostArgs& args) {
  HostResult r;
  if (!dispatch(method, args, &r)) return {};
  return r.str;
}

void setHostCallBackend(HostCallBackend* backend) {
  std::lock_guard<std::mutex> lock(g_lock);
  g_backend = backend;
}

void registerHostMethod(const HostMethod& method, HostHandler handler) {
  std::lock_guard<std::mutex> lock(g_lock);
  // Registering the same class, name and signature again replaces the earlier handler.
  g_handlers[method] = std::move(handler);
}

void unregisterHostMethod(const HostMethod& method) {
  std::lock_guard<std::mutex> lock(g_lock);
  g_handlers.erase(method);
}

void clearHostMethods() {
  std::lock_guard<std::mutex> lock(g_lock);
  g_handlers.clear();
}

void setHostCallRecording(bool on) {
  std::lock_guard<std::mutex> lock(g_lock);
  g_recording = on;
  // Turning recording off clears the record as well, so read it first.
  g_records.clear();
}

std::vector<HostCallRecord> recordedHostCalls() {
  std::lock_guard<std::mutex> lock(g_lock);
  // A copy made under the lock, so the caller can walk it while other threads go on recording.
  return g_records;
}

void clearRecordedHostCalls() {
  std::lock_guard<std::mutex> lock(g_lock);
  g_records.clear();
}

// Class and signature are left out. A method doMove with the bytes 7 and -1 and the int 8 gives
// "doMove [7,-1] 8": bytes are printed as signed numbers, not characters.
std::string describeHostCall(const HostMethod& method, const HostArgs& args) {
  std::string out = method.name;
  for (const HostArg& a : args) {
    out += ' ';
    switch (a.kind) {
      case HostArg::Kind::Int:
        out += std::to_string(a.i);
        break;
      case HostArg::Kind::String:
        appendQuoted(out, a.str);
        break;
      case HostArg::Kind::Bytes:
        out += '[';
        for (size_t k = 0; k < a.bytes.size(); ++k) {
          if (k) out += ',';
          out += std::to_string(a.bytes[k]);
        }
        out += ']';
        break;
    }
  }
  return out;
}

}  // namespace bg
