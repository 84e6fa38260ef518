// One player's online session: sign-in, seeking an opponent through the
// matchmaker, and the match itself over the envelope. What reaches the game is
// built here from checked fields; from the matched peer only the opening die,
// rolls, moves, a give-up and leaving are passed on.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "link.h"
#include "nats_client.h"
#include "pairing.h"
#include "records.h"

namespace online {

struct SessionConfig {
  std::vector<std::string> servers = {"nats://127.0.0.1:4222"};
  std::string name = "player";  // a valid token
  std::string country;          // the flag the peer sees
  Credentials credentials;      // none: a server without users
  LinkTiming timing;
  int reseekMs = 3000;          // a seek is repeated this often while waiting
  int seekTimeoutMs = 2000;
  int brokerLostMs = 10000;     // disconnected this long: the network failed
  int leaveFlushMs = 1500;      // how long a departure waits for its acknowledgement
  int confirmMs = 3000;         // a proposal not confirmed by the peer within this is dropped
};

enum class SessionState { Offline, SignedIn, Seeking, Matched };

class Session {
 public:
  // The game's side: a message for its queue; oppWins set for the match message.
  using Deliver = std::function<void(const Payload& message, std::optional<int> oppWins)>;

  Session(SessionConfig config, Deliver deliver);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Connects (retrying in the background); GOO_SIGNIN 1 follows once connected.
  // false when the client could not even be set up.
  bool signIn(std::string& error);
  void signOut();                   // GOO_SIGNIN 0
  void seek(int myWins);            // GOO_WAIT, then GOO_MATCH (or a failure)
  void cancelSeek();                // GOO_CANCEL if still seeking

  // The game's outbound calls during a match.
  void sendFirst(const int8_t dice[4]);
  void sendDice(const int8_t dice[4]);
  void sendMove(const int8_t* record, int n);
  void giveUp();                    // GOO_RETRY to the peer; we want a new game
  void askNewGame();                // GOO_RESTART for both once both asked
  void leave();                     // GOO_LEFT to the peer, then the match ends

  // The shared records. A result counts once the peer reported the same game alike.
  void reportResult(int game, bool won);
  void saveStatistics(const Statistics& s);
  std::optional<Statistics> loadStatistics(int timeoutMs);
  std::optional<std::vector<LeaderRow>> topTen(int timeoutMs);

  SessionState state() const;
  Address address() const { return me_; }
  std::string matchId() const;
  Address peer() const;
  std::string brokerUrl() const { return client_.connectedUrl(); }

 private:
  struct Match {
    Proposal proposal;
    Link link;
    // Neither side plays until it has heard the other on the match's subject:
    // a proposal the matchmaker or the seeker gave up on never becomes a match.
    bool confirmed = false;
    bool helloSent = false;
    int64_t proposed = 0;
    bool localWantsNew = false;
    bool peerWantsNew = false;
    bool leaving = false;
    int64_t leaveStarted = 0;
  };
  using Frames = std::vector<std::vector<uint8_t>>;

  int64_t now() const;
  void loop();
  void tick(int64_t t);
  void seekOnce();
  void onInbox(const Message& m);
  void onProposal(const InboxSubject& s, const Message& m);
  void propose(const Proposal& p, bool sayHello);
  void confirmMatch();
  void dropProposal();
  void passOn(const Payload& p);
  void sendGame(const Payload& p);
  void endMatch(std::optional<int8_t> tellGame);
  void deliver(int8_t kind);
  void publishFrames(const Frames& frames);  // to the peer, under lock_

  SessionConfig config_;
  Deliver deliver_;
  Address me_;
  NatsClient client_;

  mutable std::mutex lock_;  // everything below
  SessionState state_ = SessionState::Offline;
  std::optional<Match> match_;
  SeekerInfo myInfo_;
  int64_t nextSeek_ = 0;
  bool connected_ = false;
  int64_t disconnectedSince_ = -1;
  bool resendDue_ = false;

  std::atomic<bool> stop_{false};
  std::condition_variable wake_;
  std::thread thread_;
};

}  // namespace online
