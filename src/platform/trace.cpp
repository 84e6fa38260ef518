/*
 * Hands each event to one process-wide sink, and drops it while none is set.
 */
#include "platform/trace.h"

#include <utility>

namespace bg::trace {
namespace {
Sink g_sink;
}

void setSink(Sink sink) { g_sink = std::move(sink); }

bool enabled() { return static_cast<bool>(g_sink); }

void emit(const std::string& kind, const std::string& detail) {
  if (g_sink) g_sink(kind, detail);
}

}  // namespace bg::trace
