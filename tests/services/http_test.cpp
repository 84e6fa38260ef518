/*
 * Sends requests through the HTTP client to a small server on this machine and checks the answers,
 * limits, refusals and threading. Answers come back through the main queue, so a test has to keep
 * that queue running until its call-back has been called. Many call-backs write to variables of
 * the test, which must therefore outlive the request. The fixture shuts the client down after each
 * test, and shutting down drops the open requests without calling back.
 */
#include "platform/http.h"
#include "platform/main_queue.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "pump.h"
#include "test_server.h"

namespace {

using bg::http::Response;

class HttpTest : public ::testing::Test {
 protected:
  void TearDown() override { bg::http::shutdown(); }

  // Sends one request and drives the main queue until its answer arrives.
  Response fetch(const bg::http::Request& request) {
    // Empty until the call-back has run, which is what the pump below waits for.
    std::optional<Response> got;
    bg::http::get(request, [&](const Response& r) {
      // Once false it stays false, so one call-back on a wrong thread is still seen at the end of
      // the test.
      onMain_ = onMain_ && std::this_thread::get_id() == main_;
      got = r;
    });
    EXPECT_TRUE(bg::test::pumpUntil([&] { return got.has_value(); }));
    // If no answer came in time, the failure is already recorded and the test goes on with an
    // empty response.
    return got.value_or(Response{});
  }
  Response fetch(const std::string& url) {
    bg::http::Request request;
    request.url = url;
    return fetch(request);
  }

