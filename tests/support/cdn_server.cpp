/*
 * Runs a local HTTP or HTTPS server whose answers a test can change per path while it runs. The
 * constructor binds the port and starts the listening thread; each GET then reaches serve() on one
 * of httplib's threads. serve() counts the request, copies the path's settings, waits if told to,
 * and answers from a custom handler or from normalBody() with the fault applied. The setters and
 * serve() share paths_ under lock_, and changed_ wakes waiting requests on a release or at
 * shutdown.
 */
#include "cdn_server.h"

#include <fcntl.h>
#include <httplib.h>
#include <json/json.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

// POSIX leaves it to the program to declare this; run() hands it on so that the child gets the
// same environment.
extern char** environ;

namespace bg::test {
namespace fs = std::filesystem;

namespace {

// The match is case-sensitive: ".PNG" falls through to the generic binary type.
std::string contentTypeOf(const std::string& path) {
  const std::string ext = fs::path(path).extension().string();
  if (ext == ".json") return "application/json";
  if (ext == ".png") return "image/png";
  if (ext == ".webp") return "image/webp";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  if (ext == ".txt") return "text/plain";
  return "application/octet-stream";
}

// Only plain segments: no "..", ".", empty parts or backslashes can leave the root.
bool safeRelative(const std::string& path, std::string& relative) {
  if (path.empty() || path[0] != '/' || path.find('\\') != std::string::npos ||
      path.find('\0') != std::string::npos)
    return false;
  // The leading slash is cut off first: "/img/a.png" gives "img/a.png", "/a//b" fails on its empty
  // part, and "/" leaves nothing and is refused at the end. One trailing slash is dropped, as
  // getline yields no empty last part.
  std::stringstream parts(path.substr(1));
  std::string part;
  relative.clear();
  while (std::getline(parts, part, '/')) {
    if (part.empty() || part == "." || part == "..") return false;
    relative += (relative.empty() ? "" : "/") + part;
  }
  return !relative.empty();
}

bool readWhole(const fs::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Recurses through arrays and objects and changes only the leaves: {"a": 3, "b": ["x", true]}
// becomes {"a": "3", "b": [7, "true"]}. A null stays null.
Json::Value swapped(const Json::Value& v) {
  switch (v.type()) {
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue:
      return Json::Value(v.asString());
    case Json::stringValue:
      return Json::Value(7);
    case Json::booleanValue:
      return Json::Value(v.asBool() ? "true" : "false");
    case Json::arrayValue: {
      Json::Value out(Json::arrayValue);
      for (const auto& item : v) out.append(swapped(item));
      return out;
    }
    case Json::objectValue: {
      Json::Value out(Json::objectValue);
      for (const auto& name : v.getMemberNames()) out[name] = swapped(v[name]);
      return out;
    }
    default:
      return v;
  }
}

// Runs a program with its arguments (no shell), output discarded; true on exit status 0.
bool run(std::vector<std::string> args) {
  std::vector<char*> argv;
  // posix_spawnp wants writable char pointers; these point into args, the function's own copy,
  // which must not change until the call is made.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // Looks the program up in PATH and returns the error number itself instead of setting errno.
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  // A signal can interrupt the wait before the child has ended, so it is tried again; the wait
  // also keeps the child from staying a zombie.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// An empty indentation makes JsonCpp write the result on one line, so the layout of the input is
// not kept.
std::string swapJsonTypes(const std::string& json) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  if (!reader->parse(json.data(), json.data() + json.size(), &root, nullptr)) return json;
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  return Json::writeString(writer, swapped(root));
}

// Any failed step returns early and leaves port_ at 0, which is how running() reports it. In that
// case no thread was started, and server_ may still be null.
CdnServer::CdnServer(CdnServerOptions options) : options_(std::move(options)) {
  if (options_.https) {
    std::string dir = options_.certDir;
    if (dir.empty()) {
      std::string pattern = (fs::temp_directory_path() / "cdn-cert-XXXXXX").string();
      if (!::mkdtemp(pattern.data())) return;
      // mkdtemp has replaced the X's in pattern with the real name. ownCertDir_ is set only here,
      // so the destructor never deletes a folder the caller named.
      dir = ownCertDir_ = pattern;
    }
    if (!makeCertificate(dir)) return;
    server_ = std::make_unique<httplib::SSLServer>(caFile_.c_str(), keyFile_.c_str());
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  if (!server_->is_valid()) return;
  server_->Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); });
  // bind_to_port only tells whether it worked, while bind_to_any_port returns the port or -1; both
  // are brought to one number. Binding before the thread starts means the port is known when the
  // constructor returns.
  int port = options_.port > 0 ? (server_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1)
                               : server_->bind_to_any_port("127.0.0.1");
  if (port <= 0) return;
  port_ = port;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
}

// The order matters. Parked requests are woken first, because the listening thread cannot finish
// while httplib's workers are still waiting in serve(). Then the server is stopped and joined, and
// only after that is the certificate folder removed. stopping_ is set under lock_ so that a
// request about to wait cannot miss it.
CdnServer::~CdnServer() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) {
    // stop() does nothing until the listening loop runs.
    while (!server_->is_running()) std::this_thread::yield();
    server_->stop();
    thread_.join();
  }
  if (!ownCertDir_.empty()) {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(ownCertDir_, ec);
  }
}

