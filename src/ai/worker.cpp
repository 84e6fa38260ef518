// The worker thread and its hand-off with the match scene. Every flag below is
// read and written only while holding g_synMutex, so a result written by the
// worker is visible once the main thread sees g_bAiCalDone, and a stop request
// sent during a computation is seen on the worker's next pass.
#include "ai/worker.h"

#include "ai/ai.h"

pthread_t g_nThreadId{};
int32_t g_QuitFlag = 0;
pthread_mutex_t g_synMutex = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t g_SynCond = PTHREAD_COND_INITIALIZER;
uint8_t g_bAiCalDone = 0;

namespace {

// Tells waiters on the main thread that the worker changed state.
pthread_cond_t s_stateCond = PTHREAD_COND_INITIALIZER;
bool s_pending = false;  // a request not yet taken by the worker
bool s_busy = false;     // the worker is computing
uint8_t s_level = 0;     // level of the pending request
int s_computations = 0;
int s_wakeups = 0;
// The worker whose thread owns the flags above; only the main thread touches it.
AiWorker* s_live = nullptr;

class Lock {
 public:
  Lock() { pthread_mutex_lock(&g_synMutex); }
  ~Lock() { pthread_mutex_unlock(&g_synMutex); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  void wait(pthread_cond_t* cond) { pthread_cond_wait(cond, &g_synMutex); }
};

}  // namespace

void* ai_threadFunc(void*) {
  Lock lock;
  for (;;) {
    // A wake-up without a request or a stop goes straight back to waiting.
    while (g_QuitFlag != 1 && !s_pending) {
      lock.wait(&g_SynCond);
      ++s_wakeups;
      pthread_cond_broadcast(&s_stateCond);
    }
    if (g_QuitFlag == 1) return nullptr;
    s_pending = false;
    s_busy = true;
    ++s_computations;
    const uint8_t level = s_level;
    pthread_cond_broadcast(&s_stateCond);
    pthread_mutex_unlock(&g_synMutex);
    B_Play_ai(level);
    pthread_mutex_lock(&g_synMutex);
    s_busy = false;
    g_bAiCalDone = 1;
    pthread_cond_broadcast(&s_stateCond);
  }
}

AiWorker::AiWorker(StartThread start) {
  // The flags are process-wide, so only one worker may run at a time: a
  // previous match's worker that is still alive is stopped first.
  if (s_live != nullptr) s_live->stop();
  {
    Lock lock;
    g_QuitFlag = 0;
    s_pending = false;
    s_busy = false;
    g_bAiCalDone = 0;
  }
  if (start(&thread_, nullptr, &ai_threadFunc, nullptr) == 0) {
    started_ = true;
    g_nThreadId = thread_;
    s_live = this;
  }
}

AiWorker::~AiWorker() { stop(); }

void AiWorker::stop() {
  if (!started_) return;
  {
    Lock lock;
    g_QuitFlag = 1;
    pthread_cond_signal(&g_SynCond);
  }
  pthread_join(thread_, nullptr);
  started_ = false;
  if (s_live == this) s_live = nullptr;
}

void AiWorker::request(uint8_t level) {
  if (!started_) {
    // No thread: compute here, the match stalls for one search and goes on.
    {
      Lock lock;
      g_bAiCalDone = 0;
      ++s_computations;
    }
    B_Play_ai(level);
    Lock lock;
    g_bAiCalDone = 1;
    return;
  }
  Lock lock;
  // A request while another is out replaces it: the computation in progress
  // (if any) ends first, and only the newest result is reported.
  while (s_busy) lock.wait(&s_stateCond);
  g_bAiCalDone = 0;
  s_level = level;
  s_pending = true;
  pthread_cond_signal(&g_SynCond);
}

bool AiWorker::poll() {
  Lock lock;
  return g_bAiCalDone == 1;
}

int AiWorker::take(int8_t out[8]) {
  {
    Lock lock;
    if (g_bAiCalDone != 1) return -1;
    g_bAiCalDone = 0;
  }
  return B_Find_AI_Move(out);
}

void AiWorker::waitIdle() {
  Lock lock;
  while (started_ && (s_pending || s_busy)) lock.wait(&s_stateCond);
}

void AiWorker::cancel() {
  Lock lock;
  s_pending = false;
  while (started_ && s_busy) lock.wait(&s_stateCond);
  g_bAiCalDone = 0;
}

int AiWorker::computations() {
  Lock lock;
  return s_computations;
}

int AiWorker::wakeups() {
  Lock lock;
  return s_wakeups;
}

void AiWorker::waitComputing() {
  Lock lock;
  while (started_ && s_pending) lock.wait(&s_stateCond);
}
