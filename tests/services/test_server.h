// The shared local server with the routes the HTTP client tests ask for.
#pragma once
#include <string>

#include "cdn_server.h"

namespace bg::test {

class TestServer {
 public:
  TestServer();

  std::string url(const std::string& path) const { return server_.url(path); }
  // Lets every request parked in "/stall" answer.
  void releaseStalled() { server_.release("/stall"); }

 private:
  CdnServer server_;
};

}  // namespace bg::test
