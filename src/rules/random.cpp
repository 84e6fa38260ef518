// The game's one generator: seeded once from the operating system's entropy, so
// rolls neither repeat within a second nor follow the clock. A mutex keeps the
// few callers on other threads (the computer's worker) safe.
#include "rules/random.h"

#include <mutex>
#include <random>

namespace {

std::mutex g_randomLock;

std::mt19937& engine() {
  static std::mt19937 gen{std::random_device{}()};
  return gen;
}

}  // namespace

void game_seed(uint32_t seed) {
  std::lock_guard lock(g_randomLock);
  engine().seed(seed);
}

int game_rand() {
  std::lock_guard lock(g_randomLock);
  return static_cast<int>(engine()() >> 1);
}

int game_die() {
  // Rejection keeps the six faces exactly equally likely.
  constexpr uint32_t kLimit = 0xFFFFFFFFu - (0xFFFFFFFFu % 6u) - 1u;  // largest value kept
  std::lock_guard lock(g_randomLock);
  uint32_t r;
  do {
    r = engine()();
  } while (r > kLimit);
  return static_cast<int>(r % 6u) + 1;
}
