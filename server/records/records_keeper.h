// Keeps the shared records in a replicated key-value bucket, answering in
// queue group "rec" so any number of instances share the work:
//   s.<name>            the player's own statistics, as its game last sent them
//   m.<matchId>         "<name> <name>": the two players the matchmaker paired
//   r.<matchId>.<game>  the first side's report, then "counted" or "disputed"
//   w.<name>            "<wins> <losses>" from results both sides reported alike
//   top                 the ten best by those wins
// Whose report it is comes from the subject, which the server lets only that
// player publish on; a report for a match the matchmaker did not make for the
// reporter is dropped. Every change is a compare-and-set.
#pragma once
#include <string>
#include <vector>

#include "online/nats_client.h"
#include "online/records.h"

struct __kvStore;
struct __jsCtx;

namespace records {

inline constexpr const char* kBucket = "bg_records";

struct Config {
  std::vector<std::string> servers = {"nats://127.0.0.1:4222"};
  online::Credentials credentials;
  int replicas = 1;
};

// The matchmaker's note of a match it made, for the keeper to check reports against.
bool noteMatch(__kvStore* kv, const std::string& matchId, const std::string& a, const std::string& b);

class RecordsKeeper {
 public:
  ~RecordsKeeper();
  bool start(const Config& config, std::string& error);
  void stop();

 private:
  void onMessage(const online::Message& m);
  void onResult(const std::string& name, const online::Result& r);
  void count(const std::string& winner, const std::string& loser);
  int addTo(const std::string& name, bool won);  // the wins now; -1 when the store kept refusing
  std::string topText();

  online::NatsClient client_;
  __jsCtx* js_ = nullptr;
  __kvStore* kv_ = nullptr;
};

}  // namespace records