  bg::test::TestServer server_;
  // Taken while the fixture is built, on the thread that runs the test and its main queue.
  std::thread::id main_ = std::this_thread::get_id();
  bool onMain_ = true;
};

// One request and its expected answer. A null body means that the body is not compared.
struct Case {
  const char* name;
  const char* path;  // on the test server, or a whole URL when it has a scheme
  bool success;
  long status;
  const char* body;
};

TEST_F(HttpTest, AnswersByStatusRedirectAndScheme) {
  // Status 0 stands for a request that got no answer over HTTP at all. A transfer that fails later
  // keeps the last status: 200 for the body that was cut short and 302 for a redirect that was not
  // followed.
  const Case cases[] = {
      {"ok", "/hello", true, 200, "hello"},
      {"not found is a failure with its body", "/missing", false, 404, "no such page"},
      {"server error is a failure", "/broken", false, 500, "server fault"},
      {"body cut short is a failure", "/cut", false, 200, nullptr},
      {"redirect followed", "/moved", true, 200, "hello"},
      {"redirect loop stops", "/loop", false, 302, nullptr},
      {"redirect to a file URL refused", "/to-file", false, 302, nullptr},
      {"file scheme refused", "file:///etc/passwd", false, 0, ""},
      {"ftp scheme refused", "ftp://127.0.0.1/x", false, 0, ""},
      {"no scheme refused", "127.0.0.1/hello", false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = c.path;
    const bool onServer = path.front() == '/';
    const std::string url = onServer ? server_.url(path) : path;
    const Response r = fetch(url);
    EXPECT_EQ(r.success, c.success);
    EXPECT_EQ(r.status, c.status);
    // The response carries the URL that was asked for, also after a redirect led elsewhere.
    EXPECT_EQ(r.url, url);
    if (c.body) {
      EXPECT_EQ(r.text(), c.body);
    }
    // The error text is there on every failure, a 404 included, and missing on every success.
    EXPECT_EQ(r.error.empty(), c.success);
  }
  EXPECT_TRUE(onMain_);
}

// A loopback socket that is bound, and listening with its queue full when `queueFull`.
// Refused at once when not listening; otherwise the handshake is never answered.
class DeadEndSocket {
 public:
  explicit DeadEndSocket(bool queueFull) {
    // All zero, the port too, which lets the system choose a free port; getsockname reads it back
    // below.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    if (!queueFull) return;
    ::listen(fd_, 0);
    // Never accepted: these take the one queue place and leave later handshakes unanswered.
    for (int& filler : fillers_) {
      // Non-blocking, so that connect returns at once even when the handshake gets no answer.
      filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(filler, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    }
  }
  ~DeadEndSocket() {
    // Fillers that were never opened are still -1; closing that only returns an error.
    for (int filler : fillers_) ::close(filler);
    ::close(fd_);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  // Opened here, before the body of the constructor runs, which binds it.
  int fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  int fillers_[2] = {-1, -1};
  int port_ = 0;
};

TEST_F(HttpTest, ConnectionsThatGetNoAnswerFail) {
  // Both ways must end the same for the caller: no success, status 0 and an error text. The first
  // is refused at once, the second lasts until the connect limit of one second.
  for (bool queueFull : {false, true}) {
    SCOPED_TRACE(queueFull ? "handshake never answered: the connect time-out" : "refused");
    DeadEndSocket socket(queueFull);
    bg::http::Request request;
    request.url = socket.url();
    request.connectTimeoutSeconds = 1;  // the other limits stay far above the wait
    const Response r = fetch(request);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
  }
}

TEST_F(HttpTest, StalledServerTimesOut) {
  bg::http::Request request;
  request.url = server_.url("/stall");
  request.readTimeoutSeconds = 1;
  const Response r = fetch(request);
  // The server is let go only after the client has given up, so the failure cannot come from the
  // server closing the connection.
  server_.releaseStalled();
  EXPECT_FALSE(r.success);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpTest, SlowBodyArrivesWhole) {
  bg::http::Request request;
  request.url = server_.url("/slow");
  request.readTimeoutSeconds = 2;
  const Response r = fetch(request);
  ASSERT_TRUE(r.success) << r.error;
  std::string expected;
  // Ten blocks of 100 bytes, 'a' to 'j', so a lost or misplaced piece shows in the text.
  for (char c = 'a'; c < 'a' + 10; ++c) expected += std::string(100, c);
  EXPECT_EQ(r.text(), expected);
}

TEST_F(HttpTest, BodyCapEndsTheTransfer) {
  // The endless body has no end of its own, so only the cap can finish that request. What had
  // arrived by then is not handed out.
  for (const char* path : {"/big", "/endless"}) {
    SCOPED_TRACE(path);
    const Response r = fetch(server_.url(path));
    EXPECT_FALSE(r.success);
    EXPECT_TRUE(r.body.empty());
    EXPECT_FALSE(r.error.empty());
  }
}

TEST_F(HttpTest, ARequestsOwnCapEndsItsTransfer) {
  bg::http::Request request;
  request.url = server_.url("/hello");
  // "hello" has five bytes, one more than this request allows.
  request.maxBodyBytes = 4;
  const Response r = fetch(request);
  EXPECT_FALSE(r.success);
  EXPECT_TRUE(r.body.empty());
}

TEST(HttpUrls, PlainHttpOnlyToThisMachine) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://cdn.example.com/moregame/main.json", true},
      {"HTTPS://CDN.EXAMPLE.COM/x", true},
      {"http://127.0.0.1:8080/moregame/main.json", true},
      {"http://127.1.2.3/x", true},
      {"http://localhost:99/x", true},
      {"http://LOCALHOST/x", true},
      {"http://[::1]:8080/x", true},
      {"http://user@127.0.0.1/x", true},
      {"http://cdn.example.com/moregame/main.json", false},
      {"http://127.0.0.1@cdn.example.com/x", false},
      {"http://127.0.0.1.cdn.example.com/x", false},
      {"http://128.0.0.1/x", false},
      {"http://127.0.0.256/x", false},
      {"http://127.0.0/x", false},
      {"http://[::2]/x", false},
      {"https:///x", false},
      {"ftp://127.0.0.1/x", false},
      {"//127.0.0.1/x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(bg::http::allowedUrl(c.url), c.allowed) << c.url;

  // Loopback only (tests, fuzzing): https elsewhere is refused too.
  bg::http::setLoopbackOnly(true);
  EXPECT_FALSE(bg::http::allowedUrl("https://cdn.example.com/moregame/main.json"));
  EXPECT_TRUE(bg::http::allowedUrl("https://127.0.0.1:8443/moregame/main.json"));
  EXPECT_TRUE(bg::http::allowedUrl("http://localhost:99/x"));
  // The setting holds for the whole process, so it is put back before other tests run; the line
  // below checks that it was.
  bg::http::setLoopbackOnly(false);
  EXPECT_TRUE(bg::http::allowedUrl("https://cdn.example.com/moregame/main.json"));
}

TEST_F(HttpTest, PlainHttpElsewhereFailsWithoutAConnection) {
  // The refusal still comes through the call-back, as fetch() would otherwise wait for it in vain.
  const Response r = fetch("http://cdn.example.com/moregame/main.json");
  EXPECT_FALSE(r.success);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpTest, ManyRequestsFromSeveralThreadsAnswerOnTheMainThread) {
  constexpr int kThreads = 4, kEach = 25;
  // Sized for all 100 answers at the start, so each call-back writes to its own place. They all
  // run on the main thread, so neither the vectors nor the counter needs a lock.
  std::vector<std::string> bodies(kThreads * kEach);
  std::vector<bool> ok(kThreads * kEach, false);
  int answered = 0;
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t) {
    // The number is copied, as the loop has moved on by the time the thread reads it; the index in
    // the call-back is copied for the same reason. Thread 1 sends requests 25 to 49.
    senders.emplace_back([&, t] {
      for (int i = t * kEach; i < (t + 1) * kEach; ++i) {
        bg::http::get(server_.url("/echo?n=" + std::to_string(i)), [&, i](const Response& r) {
          onMain_ = onMain_ && std::this_thread::get_id() == main_;
          bodies[i] = r.text();
          ok[i] = r.success;
          ++answered;
        });
      }
    });
  }
  // The threads only send, so they can be joined before any answer is taken from the queue.
  for (auto& s : senders) s.join();
  ASSERT_TRUE(bg::test::pumpUntil([&] { return answered == kThreads * kEach; }));
  for (int i = 0; i < kThreads * kEach; ++i) {
    EXPECT_TRUE(ok[i]) << i;
    // Each request carries its own number, so an answer given to the wrong call-back is noticed.
    EXPECT_EQ(bodies[i], "echo " + std::to_string(i));
  }
  EXPECT_TRUE(onMain_);
  EXPECT_EQ(bg::http::inFlight(), 0);
}

// A loop that waits for nothing in flight must not stop while an answer is
// on its way to the main thread: it counts until its call-back runs.
TEST_F(HttpTest, AnAnswerQueuedForTheMainThreadIsStillInFlight) {
  // No real count is negative, so -1 shows that the call-back has not run.
  int inFlightInCallBack = -1;
  bg::http::get(server_.url("/hello"), [&](const Response&) { inFlightInCallBack = bg::http::inFlight(); });
  // Waits until the answer has been posted but does not run it, which holds the request in the
  // state this test is about.
  ASSERT_TRUE(bg::waitForMainQueue(std::chrono::seconds(10)));
  EXPECT_EQ(bg::http::inFlight(), 1);
  // The frame runs the call-back. The count has gone down before that, so the call-back already
  // sees 0.
  bg::Director::instance().step();
  EXPECT_EQ(inFlightInCallBack, 0);
  EXPECT_EQ(bg::http::inFlight(), 0);
}

TEST_F(HttpTest, ShutdownCancelsRunningRequestsWithoutCallBacks) {
  int answered = 0;
  // None of these gets an answer by itself, so all three are surely still open when the client is
  // shut down.
  for (int i = 0; i < 3; ++i) {
    bg::http::get(server_.url("/stall"), [&](const Response&) { ++answered; });
  }
  EXPECT_EQ(bg::http::inFlight(), 3);
  bg::http::shutdown();
  EXPECT_EQ(bg::http::inFlight(), 0);
  bg::Director::instance().step();  // a frame runs whatever was posted
  EXPECT_EQ(answered, 0);
  server_.releaseStalled();
  // The client starts again for the next request.
  EXPECT_TRUE(fetch(server_.url("/hello")).success);
}

}  // namespace
