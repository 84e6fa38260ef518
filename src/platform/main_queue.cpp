#include "platform/main_queue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace bg {
namespace {
std::mutex g_lock;
std::vector<std::function<void()>> g_tasks;
}  // namespace

void postToMain(std::function<void()> task) {
  std::lock_guard<std::mutex> hold(g_lock);
  g_tasks.push_back(std::move(task));
}

void runMainQueue() {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard<std::mutex> hold(g_lock);
    ready.swap(g_tasks);
  }
  // Tasks may post further tasks; those run next frame.
  for (auto& task : ready) task();
}

}  // namespace bg
