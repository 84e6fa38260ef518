// Work handed to the main thread from other threads (HTTP completions, host
// messages). The director runs the queue once per frame, after actions.
#pragma once
#include <chrono>
#include <functional>

namespace bg {

// Thread-safe; the task runs on the main thread during a later frame.
void postToMain(std::function<void()> task);
// Main thread only: runs every task queued so far, in order.
void runMainQueue();
// Blocks until a task is queued (true) or `limit` passes (false). For loops
// without frames to wait on, such as tests and headless tools.
bool waitForMainQueue(std::chrono::milliseconds limit);

}  // namespace bg
