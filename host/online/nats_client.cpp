/*
 * Wraps a NATS C library connection, its subscriptions and its callbacks in one object. connect
 * goes through open, which sets the options and registers ClientHooks; the library calls those
 * hooks with a pointer to the client or to a Subscription, and they pass events and messages on to
 * the caller's functions. These may run on the library's threads, so they need their own locking
 * for shared data. close waits, for a limited time, until the callbacks are over before it frees
 * the subscriptions and the connection.
 */
#include "nats_client.h"

#include <nats/nats.h>

#include <chrono>

namespace online {

// The library holds a raw pointer to this as its callback argument. It lives behind a unique_ptr,
// so its address stays put when subs_ grows.
struct NatsClient::Subscription {
  Handler handler;
  natsSubscription* sub = nullptr;
  NatsClient* owner = nullptr;
  bool done = false;  // closed, and its handler will not run again
};

struct ClientHooks {
  static NatsClient* self(void* p) { return static_cast<NatsClient*>(p); }
  static void closed(natsConnection*, void* p) {
    NatsClient* c = self(p);
    // Called before closed_ is set and outside the lock, so close goes on waiting while the
    // caller's function runs.
    if (c->events_.closed) c->events_.closed();
    std::lock_guard<std::mutex> lock(c->closedLock_);
    c->closed_ = true;
    // Notified under the lock: close cannot wake, return and let the object be destroyed before
    // this call is over.
    c->closedCond_.notify_all();
  }
  static void connected(natsConnection*, void* p) {
    if (self(p)->events_.connected) self(p)->events_.connected();
  }
  static void disconnected(natsConnection*, void* p) {
    if (self(p)->events_.disconnected) self(p)->events_.disconnected();
  }
  static void reconnected(natsConnection*, void* p) {
    if (self(p)->events_.reconnected) self(p)->events_.reconnected();
  }
  static void error(natsConnection* nc, natsSubscription*, natsStatus s, void* p) {
    if (!self(p)->events_.error) return;
    // The server's own words name the refused subject.
    const char* text = nullptr;
    if (natsConnection_GetLastError(nc, &text) == NATS_OK || !text || !*text) text = natsStatus_GetText(s);
    self(p)->events_.error(text, s == NATS_NOT_PERMITTED);
  }
  // Runs once the library has delivered the last message of a closed subscription; close waits for
  // this flag on each one.
  static void subscriptionDone(void* p) {
    auto* sub = static_cast<NatsClient::Subscription*>(p);
    std::lock_guard<std::mutex> lock(sub->owner->closedLock_);
    sub->done = true;
    sub->owner->closedCond_.notify_all();
  }
  static void message(natsConnection*, natsSubscription*, natsMsg* msg, void* p) {
    auto* sub = static_cast<NatsClient::Subscription*>(p);
    // The hook owns msg, so subject, reply and data are copied out before it is destroyed. Data is
    // taken by length and may hold zero bytes.
    Message m;
    m.subject = natsMsg_GetSubject(msg);
    if (const char* r = natsMsg_GetReply(msg)) m.reply = r;
    if (natsMsg_GetDataLength(msg) > 0) m.data.assign(natsMsg_GetData(msg), natsMsg_GetDataLength(msg));
    natsMsg_Destroy(msg);
    sub->handler(m);
  }
};

NatsClient::NatsClient() = default;
NatsClient::~NatsClient() { close(); }

bool NatsClient::connect(const ClientConfig& config, ClientEvents events, std::string& error) {
  if (config.retryFirstConnect) {
    // A user the servers refuse is refused for good: say so now rather than
    // retry in the background forever. Nobody answering is retried as usual.
    ClientConfig once = config;
    // This first try waits for the outcome, and a failure leaves its status in lastStatus_. events
    // is copied here because the second open needs it again.
    once.retryFirstConnect = false;
    if (open(once, events, error)) return true;
    if (lastStatus_ == NATS_CONNECTION_AUTH_FAILED || lastStatus_ == NATS_NOT_PERMITTED) {
      const Credentials& who = config.credentials;
      error = "the servers refused " +
              (who.empty() ? std::string("a client without a user") : "the user " + (who.user.empty() ? who.credsFile : who.user));
      return false;
    }
    error.clear();
  }
  return open(config, std::move(events), error);
}

bool NatsClient::open(const ClientConfig& config, ClientEvents events, std::string& error) {
  close();
  // Set before connecting, as library threads may read events_ as soon as there is a connection.
  events_ = std::move(events);
  closed_ = false;
  std::vector<const char*> urls;
  for (const auto& u : config.servers) urls.push_back(u.c_str());
  // Each step runs only while s is NATS_OK, so the first failure skips the rest and reaches the
  // clean-up below with its own status.
  natsStatus s = natsOptions_Create(&opts_);
  if (s == NATS_OK) s = natsOptions_SetServers(opts_, urls.data(), static_cast<int>(urls.size()));
  if (s == NATS_OK && !config.name.empty()) s = natsOptions_SetName(opts_, config.name.c_str());
  if (s == NATS_OK) s = natsOptions_SetTimeout(opts_, config.connectTimeoutMs);
  // A credentials file wins over a user name and password; with neither, no login is set.
  const Credentials& who = config.credentials;
  if (s == NATS_OK && !who.credsFile.empty())
    s = natsOptions_SetUserCredentialsFromFiles(opts_, who.credsFile.c_str(), nullptr);
  else if (s == NATS_OK && !who.user.empty())
    s = natsOptions_SetUserInfo(opts_, who.user.c_str(), who.password.c_str());
  if (s == NATS_OK && !config.inboxPrefix.empty())
    s = natsOptions_SetCustomInboxPrefix(opts_, config.inboxPrefix.c_str());
  if (s == NATS_OK) s = natsOptions_SetAllowReconnect(opts_, true);
  // -1 means no limit, so an outage of any length is retried.
  if (s == NATS_OK) s = natsOptions_SetMaxReconnect(opts_, -1);
  if (s == NATS_OK) s = natsOptions_SetReconnectWait(opts_, config.reconnectWaitMs);
  if (s == NATS_OK) s = natsOptions_SetReconnectJitter(opts_, config.reconnectJitterMs, config.reconnectJitterMs);
  if (s == NATS_OK) s = natsOptions_SetReconnectBufSize(opts_, config.reconnectBufferBytes);
  if (s == NATS_OK) s = natsOptions_SetPingInterval(opts_, config.pingIntervalMs);
  // Without it each message waits for the flusher: 2 ms a round trip instead of 0.3.
  if (s == NATS_OK) s = natsOptions_SetSendAsap(opts_, true);
  if (s == NATS_OK) s = natsOptions_SetClosedCB(opts_, ClientHooks::closed, this);
  if (s == NATS_OK) s = natsOptions_SetDisconnectedCB(opts_, ClientHooks::disconnected, this);
  if (s == NATS_OK) s = natsOptions_SetReconnectedCB(opts_, ClientHooks::reconnected, this);
  if (s == NATS_OK) s = natsOptions_SetErrorHandler(opts_, ClientHooks::error, this);
  if (s == NATS_OK && config.retryFirstConnect)
    s = natsOptions_SetRetryOnFailedConnect(opts_, true, ClientHooks::connected, this);
  if (s == NATS_OK) s = natsConnection_Connect(&conn_, opts_);
  if (s == NATS_OK) {
    if (events_.connected) events_.connected();
    return true;
  }
  // Not a failure: with retryFirstConnect the library keeps trying in the background, and the
  // connected hook announces success later. conn_ is kept, but isConnected is false until then.
  if (s == NATS_NOT_YET_CONNECTED) return true;
  error = natsStatus_GetText(s);
  lastStatus_ = s;
  natsConnection_Destroy(conn_);
  conn_ = nullptr;
  natsOptions_Destroy(opts_);
  opts_ = nullptr;
  return false;
}

bool NatsClient::isConnected() const {
  return conn_ && natsConnection_Status(conn_) == NATS_CONN_STATUS_CONNECTED;
}

std::string NatsClient::connectedUrl() const {
  char buf[256] = {};
  if (!conn_ || natsConnection_GetConnectedUrl(conn_, buf, sizeof buf) != NATS_OK) return "";
  return buf;
}

bool NatsClient::subscribe(const std::string& subject, Handler handler, const std::string& queueGroup) {
  if (!conn_) return false;
  auto sub = std::make_unique<Subscription>();
  sub->handler = std::move(handler);
  sub->owner = this;
  natsStatus s = queueGroup.empty()
                     ? natsConnection_Subscribe(&sub->sub, conn_, subject.c_str(), ClientHooks::message, sub.get())
                     : natsConnection_QueueSubscribe(&sub->sub, conn_, subject.c_str(), queueGroup.c_str(),
                                                     ClientHooks::message, sub.get());
  if (s == NATS_OK) s = natsSubscription_SetOnCompleteCB(sub->sub, ClientHooks::subscriptionDone, sub.get());
  if (s != NATS_OK) {
    natsSubscription_Destroy(sub->sub);
    return false;
  }
  subs_.push_back(std::move(sub));
  return true;
}

bool NatsClient::publish(const std::string& subject, const void* data, size_t n) {
  // True means the library took the message, not that anyone received it; during a reconnect it is
  // held in the buffer sized in open.
  return conn_ && natsConnection_Publish(conn_, subject.c_str(), data, static_cast<int>(n)) == NATS_OK;
}

bool NatsClient::request(const std::string& subject, const std::string& text, int timeoutMs, std::string& answer) {
  if (!conn_) return false;
  natsMsg* reply = nullptr;
  natsStatus s = natsConnection_Request(&reply, conn_, subject.c_str(), text.data(), static_cast<int>(text.size()),
                                        timeoutMs);
  if (s != NATS_OK) return false;
  // An empty reply may have no data pointer, and assign must not be given null.
  answer.assign(natsMsg_GetData(reply) ? natsMsg_GetData(reply) : "", natsMsg_GetDataLength(reply));
  natsMsg_Destroy(reply);
  return true;
}

bool NatsClient::flush(int timeoutMs) { return conn_ && natsConnection_FlushTimeout(conn_, timeoutMs) == NATS_OK; }

// Must not be called from a message handler: that subscription cannot finish until the handler
// returns, so the wait would run its full five seconds. Without a connection this does nothing,
// which lets open and the destructor call it at any time.
void NatsClient::close() {
  if (!conn_) return;
  natsConnection_Close(conn_);
  {
    std::unique_lock<std::mutex> lock(closedLock_);
    // A handler may still be running on a delivery thread: wait for it too.
    closedCond_.wait_for(lock, std::chrono::seconds(5), [this] {
      if (!closed_) return false;
      for (auto& s : subs_)
        if (!s->done) return false;
      return true;
    });
  }
  for (auto& s : subs_) natsSubscription_Destroy(s->sub);
  subs_.clear();
  natsConnection_Destroy(conn_);
  conn_ = nullptr;
  natsOptions_Destroy(opts_);
  opts_ = nullptr;
}

// Makes one attempt on a connection of its own, with no reconnecting. True needs a completed NATS
// connection, not just an open port.
bool brokerAnswers(const std::string& url, int timeoutMs) {
  natsOptions* opts = nullptr;
  natsConnection* conn = nullptr;
  natsStatus s = natsOptions_Create(&opts);
  if (s == NATS_OK) s = natsOptions_SetURL(opts, url.c_str());
  if (s == NATS_OK) s = natsOptions_SetTimeout(opts, timeoutMs);
  if (s == NATS_OK) s = natsOptions_SetAllowReconnect(opts, false);
  if (s == NATS_OK) s = natsConnection_Connect(&conn, opts);
  natsConnection_Destroy(conn);
  natsOptions_Destroy(opts);
  return s == NATS_OK;
}

std::vector<std::string> splitUrls(const std::string& list) {
  std::vector<std::string> out;
  size_t start = 0;
  // Empty parts are dropped: "a,,b" gives a and b, and an empty string gives an empty list. Spaces
  // are kept as they are.
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) out.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace online
