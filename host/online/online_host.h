// The desktop host's online services: the host calls of sign-in, matchmaking
// and the match, answered through a Session, and the game's queue fed from it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "local_broker.h"
#include "session.h"

namespace online {

inline constexpr int kDefaultPort = 4222;

struct HostConfig {
  std::vector<std::string> servers;  // empty: nats://127.0.0.1:localPort, started here if nothing answers
  int localPort = kDefaultPort;
  std::string name;                  // a valid token
  Credentials credentials;           // none: a server without users
  std::string country;
  bool seekAtOnce = false;           // automation: look for an opponent as soon as signed in
  std::string dataDir;               // for a server started here
  std::string matchmakerPath;
  std::function<void(const std::string&)> say;  // tells the player what the host did
};

class OnlineHost {
 public:
  ~OnlineHost() { stop(); }
  // Registers the host calls and signs in. false with a message when online play cannot start.
  bool start(const HostConfig& config, std::string& error);
  void stop();
  Session* session() { return session_.get(); }
  // The game pushed its statistics: kept by the service, and a change of wins
  // or losses during a match reported as that game's result.
  void statisticsChanged(const Statistics& s);
  std::optional<std::vector<LeaderRow>> topTen();

 private:
  void registerCalls();
  void restoreStatistics();

  HostConfig config_;
  LocalBroker broker_;
  std::unique_ptr<Session> session_;
  std::optional<Statistics> last_;
  std::string lastMatch_;
  int game_ = 0;
};

}  // namespace online