// Makes a self-signed certificate, so the same file is both what the server shows and what a
// client trusts. The address is listed under subjectAltName because clients match an IP there. The
// key has no passphrase (-nodes), as nobody is there to type one.
bool CdnServer::makeCertificate(const std::string& dir) {
  caFile_ = dir + "/cdn-cert.pem";
  keyFile_ = dir + "/cdn-key.pem";
  return run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
              "-keyout", keyFile_, "-out", caFile_, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
              "subjectAltName=IP:127.0.0.1,DNS:localhost"});
}

std::string CdnServer::baseUrl() const {
  return std::string(options_.https ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

void CdnServer::setBody(const std::string& path, std::string body, std::string contentType) {
  std::lock_guard<std::mutex> hold(lock_);
  auto& p = paths_[path];
  p.hasBody = true;
  p.body = std::move(body);
  p.contentType = std::move(contentType);
}

// The path goes back to the file under root, if there is one; its fault, delay and counters stay.
void CdnServer::clearBody(const std::string& path) {
  std::lock_guard<std::mutex> hold(lock_);
  auto& p = paths_[path];
  p.hasBody = false;
  p.body.clear();
}

// Applies to requests that arrive later; one already waiting goes on with the fault it copied on
// arrival.
void CdnServer::setFault(const std::string& path, Fault fault) {
  std::lock_guard<std::mutex> hold(lock_);
  paths_[path].fault = fault;
}

void CdnServer::setDelayMs(const std::string& path, int ms) {
  std::lock_guard<std::mutex> hold(lock_);
  paths_[path].delayMs = ms;
}

void CdnServer::setHugeBytes(const std::string& path, size_t bytes) {
  std::lock_guard<std::mutex> hold(lock_);
  paths_[path].hugeBytes = bytes;
}

// A counter needs no reset, as a flag would. Two requests parked at count 0 both leave when it
// turns 1, while a third that arrives afterwards notes 1 and waits for 2.
void CdnServer::release(const std::string& path) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    ++paths_[path].releases;
  }
  changed_.notify_all();
}

void CdnServer::releaseAll() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    // Paths without an entry can be left out: a held request made its own entry on arrival.
    for (auto& [path, p] : paths_) ++p.releases;
  }
  changed_.notify_all();
}

int CdnServer::hits(const std::string& path) const {
  std::lock_guard<std::mutex> hold(lock_);
  // Uses find because operator[] would add an entry, which a const method cannot do.
  auto found = paths_.find(path);
  return found == paths_.end() ? 0 : found->second.hits;
}

int CdnServer::held() const {
  std::lock_guard<std::mutex> hold(lock_);
  return held_;
}

void CdnServer::route(const std::string& path, Handler handler) {
  std::lock_guard<std::mutex> hold(lock_);
  paths_[path].handler = std::move(handler);
}

// A body set by the test wins over a file under root. Faults, delays and handlers play no part
// here, so a test can compare a faulty answer with the normal one. The lock is given up before the
// disk is read, so other requests need not wait for it.
bool CdnServer::normalBody(const std::string& path, std::string& body, std::string& contentType) const {
  {
    std::lock_guard<std::mutex> hold(lock_);
    auto found = paths_.find(path);
    if (found != paths_.end() && found->second.hasBody) {
      body = found->second.body;
      contentType = found->second.contentType;
      return true;
    }
  }
  std::string relative;
  if (options_.root.empty() || !safeRelative(path, relative)) return false;
  const fs::path file = fs::path(options_.root) / relative;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec) || !readWhole(file, body)) return false;
  contentType = contentTypeOf(path);
  return true;
}

// The path's settings are copied under the lock and used after it is released, so a slow handler
// holds up nobody and may itself call the setters, which take the same lock. A handler set with
// route() comes before any fault.
void CdnServer::serve(const httplib::Request& req, httplib::Response& res) {
  Fault fault;
  Handler handler;
  int delayMs;
  size_t hugeBytes;
  {
    std::unique_lock<std::mutex> hold(lock_);
    // httplib has already split off the query, so "/echo?n=1" counts under "/echo". The reference
    // stays valid during the waits below, since map entries don't move and none is erased.
    auto& p = paths_[req.path];
    ++p.hits;
    fault = p.fault;
    handler = p.handler;
    delayMs = p.delayMs;
    hugeBytes = p.hugeBytes;
    if (!handler && fault == Fault::kHold) {
      const unsigned seen = p.releases;
      ++held_;
      // The wait gives up lock_, which lets release() in and lets other requests be served
      // meanwhile.
      changed_.wait(hold, [&] { return stopping_ || paths_[req.path].releases != seen; });
      --held_;
    } else if (!handler && fault == Fault::kSlow) {
      // Only shutdown cuts the delay short; a release() on the path wakes the wait, but the
      // condition sends it back to sleep.
      changed_.wait_for(hold, std::chrono::milliseconds(delayMs), [&] { return stopping_; });
    }
  }
  if (handler) {
    handler(req, res);
    return;
  }
  if (fault == Fault::kNotFound) {
    res.status = 404;
    res.set_content("not found", "text/plain");
    return;
  }
  std::string body, type;
  if (!normalBody(req.path, body, type)) {
    res.status = 404;
    res.set_content("not found", "text/plain");
    return;
  }
  // Half of the length is rounded down: 11 bytes become 5.
  if (fault == Fault::kBrokenJson) body.resize(body.size() / 2);
  if (fault == Fault::kWrongTypes) body = swapJsonTypes(body);
  // Spaces after a JSON document are allowed, so the padded body still parses. A body already at
  // or over the size is sent as it is.
  if (fault == Fault::kHuge && body.size() < hugeBytes) body.append(hugeBytes - body.size(), ' ');
  res.set_content(body, type);
}

}  // namespace bg::test
