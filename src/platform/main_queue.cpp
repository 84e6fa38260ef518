/*
 * Passes closures from any thread to the one that runs the queue, through a vector guarded by a
 * mutex.
 */
#include "platform/main_queue.h"

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace bg {
namespace {
std::mutex g_lock;
std::condition_variable g_posted;
std::vector<std::function<void()>> g_tasks;
}  // namespace

void postToMain(std::function<void()> task) {
  {
    std::lock_guard<std::mutex> hold(g_lock);
    g_tasks.push_back(std::move(task));
  }
  g_posted.notify_all();
}

void runMainQueue() {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard<std::mutex> hold(g_lock);
    // Swapping the list out lets tasks run with the lock free; a task calling postToMain would
    // otherwise block on the mutex its own thread holds.
    ready.swap(g_tasks);
  }
  // Tasks may post further tasks; those run next frame.
  for (auto& task : ready) task();
}

bool waitForMainQueue(std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> hold(g_lock);
  return g_posted.wait_for(hold, limit, [] { return !g_tasks.empty(); });
}

}  // namespace bg
