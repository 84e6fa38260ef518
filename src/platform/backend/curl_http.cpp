/*
 * Moves requests from the calling thread to a single worker that runs them side by side, and hands
 * finished answers back through the main queue. add() puts a Transfer in a locked list and wakes
 * the worker, which takes the list over, gives the entries curl easy handles and turns completed
 * ones into a Response. The thread starts with the first request; after shutdown() a later request
 * starts a new one. Requests cut off by shutdown() get no call-back but still leave the in-flight
 * count.
 */
#include "platform/backend/curl_http.h"

#include <curl/curl.h>
#include <strings.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/main_queue.h"

namespace bg::http::backend {
namespace {

// Held by unique_ptr so its address stays put while the list and map change: curl keeps raw
// pointers to the struct and its error buffer from configure() until the easy handle is cleaned
// up.
struct Transfer {
  Request request;
  Callback done;
  CURL* easy = nullptr;
  std::vector<char> body;
  bool capHit = false;
  char error[CURL_ERROR_SIZE] = {};
};

// A body of exactly maxBodyBytes passes: with a limit of 1000 and 900 bytes held, a piece of 100
// is kept and one of 101 ends the transfer. capHit records the reason, since curl reports just a
// write error.
size_t collectBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer->body.size() + bytes > transfer->request.maxBodyBytes) {
    transfer->capHit = true;
    return 0;  // curl aborts the transfer with a write error
  }
  transfer->body.insert(transfer->body.end(), data, data + bytes);
  return bytes;
}

void configure(Transfer& t) {
  CURL* e = t.easy;
  curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // A redirect from https never goes down to plain http.
  const bool plain = ::strncasecmp(t.request.url.c_str(), "https:", 6) != 0;
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, plain ? "http,https" : "https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, plain ? "http,https" : "https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, t.request.connectTimeoutSeconds);
  // A stall: under one byte a second for the read time-out.
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, t.request.readTimeoutSeconds);
  curl_easy_setopt(e, CURLOPT_TIMEOUT, t.request.totalTimeoutSeconds);
  // Stops early when the server declares a larger size; collectBody covers answers whose size is
  // not known beforehand.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.request.maxBodyBytes));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collectBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_USERAGENT, "backgammon/1.0");
  if (!t.request.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, t.request.caFile.c_str());
}

// Must run before the easy handle is cleaned up, as status and final URL are read from it. The
// order of the tests matters: a refused redirect wins over a good status, and the size limit comes
// before the general curl error to get its own message.
std::shared_ptr<Response> responseOf(Transfer& t, CURLcode result) {
  auto r = std::make_shared<Response>();
  r->url = t.request.url;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r->status);
  const char* effective = nullptr;
  curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &effective);
  const bool refused = effective && !allowedUrl(effective);
  if (refused) {
    // A local server redirected to plain http elsewhere: the answer is not used.
    r->error = "redirected to a URL that is not fetched";
  } else if (t.capHit || result == CURLE_FILESIZE_EXCEEDED) {
    r->error = "response body larger than the limit";
  } else if (result != CURLE_OK) {
    r->error = t.error[0] != '\0' ? t.error : curl_easy_strerror(result);
  } else if (r->status < 200 || r->status > 299) {
    r->error = "HTTP status " + std::to_string(r->status);
  } else {
    r->success = true;
  }
  // An HTTP error such as 404 still carries the bytes that came; an answer refused or cut at the
  // limit comes without.
  if (!t.capHit && !refused) r->body = std::move(t.body);
  return r;
}

class Worker {
 public:
  ~Worker() { stop(); }

  void add(const Request& request, Callback done) {
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->done = std::move(done);
    std::lock_guard<std::mutex> life(lifecycle_);
    std::lock_guard<std::mutex> hold(lock_);
    if (!thread_.joinable()) launch();
    incoming_.push_back(std::move(t));
    ++inFlight_;
    curl_multi_wakeup(multi_);
  }

  int inFlight() const { return inFlight_.load(); }

  // Returns once the worker has ended. lock_ is let go before the join because the worker needs it
  // to see stopping_; holding it would hang both. lifecycle_ stays held, so an add() on another
  // thread waits and then launches a new worker.
  void stop() {
    std::lock_guard<std::mutex> life(lifecycle_);
    {
      std::lock_guard<std::mutex> hold(lock_);
      if (!thread_.joinable()) return;
      stopping_ = true;
      curl_multi_wakeup(multi_);
    }
    thread_.join();
    std::lock_guard<std::mutex> hold(lock_);
    // Requests the worker never took are dropped and counted out here; those under way are counted
    // out at the end of run().
    inFlight_ -= static_cast<int>(incoming_.size());
    incoming_.clear();
    curl_multi_cleanup(multi_);
    multi_ = nullptr;
    stopping_ = false;
  }

 private:
  // Under lock_.
  void launch() {
    static std::once_flag global;
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_MAX_TOTAL_CONNECTIONS, 8L);
    thread_ = std::thread([this] { run(); });
  }

  bool takeIncoming() {
    std::vector<std::unique_ptr<Transfer>> fresh;
    {
      std::lock_guard<std::mutex> hold(lock_);
      if (stopping_) return false;
      fresh.swap(incoming_);
    }
    for (auto& t : fresh) {
      t->easy = curl_easy_init();
      if (!t->easy) {
        auto response = std::make_shared<Response>();
        response->url = t->request.url;
        response->error = "out of memory";
        deliver(std::move(*t), response);
        continue;
      }
      configure(*t);
      curl_multi_add_handle(multi_, t->easy);
      CURL* key = t->easy;
      active_.emplace(key, std::move(t));
    }
    return true;
  }

  void finishDone() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto found = active_.find(msg->easy_handle);
      if (found == active_.end()) continue;
      std::unique_ptr<Transfer> t = std::move(found->second);
      active_.erase(found);
      // The response is built first: msg and its result are no longer valid once the handle leaves
      // the multi handle.
      auto response = responseOf(*t, msg->data.result);
      curl_multi_remove_handle(multi_, t->easy);
      curl_easy_cleanup(t->easy);
      deliver(std::move(*t), response);
    }
  }

  // Counted out on the main thread just before its call-back runs: a waiter
  // that sees nothing in flight never misses an answer still on its way to the
  // main queue, and the call-back never sees itself in flight.
  void deliver(Transfer&& t, std::shared_ptr<Response> response) {
    postToMain([this, response, done = std::move(t.done)] {
      --inFlight_;
      if (done) done(*response);
    });
  }

  void run() {
    while (takeIncoming()) {
      int running = 0;
      curl_multi_perform(multi_, &running);
      finishDone();
      // Sleeps until a socket is ready, a curl time-out is due or a second has passed. A wake-up
      // sent before the poll begins is kept and ends it at once, so a request added since
      // takeIncoming() does not wait.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // Cancelled: the application is ending, nobody waits for these answers.
    for (auto& [easy, t] : active_) {
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
      --inFlight_;
    }
    active_.clear();
  }

  std::mutex lifecycle_;  // orders add() against a stop in progress; never taken by the worker
  std::mutex lock_;
  std::thread thread_;
  CURLM* multi_ = nullptr;
  bool stopping_ = false;
  std::vector<std::unique_ptr<Transfer>> incoming_;
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> active_;  // worker thread only
  std::atomic<int> inFlight_{0};
};

Worker& worker() {
  static Worker instance;
  return instance;
}

}  // namespace

void start(const Request& request, Callback done) { worker().add(request, std::move(done)); }

int inFlight() { return worker().inFlight(); }

void shutdown() { worker().stop(); }

}  // namespace bg::http::backend
