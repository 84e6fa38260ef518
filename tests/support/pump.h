// Runs director frames until a condition holds: posted call-backs arrive the way
// they do in the game, inside a frame on the main thread.
#pragma once
#include <chrono>
#include <functional>

#include "platform/director.h"
#include "platform/main_queue.h"

namespace bg::test {

inline bool pumpUntil(const std::function<bool()>& done,
                      std::chrono::seconds limit = std::chrono::seconds(60)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    bg::Director::instance().step();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    bg::waitForMainQueue(std::chrono::milliseconds(100));
  }
}

}  // namespace bg::test
