// Drives the main queue the way the director's frames do, until a condition holds.
#pragma once
#include <chrono>
#include <functional>

#include "platform/main_queue.h"

namespace bg::test {

inline bool pumpUntil(const std::function<bool()>& done,
                      std::chrono::seconds limit = std::chrono::seconds(60)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    bg::runMainQueue();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    bg::waitForMainQueue(std::chrono::milliseconds(100));
  }
}

}  // namespace bg::test
