// The game's one generator and the dice stream: seeded once from the operating
// system's entropy, so rolls neither repeat within a second nor follow the clock.
// A mutex keeps the few callers on other threads (the computer's worker) safe.
#include "rules/random.h"

#include <mutex>
#include <random>
#include <sstream>

namespace {

std::mutex g_randomLock;

std::mt19937& engine() {
  static std::mt19937 gen{std::random_device{}()};
  return gen;
}

std::mt19937& diceEngine() {
  static std::mt19937 gen{std::random_device{}()};
  return gen;
}

// Rejection keeps the six faces exactly equally likely.
int fairDie(std::mt19937& gen) {
  constexpr uint32_t kLimit = 0xFFFFFFFFu - (0xFFFFFFFFu % 6u) - 1u;  // largest value kept
  uint32_t r;
  do {
    r = gen();
  } while (r > kLimit);
  return static_cast<int>(r % 6u) + 1;
}

}  // namespace

void game_seed(uint32_t seed) {
  std::lock_guard lock(g_randomLock);
  engine().seed(seed);
  diceEngine().seed(seed);
}

int game_rand() {
  std::lock_guard lock(g_randomLock);
  return static_cast<int>(engine()() >> 1);
}

int game_die() {
  std::lock_guard lock(g_randomLock);
  return fairDie(engine());
}

void dice_seed(uint32_t seed) {
  std::lock_guard lock(g_randomLock);
  diceEngine().seed(seed);
}

int dice_die() {
  std::lock_guard lock(g_randomLock);
  return fairDie(diceEngine());
}

std::string dice_state() {
  std::lock_guard lock(g_randomLock);
  std::ostringstream out;
  out << diceEngine();
  return out.str();
}

bool dice_set_state(const std::string& text) {
  if (text.size() > 16384) return false;
  std::istringstream in(text);
  std::mt19937 parsed;
  in >> parsed;
  if (in.fail()) return false;
  in >> std::ws;
  if (!in.eof()) return false;
  std::lock_guard lock(g_randomLock);
  diceEngine() = parsed;
  return true;
}
