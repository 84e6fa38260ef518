// HTTP GET off the main thread; the response call-back runs on the main thread
// from bg::runMainQueue() (the director's frame).
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace bg::http {

constexpr long kMaxRedirects = 5;
constexpr size_t kMaxBodyBytes = 8u * 1024u * 1024u;

struct Response {
  // True only for a finished transfer with a 2xx status: a 404 or 500 is a failure.
  bool success = false;
  long status = 0;         // final HTTP status; 0 when no response arrived
  std::vector<char> body;  // raw bytes (kept for 4xx/5xx, empty when the cap was hit)
  std::string url;         // the URL as requested
  std::string error;       // why it failed, for logs; empty on success

  std::string text() const { return std::string(body.begin(), body.end()); }
};

using Callback = std::function<void(const Response&)>;

struct Request {
  // https:// to any host; http:// only to this machine (127.0.0.0/8, localhost,
  // [::1]), for a local server. Anything else fails without a connection.
  std::string url;
  long connectTimeoutSeconds = 10;
  // Longest wait for more data once connected; a transfer that stalls this long fails.
  long readTimeoutSeconds = 30;
  // Hard ceiling on the whole transfer, so a server trickling bytes cannot hold it open.
  long totalTimeoutSeconds = 120;
  // Certificates trusted for https instead of the system's; empty = the process default below.
  std::string caFile;
  // A longer body fails the request (and is not kept).
  size_t maxBodyBytes = kMaxBodyBytes;
};

// Whether get() fetches this URL at all (the rule above).
bool allowedUrl(const std::string& url);
// Tests and fuzzing: every URL off this machine then fails without a
// connection, whatever outside input names. Any thread.
void setLoopbackOnly(bool on);
// Whether the URL names this machine ("127.0.0.1", "localhost", "[::1]").
bool isLoopbackUrl(const std::string& url);

// Certificates every https request trusts instead of the system's (a local CDN
// with its own certificate); empty = the system's. Any thread.
void setDefaultCaFile(const std::string& path);

// Any thread. The call-back always comes later on the main thread, also for a
// rejected URL; it never comes for a request cancelled by shutdown().
void get(const Request& request, Callback done);
void get(const std::string& url, Callback done);

// Requests started whose call-back has not begun yet.
int inFlight();

// Cancels every running request and joins the worker (call at application end;
// also runs at static destruction). A later get() starts a new worker.
void shutdown();

}  // namespace bg::http
