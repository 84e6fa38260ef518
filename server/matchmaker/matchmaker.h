// The matchmaker: answers seeks in queue group "mm", so any number of
// instances share the work. The one waiting seeker lives in a JetStream
// key-value bucket and changes only by compare-and-set, so two instances never
// hand the same waiting player to two opponents.
#pragma once
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "online/nats_client.h"
#include "online/pairing.h"

struct __kvStore;
struct __jsCtx;

namespace matchmaker {

struct Config {
  std::vector<std::string> servers = {"nats://127.0.0.1:4222"};
  online::Credentials credentials;
  std::string bucket = "bg_seek";
  int replicas = 1;
  int proposalTimeoutMs = 500;  // the waiting player must accept within this
  int64_t staleMs = 10000;      // a waiting seeker not heard from for this long is gone
  int workers = 4;              // seeks handled side by side; the slot's compare-and-set keeps them apart
};

// The bucket's value: who waits, what it told us, and when it last sought.
struct Waiting {
  online::Address who;
  online::SeekerInfo info;
  int64_t seenMs = 0;
};
std::string encodeWaiting(const Waiting& w);
std::optional<Waiting> decodeWaiting(const std::string& text);

class Matchmaker {
 public:
  Matchmaker() = default;
  ~Matchmaker();
  // Connects, binds or creates the bucket and joins the queue group.
  bool start(const Config& config, std::string& error);
  void stop();
  long pairsMade() const { return pairs_; }

 private:
  void onSeek(const online::Message& m);
  // The answer for one seek: "wait" or the proposal for the seeker.
  std::string pair(const online::Address& seeker, const online::SeekerInfo& info);
  bool propose(const Waiting& w, const online::Address& seeker, const online::SeekerInfo& info,
               online::Proposal& forSeeker);

  Config config_;
  online::NatsClient client_;
  __jsCtx* js_ = nullptr;
  __kvStore* kv_ = nullptr;
  __kvStore* records_ = nullptr;
  std::atomic<long> pairs_{0};
};

}  // namespace matchmaker
