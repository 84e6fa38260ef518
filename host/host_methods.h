// How the desktop host answers a static method of the game's host class that
// returns nothing: one line per method where each service registers its handlers.
#pragma once
#include <functional>
#include <utility>

#include "bridge/host_bridge.h"
#include "platform/host_call.h"

namespace host {

inline void onHostCall(const char* name, const char* signature, std::function<void(const bg::HostArgs&)> fn) {
  bg::registerHostMethod({bg::kHostClass, name, signature}, [fn = std::move(fn)](const bg::HostArgs& args) {
    fn(args);
    return bg::HostResult{};
  });
}

}  // namespace host
