/*
 * Screens GET requests by URL before the backend starts a transfer. A request without a
 * certificate file first takes the process-wide one; then it goes to the backend, or a refusal is
 * queued for the main thread. The certificate path is guarded by a mutex and the loopback switch
 * is atomic, so both can be set while other threads call get.
 */
#include "platform/http.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/backend/curl_http.h"
#include "platform/main_queue.h"

namespace bg::http {
namespace {

// Only text is folded to lower case, so prefix must already be lower case to match.
bool startsWithNoCase(const std::string& text, const char* prefix) {
  size_t i = 0;
  for (; prefix[i] != '\0'; ++i) {
    if (i >= text.size()) return false;
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The host part of scheme://[userinfo@]host[:port][/...]; empty without "://".
std::string hostOf(const std::string& url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string::npos) return {};
  const size_t start = scheme + 3;
  const size_t end = url.find_first_of("/?#", start);
  std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // The authority was cut at the first slash, question mark or hash, so an @ in the path cannot be
  // mistaken for the end of the user info.
  const size_t at = authority.rfind('@');
  if (at != std::string::npos) authority.erase(0, at + 1);
  // An IPv6 literal contains colons itself, so it is cut at the bracket instead: [::1]:8080 gives
  // [::1].
  if (!authority.empty() && authority[0] == '[') {
    const size_t close = authority.find(']');
    return close == std::string::npos ? std::string() : lower(authority.substr(0, close + 1));
  }
  return lower(authority.substr(0, authority.find(':')));
}

// 127.a.b.c with every part a decimal 0-255.
bool isLoopbackV4(const std::string& host) {
  int parts = 0;
  size_t i = 0;
  while (i <= host.size()) {
    const size_t dot = host.find('.', i);
    const std::string part = host.substr(i, dot == std::string::npos ? std::string::npos : dot - i);
    if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos) return false;
    if (std::stoi(part) > 255 || (parts == 0 && part != "127")) return false;
    ++parts;
    if (dot == std::string::npos) break;
    i = dot + 1;
  }
  return parts == 4;
}

std::mutex caLock;
std::string defaultCaFile;
std::atomic<bool> loopbackOnly{false};

}  // namespace

bool isLoopbackUrl(const std::string& url) {
  const std::string host = hostOf(url);
  return host == "localhost" || host == "[::1]" || isLoopbackV4(host);
}

// Outside input (catalogue documents) names URLs: nothing but https, and plain
// http only to a server on this machine.
bool allowedUrl(const std::string& url) {
  if (loopbackOnly && !isLoopbackUrl(url)) return false;
  if (startsWithNoCase(url, "https://")) return !hostOf(url).empty();
  return startsWithNoCase(url, "http://") && isLoopbackUrl(url);
}

void setLoopbackOnly(bool on) { loopbackOnly = on; }

void setDefaultCaFile(const std::string& path) {
  std::lock_guard<std::mutex> hold(caLock);
  defaultCaFile = path;
}

void get(const Request& original, Callback done) {
  Request request = original;
  if (request.caFile.empty()) {
    std::lock_guard<std::mutex> hold(caLock);
    request.caFile = defaultCaFile;
  }
  if (!allowedUrl(request.url)) {
    auto response = std::make_shared<Response>();
    response->url = request.url;
    response->error = "only https URLs, or http to this machine, are fetched";
    // Queued rather than called here, so done does not run inside get, and the shared response
    // stays alive until the task has run.
    postToMain([response, done = std::move(done)] {
      if (done) done(*response);
    });
    return;
  }
  backend::start(request, std::move(done));
}

void get(const std::string& url, Callback done) {
  Request request;
  request.url = url;
  get(request, std::move(done));
}

int inFlight() { return backend::inFlight(); }

void shutdown() { backend::shutdown(); }

}  // namespace bg::http
