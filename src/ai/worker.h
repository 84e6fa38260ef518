// The computer-move worker: runs B_Play_ai on its own thread so the match
// keeps animating while the computer thinks. One worker per match against the
// computer; the match scene owns it.
//
// Main-thread protocol:
//   AiWorker w;              // starts the thread (or notes that it could not)
//   w.request(ex_cLevel);    // the rules state now belongs to the worker
//   if (w.poll()) n = w.take(moves);   // the state is the main thread's again
//   w.cancel();              // restart/leave while pending: wait, drop the result
//   (destructor)             // stop and join, after any computation ends
#pragma once
#include <pthread.h>

#include <cstdint>

// The hand-off, guarded by g_synMutex (statically initialised, never destroyed).
extern pthread_t g_nThreadId;       // last worker started; see AiWorker for joining
extern int32_t g_QuitFlag;          // 1 asks the worker to end
extern pthread_mutex_t g_synMutex;
extern pthread_cond_t g_SynCond;    // wakes the worker
extern uint8_t g_bAiCalDone;        // 1 when g_cAiMove holds a result not yet taken

// The worker's body; the argument is ignored. Returns 0 when it ends.
void* ai_threadFunc(void* arg);

class AiWorker {
 public:
  using StartThread = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

  // Starts the worker thread. If it cannot be started, requests compute on the
  // calling thread instead (a short stall rather than a game that never goes on).
  explicit AiWorker(StartThread start = &pthread_create);
  // Stops the worker; waits for a computation in progress to finish first.
  ~AiWorker();
  AiWorker(const AiWorker&) = delete;
  AiWorker& operator=(const AiWorker&) = delete;

  bool threaded() const { return started_; }

  // Asks for the computer's move at `level` (ex_cLevel, 0-3). From here until
  // poll() returns true the main thread must not touch the rules state.
  // A request while another is out replaces it (waiting for one in progress).
  void request(uint8_t level);
  // True when the result is ready (the rules state is the main thread's again).
  bool poll();
  // Takes the ready result: clears g_bAiCalDone and returns B_Find_AI_Move(out).
  // Returns -1 and leaves out alone when no result is ready.
  int take(int8_t out[8]);
  // Drops a pending request or waits for the computation in progress, then
  // discards its result. Afterwards the rules state is the main thread's.
  void cancel();
  // Blocks until nothing is pending or computing (the result, if any, is kept).
  void waitIdle();
  // Stops and joins the thread this worker started; idempotent.
  void stop();

  // For tests: computations run and wake-ups seen by the worker thread so far.
  int computations();
  int wakeups();
  // For tests: blocks until the worker has taken the pending request.
  void waitComputing();

 private:
  bool started_ = false;  // this instance started a thread that is not yet joined
  pthread_t thread_{};
};
