// Three nats-server nodes on loopback running the repository's cluster
// configuration, with a users file for the given players and the services'
// user "mm"; each node can be killed and restarted by pid. Also starts
// matchmaker processes against it.
#pragma once
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "nats_server.h"
#include "online/nats_client.h"
#include "users_conf.h"

namespace testing_online {

class NatsCluster {
 public:
  static constexpr int kNodes = 3;
  explicit NatsCluster(const std::vector<std::string>& players);
  ~NatsCluster();
  // All nodes up and JetStream ready to create replicated buckets.
  bool start(std::string& error);
  NatsServer& node(int i) { return *nodes_[i]; }
  std::vector<std::string> urls() const;
  int nodeAt(const std::string& url) const;  // -1 when no node has it
  online::Credentials credentials(const std::string& user) const;
  // A bg-matchmaker process on every node, its bucket kept three ways; -1 if it did not come up.
  pid_t startMatchmaker();
  void killMatchmaker(pid_t pid);

 private:
  bool startNodes(const std::string& conf, const std::string& users, std::string& error);
  bool jetStreamReady(int timeoutMs);

  std::string dir_;
  std::vector<cluster::User> users_;
  std::vector<std::unique_ptr<NatsServer>> nodes_;
  std::vector<pid_t> matchmakers_;
};

}  // namespace testing_online
