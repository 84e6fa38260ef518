// A thin owner of one NATS connection, with the options online play needs:
// every server URL, endless reconnects with a short jittered wait, a reconnect
// buffer, pings every 2 s, send-ASAP, and retry when the first connect fails.
// Call-backs run on the client library's threads.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct __natsConnection;
struct __natsSubscription;
struct __natsOptions;

namespace online {

// Who we are to the servers. The password comes from a setting and is never logged.
struct Credentials {
  std::string user;
  std::string password;
  std::string credsFile;  // a signed user token with its seed, as a deployment issues them
  bool empty() const { return user.empty() && credsFile.empty(); }
};

struct ClientConfig {
  std::vector<std::string> servers = {"nats://127.0.0.1:4222"};
  std::string name;                 // shown by the server's monitoring
  Credentials credentials;
  std::string inboxPrefix;          // where answers to our requests arrive; "" for the library's own
  int connectTimeoutMs = 2000;
  int reconnectWaitMs = 250;
  int reconnectJitterMs = 100;
  int pingIntervalMs = 2000;
  int reconnectBufferBytes = 1 << 20;
  bool retryFirstConnect = true;    // false: connect() fails at once when nobody answers
};

struct ClientEvents {
  std::function<void()> connected;     // also after a first connect that had to be retried
  std::function<void()> disconnected;
  std::function<void()> reconnected;
  std::function<void()> closed;        // the connection is gone for good
  // Refusals (permissions, limits) arrive here, not as results of publish or subscribe.
  std::function<void(const std::string& text, bool notPermitted)> error;
};

struct Message {
  std::string subject;
  std::string reply;
  std::string data;
};

class NatsClient {
 public:
  using Handler = std::function<void(const Message&)>;

  NatsClient();
  ~NatsClient();
  NatsClient(const NatsClient&) = delete;
  NatsClient& operator=(const NatsClient&) = delete;

  // true when connected, or when the first connect failed and retries go on in
  // the background (events.connected follows). false with a message otherwise.
  bool connect(const ClientConfig& config, ClientEvents events, std::string& error);
  bool isConnected() const;
  std::string connectedUrl() const;  // "" while disconnected
  bool subscribe(const std::string& subject, Handler handler, const std::string& queueGroup = "");
  bool publish(const std::string& subject, const void* data, size_t n);
  bool publish(const std::string& subject, const std::string& text) { return publish(subject, text.data(), text.size()); }
  // Blocks up to timeoutMs for one answer; false on time-out or when nobody listens.
  bool request(const std::string& subject, const std::string& text, int timeoutMs, std::string& answer);
  bool flush(int timeoutMs);
  // Closes and waits for the closed call-back before anything is freed.
  void close();
  __natsConnection* raw() const { return conn_; }

 private:
  struct Subscription;
  friend struct ClientHooks;
  bool open(const ClientConfig& config, ClientEvents events, std::string& error);

  __natsConnection* conn_ = nullptr;
  __natsOptions* opts_ = nullptr;
  ClientEvents events_;
  std::vector<std::unique_ptr<Subscription>> subs_;
  std::mutex closedLock_;
  std::condition_variable closedCond_;
  bool closed_ = false;
  int lastStatus_ = 0;  // of the last failed connect
};

// One connect attempt without retries: does a server answer at this URL?
bool brokerAnswers(const std::string& url, int timeoutMs);
// Splits "nats://a:1,nats://b:2" into its URLs.
std::vector<std::string> splitUrls(const std::string& list);

}  // namespace online
