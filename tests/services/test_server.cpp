/*
 * Sets up the fixed routes that HTTP client tests ask for: plain answers, error statuses,
 * redirects, and bodies that are slow, cut short, large or endless. The CdnServer member is
 * already listening when the constructor body runs, and each route is added to it under its own
 * lock. Handlers then run on the server's threads, so they keep no state of their own.
 */
#include "test_server.h"

#include <httplib.h>

#include <chrono>
#include <thread>

namespace bg::test {
namespace {
constexpr size_t kChunk = 64 * 1024;
}

TestServer::TestServer() {
  server_.setBody("/hello", "hello", "text/plain");
  server_.route("/echo", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content("echo " + req.get_param_value("n"), "text/plain");
  });
  server_.route("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("no such page", "text/plain");
  });
  server_.route("/broken", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("server fault", "text/plain");
  });
  server_.route("/moved", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("/hello");
  });
  // Each answer points back to the same path, so only the client's redirect limit ends the chain.
  server_.route("/loop", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("/loop");
  });
  server_.route("/to-file", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("file:///etc/passwd");
  });
  // A released request gets the path's normal body, so without this line it would end in a 404.
  server_.setBody("/stall", "late", "text/plain");
  server_.setFault("/stall", Fault::kHold);
  // Ten pieces with a pause between them: slower than one read, quicker than the time-out.
  server_.route("/slow", [](const httplib::Request&, httplib::Response& res) {
    // The offset counts the bytes sent so far and picks the letter: at 300 the piece is 100 times
    // 'd'. At 1000 the body is done, after ten pauses of 30 ms, about 300 ms in all.
    res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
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
  server_.route("/cut", [](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(1000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
      // The second call comes with offset 100; returning false makes httplib drop the connection
      // with 900 bytes still owed.
      if (offset > 0) return false;
      const std::string piece(100, 'c');
      return sink.write(piece.data(), piece.size());
    });
  });
  // 9 MiB announced up front.
  server_.route("/big", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(9u << 20, 'x'), "application/octet-stream");
  });
  // Endless body without a length: only the client's cap ends it.
  server_.route("/endless", [](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
      const std::string piece(kChunk, 'y');
      // The write fails once the client has gone, and that false result is what stops this
      // provider.
      return sink.write(piece.data(), piece.size());
    });
  });
}

}  // namespace bg::test
