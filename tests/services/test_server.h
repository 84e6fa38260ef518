// A real HTTP server on 127.0.0.1 with a free port, for the HTTP client tests.
#pragma once
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace bg::test {

class TestServer {
 public:
  TestServer();
  ~TestServer();

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Lets every handler parked in "/stall" return.
  void releaseStalled();

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex lock_;
  std::condition_variable released_;
  bool release_ = false;
};

}  // namespace bg::test
