// A local CDN on 127.0.0.1 with a free port: serves a folder tree, and per path
// can answer 404, slowly, not until released, broken or wrong-typed JSON, a huge
// body, or a body set by the test. Counts requests per path. With https on, it
// makes its own certificate and key at start; caFile() is what a client trusts.
// Used by the tests, by the cdn-local program and by the desktop host's "--cdn local".
#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace bg::test {

enum class Fault {
  kNone,
  kNotFound,    // 404 with a short body
  kSlow,        // the normal answer after the path's delay
  kHold,        // waits until release() (or the server stops), then the normal answer
  kBrokenJson,  // the first half of the normal body
  kWrongTypes,  // the normal JSON with numbers and strings swapped, containers kept
  kHuge,        // the normal body padded with spaces to the path's huge size
};

struct CdnServerOptions {
  std::string root;      // folder served; empty = only bodies set by the test
  bool https = false;
  std::string certDir;   // where the certificate and key are written (https); empty = a temporary folder
  int port = 0;          // 0 = any free port
};

class CdnServer {
 public:
  explicit CdnServer(CdnServerOptions options = {});
  ~CdnServer();
  CdnServer(const CdnServer&) = delete;
  CdnServer& operator=(const CdnServer&) = delete;

  // false when the port could not be bound or https could not be set up.
  bool running() const { return port_ > 0; }
  int port() const { return port_; }
  // "http://127.0.0.1:PORT" (https:// with https on), no trailing slash.
  std::string baseUrl() const;
  std::string url(const std::string& path) const { return baseUrl() + path; }
  // The certificate a client must trust (https only).
  std::string caFile() const { return caFile_; }

  // The body served at path instead of a file (also where no file exists).
  void setBody(const std::string& path, std::string body, std::string contentType = "application/json");
  void clearBody(const std::string& path);
  void setFault(const std::string& path, Fault fault);
  // Delay of kSlow (default 1500 ms); size of kHuge (default 9 MiB).
  void setDelayMs(const std::string& path, int ms);
  void setHugeBytes(const std::string& path, size_t bytes);
  // Lets every request parked on path (kHold) answer; later requests are held again.
  void release(const std::string& path);
  void releaseAll();
  // Requests that arrived for path (before its answer, so a held one counts).
  int hits(const std::string& path) const;
  // Requests currently held.
  int held() const;
  // Your own handler for path (any fault switch on path is then ignored).
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
  void route(const std::string& path, Handler handler);

  // The bytes a normal request for path gets ("" and false when nothing is there).
  bool normalBody(const std::string& path, std::string& body, std::string& contentType) const;

 private:
  struct PathState {
    Fault fault = Fault::kNone;
    bool hasBody = false;
    std::string body;
    std::string contentType;
    int delayMs = 1500;
    size_t hugeBytes = 9u << 20;
    int hits = 0;
    unsigned releases = 0;  // bumped by release(); a held request waits for a change
    Handler handler;
  };
  void serve(const httplib::Request& req, httplib::Response& res);
  bool makeCertificate(const std::string& dir);

  CdnServerOptions options_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::string caFile_, keyFile_, ownCertDir_;
  std::thread thread_;
  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::map<std::string, PathState> paths_;
  int held_ = 0;
  bool stopping_ = false;
};

// Wrong types for every value of a JSON document: numbers become strings, strings
// become numbers, true/false become strings; arrays and objects keep their shape.
// Text that is not JSON comes back as it was.
std::string swapJsonTypes(const std::string& json);

}  // namespace bg::test
