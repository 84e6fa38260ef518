// The test server on a loaded machine: its port may be taken between choosing
// it and the server's start, by another test or any program's connection.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "nats_server.h"
#include "online/nats_client.h"

namespace {

using testing_online::NatsServer;

// Holds a loopback port the way another program's server would.
class PortTaker {
 public:
  explicit PortTaker(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    taken_ = bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fd_, 1) == 0;
  }
  ~PortTaker() { release(); }
  void release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }
  bool taken() const { return taken_; }

 private:
  int fd_;
  bool taken_ = false;
};

bool reachable(const NatsServer& server) {
  online::NatsClient c;
  online::ClientConfig cc;
  cc.servers = {server.url()};
  cc.retryFirstConnect = false;
  std::string error;
  return c.connect(cc, {}, error);
}

TEST(NatsServer, AFirstStartWhosePortWasTakenGoesToAnotherPort) {
  NatsServer server;
  const int chosen = server.port();
  PortTaker other(chosen);
  ASSERT_TRUE(other.taken());
  ASSERT_TRUE(server.start()) << server.failure();
  EXPECT_NE(server.port(), chosen);
  EXPECT_TRUE(reachable(server));
}

TEST(NatsServer, ARestartKeepsItsPortAndWaitsForItToBeFree) {
  NatsServer server;
  ASSERT_TRUE(server.start()) << server.failure();
  const int port = server.port();
  server.kill();
  PortTaker other(port);
  ASSERT_TRUE(other.taken());
  // Released while the restart is trying: the clients' port is the one it comes back on.
  std::thread later([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    other.release();
  });
  const bool started = server.start();
  later.join();
  ASSERT_TRUE(started) << server.failure();
  EXPECT_EQ(server.port(), port);
  EXPECT_TRUE(reachable(server));
}

}  // namespace
