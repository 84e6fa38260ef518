#include "platform/http.h"

#include <memory>
#include <mutex>
#include <utility>

#include "platform/backend/curl_http.h"
#include "platform/main_queue.h"

namespace bg::http {
namespace {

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

// Outside input (catalogue documents) names URLs: nothing but the web schemes.
bool allowedScheme(const std::string& url) {
  return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

std::mutex caLock;
std::string defaultCaFile;

}  // namespace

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
  if (!allowedScheme(request.url)) {
    auto response = std::make_shared<Response>();
    response->url = request.url;
    response->error = "only http and https URLs are fetched";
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
