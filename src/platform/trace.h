// Event trace for the desktop host's automation mode: one line per event
// ("scene TitleLayer", "dialog 3", "move 24 18", ...). Off unless a sink is set.
#pragma once
#include <functional>
#include <string>

namespace bg::trace {

using Sink = std::function<void(const std::string& kind, const std::string& detail)>;

void setSink(Sink sink);  // main thread; an empty sink turns tracing off
bool enabled();
void emit(const std::string& kind, const std::string& detail);

}  // namespace bg::trace
