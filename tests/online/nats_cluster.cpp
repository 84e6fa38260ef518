/*
 * Runs a group of broker processes as one cluster, and matchmaker processes against it. The
 * constructor only picks names, passwords and first ports; start() writes each node's files,
 * launches the nodes in turn and then asks JetStream for an answer until one comes. Ports can
 * still change during start(), so urls() and nodeAt() are worth asking only after it has returned
 * true. startMatchmaker() hands those addresses to a child process and reads its log to learn when
 * it is up.
 */
#include "nats_cluster.h"

#include <nats/nats.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "../support/test_files.h"

namespace testing_online {
namespace {

bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::trunc);
  f << text;
  return static_cast<bool>(f);
}

}  // namespace

NatsCluster::NatsCluster(const std::vector<std::string>& players) {
  dir_ = testDir("cluster-" + std::to_string(getpid()) + "-" + std::to_string(freePort()));
  users_.push_back({"mm", cluster::newPassword(), true});
  for (const auto& p : players) users_.push_back({p, cluster::newPassword(), false});
  for (int i = 0; i < kNodes; ++i) nodes_.push_back(std::make_unique<NatsServer>());
}

NatsCluster::~NatsCluster() {
  // Matchmakers are clients of the nodes, so they go first; killProgram() waits for each one, and
  // none is left when the nodes stop.
  for (pid_t p : matchmakers_) killProgram(p);
  for (auto& n : nodes_) n->stop();
}

bool NatsCluster::start(std::string& error) {
  const std::string conf = bg::test::readBytes(BG_CLUSTER_CONF);
  const std::string users = cluster::usersConf(users_);
  if (conf.empty() || users.empty()) {
    error = "no cluster configuration at " BG_CLUSTER_CONF;
    return false;
  }
  // A node whose port was taken meanwhile by another program ends at once; the
  // nodes then start afresh on new ports for each other.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (startNodes(conf, users, error)) break;
    for (auto& n : nodes_) {
      n->stop();
      // The store folder handed to the node goes too, so that nothing from a half-formed cluster
      // is carried into the next attempt.
      std::filesystem::remove_all(n->dir() + "/js");
    }
    if (attempt == 2) return false;
  }
  if (!jetStreamReady(20000)) {
    error = "JetStream did not become ready";
    return false;
  }
  return true;
}

bool NatsCluster::startNodes(const std::string& conf, const std::string& users, std::string& error) {
  // All route ports are chosen before any node is configured, because each node's list names the
  // others. With ports 5001, 5002 and 5003, node 1 gets the routes to 5001 and 5003.
  // NatsServer::start() may move a node to another client port but never changes these, so a taken
  // route port needs a new call of this method.
  std::vector<int> routePorts;
  for (int i = 0; i < kNodes; ++i) routePorts.push_back(freePort());
  for (int i = 0; i < kNodes; ++i) {
    NatsServer& n = *nodes_[i];
    std::string routes;
    for (int j = 0; j < kNodes; ++j)
      if (j != i)
        routes += (routes.empty() ? "" : ", ") + std::string("nats-route://127.0.0.1:") + std::to_string(routePorts[j]);
    if (!writeFile(n.dir() + "/node.conf", conf) || !writeFile(n.dir() + "/users.conf", users)) {
      error = "cannot write the configuration of node " + std::to_string(i);
      return false;
    }
    n.useConfig(n.dir() + "/node.conf", {"BG_NODE=n" + std::to_string(i), "BG_HOST=127.0.0.1",
                                         "BG_CLUSTER_PORT=" + std::to_string(routePorts[i]),
                                         "BG_ROUTES=[" + routes + "]"});
  }
  // Each start() returns once that node listens, not once the nodes have found each other;
  // jetStreamReady() waits for the cluster as a whole.
  for (int i = 0; i < kNodes; ++i)
    if (!nodes_[i]->start()) {
      error = "node " + std::to_string(i) + " did not start: " + nodes_[i]->failure();
      return false;
    }
  return true;
}

bool NatsCluster::jetStreamReady(int timeoutMs) {
  online::NatsClient c;
  online::ClientConfig cc;
  cc.servers = urls();
  cc.credentials = credentials("mm");
  cc.retryFirstConnect = false;
  std::string error;
  if (!c.connect(cc, {}, error)) return false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < end) {
    jsCtx* js = nullptr;
    jsAccountInfo* info = nullptr;
    jsErrCode code{};
    natsStatus s = natsConnection_JetStream(&js, c.raw(), nullptr);
    // Making the context asks nothing of the server; this request does, so its status tells
    // whether JetStream answers yet. Both handles are made anew each round and freed whatever the
    // outcome.
    if (s == NATS_OK) s = js_GetAccountInfo(&info, js, nullptr, &code);
    if (info) jsAccountInfo_Destroy(info);
    if (js) jsCtx_Destroy(js);
    if (s == NATS_OK) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

std::vector<std::string> NatsCluster::urls() const {
  std::vector<std::string> out;
  for (const auto& n : nodes_) out.push_back(n->url());
  return out;
}

int NatsCluster::nodeAt(const std::string& url) const {
  for (int i = 0; i < kNodes; ++i)
    if (url.find(":" + std::to_string(nodes_[i]->port())) != std::string::npos) return i;
  return -1;
}

online::Credentials NatsCluster::credentials(const std::string& user) const {
  // An unknown name gives empty credentials, not an error.
  for (const auto& u : users_)
    if (u.name == user) return {u.name, u.password, ""};
  return {};
}

pid_t NatsCluster::startMatchmaker() {
  // The password travels in a file, which keeps it out of the child's argument list.
  const std::string passwordFile = dir_ + "/mm.password";
  if (!writeFile(passwordFile, credentials("mm").password + "\n")) return -1;
  std::string servers;
  for (const auto& u : urls()) servers += (servers.empty() ? "" : ",") + u;
  const std::string log = dir_ + "/mm-" + std::to_string(matchmakers_.size()) + ".log";
  pid_t pid = spawnProgram({BG_MATCHMAKER_BIN, "--nats", servers, "--replicas", "3", "--user", "mm",
                            "--password-file", passwordFile},
                           log);
  if (pid <= 0) return -1;
  // Recorded before the wait, since killMatchmaker() acts only on pids in this list and the
  // give-up path below relies on it.
  matchmakers_.push_back(pid);
  for (int i = 0; i < 1000; ++i) {
    if (bg::test::readBytes(log).find("pairing on") != std::string::npos) return pid;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  killMatchmaker(pid);
  return -1;
}

void NatsCluster::killMatchmaker(pid_t pid) {
  // Erasing the pid once it is reaped makes a second call for it do nothing, and keeps the
  // destructor from signalling a number the system may have given to another process.
  for (auto it = matchmakers_.begin(); it != matchmakers_.end(); ++it)
    if (*it == pid) {
      killProgram(pid);
      matchmakers_.erase(it);
      return;
    }
}

}  // namespace testing_online
