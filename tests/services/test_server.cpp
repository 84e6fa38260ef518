/*
 * Provides the routes of a loopback HTTP server, from plain answers to redirects, stalls and
 * broken or endless bodies. The constructor registers the routes, binds a free port and only then
 * starts the listening thread, so the port is known once the object exists. A flag guarded by a
 * mutex, with its condition variable, links the parked handlers to releaseStalled.
 */
#include "test_server.h"

#include <chrono>
#include <memory>

namespace bg::test {
namespace {
// Bytes per write in "/endless"; 16 writes make one MiB.
constexpr size_t kChunk = 64 * 1024;
}

TestServer::TestServer() {
  server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("hello", "text/plain");
  });
  // Sends the number back, so that a client with many requests running can match each answer to
  // its request.
  server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content("echo " + req.get_param_value("n"), "text/plain");
  });
  server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("no such page", "text/plain");
  });
  server_.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("server fault", "text/plain");
  });
  server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("/hello");
  });
  server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("/loop");
  });
  server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("file:///etc/passwd");
  });
  server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
    std::unique_lock<std::mutex> hold(lock_);
    // Waiting gives up the lock, so several requests can be parked at once. The predicate also
    // catches a release that came before the wait, and the 30 seconds end it if none comes.
    released_.wait_for(hold, std::chrono::seconds(30), [this] { return release_; });
    res.set_content("late", "text/plain");
  });
  // Ten pieces with a pause between them: slower than one read, quicker than the time-out.
  server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
      // The offset counts body bytes already sent. At 300 the piece is made of 'a' + 3, which is
      // 'd'; at 1000, after the 'j' piece, done() closes the body properly.
      if (offset >= 10 * 100) {
        sink.done();
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      const std::string piece(100, static_cast<char>('a' + offset / 100));
      return sink.write(piece.data(), piece.size());
    });
  });
  // 1000 bytes announced, the connection closed after 100.
  server_.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(1000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
      // The library asks again at offset 100 for the remaining 900 bytes, and false makes it give
      // up the answer.
      if (offset > 0) return false;
      const std::string piece(100, 'c');
      return sink.write(piece.data(), piece.size());
    });
  });
  // 9 MiB announced up front.
  server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(9u << 20, 'x'), "application/octet-stream");
  });
  // Endless body without a length: only the client's cap ends it.
  server_.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
      const std::string piece(kChunk, 'y');
      return sink.write(piece.data(), piece.size());
    });
  });
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
}

// Parked handlers are woken first, because the listening thread cannot finish while they run and
// joining it could then take up to 30 seconds.
TestServer::~TestServer() {
  releaseStalled();
  // stop() is a no-op until the listening loop runs.
  while (!server_.is_running()) std::this_thread::yield();
  server_.stop();
  thread_.join();
}

void TestServer::releaseStalled() {
  {
    // Changing the flag under the lock means a handler about to sleep cannot miss the wake-up. The
    // flag is not reset, so later "/stall" requests answer at once.
    std::lock_guard<std::mutex> hold(lock_);
    release_ = true;
  }
  released_.notify_all();
}

}  // namespace bg::test
