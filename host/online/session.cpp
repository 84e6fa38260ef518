/*
 * Runs one player's side of online play: signing in, seeking an opponent, and carrying game
 * messages to and from the peer over a Link. A worker thread wakes about every 20 ms to seek,
 * resend and time out, while the client library's threads bring messages in and the game calls the
 * public methods. They meet in state_ and match_, guarded by lock_. A proposal fills match_ at
 * once but counts only when the peer is heard, and match_ outlives the Matched state while a
 * departure awaits its acknowledgement. deliver_ runs under lock_, so it must not call methods
 * that take that lock.
 */
#include "session.h"

#include <chrono>

#include "bridge/online_protocol.h"

namespace online {
namespace {

constexpr int kTickMs = 20;

Payload message(int8_t kind) {
  Payload p{};
  p[0] = kind;
  return p;
}

// Only these kinds may come from the peer, and only their own bytes are kept.
int bodyBytes(int8_t kind) {
  switch (kind) {
    case GOO_FIRST:
    case GOO_DICE:
      return 4;
    case GOO_MOVE:
      return 8;
    case GOO_RETRY:
    case GOO_LEFT:
    case GOO_RESTART:  // the peer's wish for a new game, never passed on as such
      return 0;
    default:
      return -1;
  }
}

}  // namespace

Session::Session(SessionConfig config, Deliver deliver)
    : config_(std::move(config)), deliver_(std::move(deliver)) {
  // The random instance gives two sessions under one name separate inboxes. It must be set before
  // the thread starts, as seeking uses it.
  me_ = {config_.name, randomHex(8)};
  thread_ = std::thread([this] { loop(); });
}

Session::~Session() {
  // The order matters: the loop must still run to see the departure acknowledged, it is joined
  // before the last bye, and the client closes last because both publish through it.
  leave();
  {
    // Give the departure a moment to be acknowledged, so the peer hears it at once.
    std::unique_lock<std::mutex> lock(lock_);
    wake_.wait_for(lock, std::chrono::milliseconds(config_.leaveFlushMs), [this] { return !match_; });
  }
  stop_ = true;
  wake_.notify_all();
  thread_.join();
  {
    std::lock_guard<std::mutex> lock(lock_);
    if (match_) publishFrames({match_->link.bye()});
  }
  client_.flush(500);
  client_.close();
}

int64_t Session::now() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

SessionState Session::state() const {
  std::lock_guard<std::mutex> lock(lock_);
  return state_;
}

std::string Session::matchId() const {
  std::lock_guard<std::mutex> lock(lock_);
  return match_ && match_->confirmed ? match_->proposal.matchId : "";
}

Address Session::peer() const {
  std::lock_guard<std::mutex> lock(lock_);
  return match_ && match_->confirmed ? match_->proposal.peer : Address{};
}

void Session::deliver(int8_t kind) { deliver_(message(kind), std::nullopt); }

bool Session::signIn(std::string& error) {
  {
    std::lock_guard<std::mutex> lock(lock_);
    if (state_ != SessionState::Offline) {
      Payload p = message(GOO_SIGNIN);
      p[1] = 1;
      deliver_(p, std::nullopt);
      return true;
    }
  }
  if (isReservedName(me_.name)) {
    error = "the name " + me_.name + " is kept for the service";
    return false;
  }
  ClientConfig cc;
  cc.servers = config_.servers;
  cc.name = "bg " + me_.str();
  cc.credentials = config_.credentials;
  // Under our own subjects, the only ones a player may read.
  cc.inboxPrefix = replyPrefix(me_);
  ClientEvents ev;
  // The state changes here and not in signIn, so signIn can return true while still Offline, with
  // GOO_SIGNIN following once a server answers.
  ev.connected = [this] {
    std::lock_guard<std::mutex> lock(lock_);
    connected_ = true;
    disconnectedSince_ = -1;
    if (state_ == SessionState::Offline) {
      state_ = SessionState::SignedIn;
      Payload p = message(GOO_SIGNIN);
      p[1] = 1;
      deliver_(p, std::nullopt);
    }
  };
  ev.disconnected = [this] {
    std::lock_guard<std::mutex> lock(lock_);
    connected_ = false;
    disconnectedSince_ = now();
  };
  ev.reconnected = [this] {
    std::lock_guard<std::mutex> lock(lock_);
    connected_ = true;
    disconnectedSince_ = -1;
    // Frames sent around the outage may be lost, so the next tick of a confirmed match has the
    // link resend.
    resendDue_ = true;
    wake_.notify_all();
  };
  ev.error = [this](const std::string&, bool notPermitted) {
    if (!notPermitted) return;
    // The server refused one of our subjects: the match cannot go on.
    std::lock_guard<std::mutex> lock(lock_);
    if (state_ == SessionState::Seeking || state_ == SessionState::Matched) endMatch(GOO_ERROR);
  };
  if (!client_.connect(cc, ev, error)) return false;
  if (!client_.subscribe(inboxFilter(me_), [this](const Message& m) { onInbox(m); })) {
    error = "cannot subscribe to " + inboxFilter(me_);
    client_.close();
    return false;
  }
  return true;
}

void Session::signOut() {
  leave();
  // Called without lock_: call-backs on the library's threads take that lock, and closing while
  // holding it could leave both sides waiting.
  client_.close();
  std::lock_guard<std::mutex> lock(lock_);
  state_ = SessionState::Offline;
  match_.reset();
  connected_ = false;
  Payload p = message(GOO_SIGNIN);
  deliver_(p, std::nullopt);
}

void Session::seek(int myWins) {
  std::lock_guard<std::mutex> lock(lock_);
  if (state_ != SessionState::SignedIn) {
    // Signed out or already busy: say why rather than wait for nothing.
    if (state_ == SessionState::Offline) deliver(GOO_ERROR);
    return;
  }
  myInfo_ = {config_.country, myWins < 0 ? 0 : myWins};
  state_ = SessionState::Seeking;
  // 0 lies in the past, so the loop seeks at its next wake if connected.
  nextSeek_ = 0;
  if (match_) {
    // A departure still waiting for its acknowledgement gives way.
    publishFrames({match_->link.bye()});
    match_.reset();
  }
  deliver(GOO_WAIT);
  wake_.notify_all();
}

void Session::cancelSeek() {
  std::lock_guard<std::mutex> lock(lock_);
  if (state_ != SessionState::Seeking) return;
  if (match_) dropProposal();
  state_ = SessionState::SignedIn;
  deliver(GOO_CANCEL);
}

void Session::loop() {
  std::unique_lock<std::mutex> lock(lock_);
  while (!stop_) {
    wake_.wait_for(lock, std::chrono::milliseconds(kTickMs));
    if (stop_) break;
    const int64_t t = now();
    tick(t);
    if (state_ == SessionState::Seeking && !match_ && t >= nextSeek_ && connected_) {
      // Counted from the start of the attempt. The lock is then dropped because the request blocks
      // for up to seekTimeoutMs, and onInbox and the game's calls need it meanwhile.
      nextSeek_ = t + config_.reseekMs;
      lock.unlock();
      seekOnce();
      lock.lock();
    }
  }
}

// Under lock_.
void Session::tick(int64_t t) {
  const bool brokerGone = disconnectedSince_ >= 0 && t - disconnectedSince_ >= config_.brokerLostMs;
  if (state_ == SessionState::Seeking && brokerGone) {
    match_.reset();
    state_ = SessionState::SignedIn;
    deliver(GOO_NETFAIL);
    return;
  }
  if (!match_) return;
  if (!match_->confirmed) {
    if (t - match_->proposed >= config_.confirmMs) dropProposal();
    return;
  }
  Link& link = match_->link;
  if (!connected_) {
    link.pauseSilence(t);  // the broker, not the peer, is missing
    if (brokerGone && !match_->leaving) endMatch(GOO_NETFAIL);
    return;
  }
  Frames frames;
  if (resendDue_) {
    resendDue_ = false;
    link.resendAll(t, frames);
  }
  link.poll(t, frames);
  publishFrames(frames);
  if (match_->leaving) {
    // A departure ends at the first of three: everything acknowledged, the time up, or the peer's
    // own bye. The game is told nothing, since it asked to leave.
    if (link.unacked() == 0 || t - match_->leaveStarted >= config_.leaveFlushMs || link.peerSaidBye()) {
      publishFrames({link.bye()});
      endMatch(std::nullopt);
    }
    return;
  }
  if (link.peerSaidBye() || link.peerLost(t)) endMatch(GOO_LEFT);
}

void Session::seekOnce() {
  std::string answer;
  if (!client_.request(seekSubject(me_), encodeSeek(myInfo_), config_.seekTimeoutMs, answer)) return;
  auto p = decodeProposal(answer);
  if (!p) return;  // "wait", or nothing we understand: seek again later
  std::lock_guard<std::mutex> lock(lock_);
  // The lock was free during the request, so the player may have cancelled or taken another
  // proposal. This one has no Link of its own, hence a throw-away Link to word the bye.
  if (state_ != SessionState::Seeking || match_ || p->peer == me_) {
    // Matched meanwhile: tell the would-be peer at once instead of leaving it to time out.
    const auto bye = Link(config_.timing, now()).bye();
    client_.publish(gameSubject(p->peer, me_, p->matchId), bye.data(), bye.size());
    return;
  }
  propose(*p, true);
}

void Session::onInbox(const Message& m) {
  auto s = parseInbox(m.subject, me_);
  if (!s) return;
  if (s->tail == "ctl") {
    onProposal(*s, m);
    return;
  }
  std::lock_guard<std::mutex> lock(lock_);
  // Late frames of an earlier match, or from someone else, carry another id or sender and stop
  // here.
  if (!match_ || s->from != match_->proposal.peer || s->tail != match_->proposal.matchId) return;
  std::vector<Payload> got;
  if (!match_->link.receive(reinterpret_cast<const uint8_t*>(m.data.data()), m.data.size(), now(), got)) return;
  // The first frame the link accepts confirms the match, unless it is a bye, which withdraws the
  // proposal.
  if (!match_->confirmed) {
    if (match_->link.peerSaidBye()) {
      dropProposal();
      return;
    }
    confirmMatch();
  }
  for (const Payload& p : got) {
    // passOn ends the match on GOO_LEFT, so match_ is tested before each payload.
    if (!match_ || match_->leaving) break;
    passOn(p);
  }
}

void Session::onProposal(const InboxSubject& s, const Message& m) {
  auto p = decodeProposal(m.data);
  std::lock_guard<std::mutex> lock(lock_);
  // The subject must name the same peer as the text. Answer and state change share one hold of
  // lock_, so no other proposal can slip in between.
  const bool take = p && state_ == SessionState::Seeking && !match_ && p->peer == s.from && !(p->peer == me_);
  if (!m.reply.empty()) client_.publish(m.reply, take ? kAccept : kDecline);
  if (take) propose(*p, false);
}

// Under lock_: held until the peer is heard. The seeker speaks first, since
// its proposal came as the answer to its own seek.
void Session::propose(const Proposal& p, bool sayHello) {
  const int64_t t = now();
  match_.emplace(Match{p, Link(config_.timing, t)});
  match_->proposed = t;
  // The seeker's hello confirms the waiting side, whose hello from confirmMatch then confirms the
  // seeker. A side that hears nothing within confirmMs drops the proposal in tick.
  if (sayHello) {
    match_->helloSent = true;
    publishFrames({match_->link.hello(t)});
  }
}

// Under lock_: the proposal was never kept by the other side; seek again at once.
void Session::dropProposal() {
  // The bye must go before the reset, as publishFrames takes the subject from match_.
  publishFrames({match_->link.bye()});
  match_.reset();
  nextSeek_ = 0;
  wake_.notify_all();
}

// Under lock_: the game hears its colour, the peer's flag and the peer's score.
void Session::confirmMatch() {
  match_->confirmed = true;
  if (!match_->helloSent) publishFrames({match_->link.hello(now())});
  match_->helloSent = true;
  state_ = SessionState::Matched;
  const Proposal& p = match_->proposal;
  Payload m = message(GOO_MATCH);
  m[1] = static_cast<int8_t>(p.colour);
  // Two letters at most: "DE" fills m[2] and m[3], a three-letter code loses its last letter, and
  // no country leaves zeros.
  for (size_t k = 0; k < 2 && k < p.peerInfo.country.size(); ++k) m[2 + k] = static_cast<int8_t>(p.peerInfo.country[k]);
  deliver_(m, p.peerInfo.wins);
}

// Under lock_: one message from the peer, rebuilt from the bytes its kind owns.
void Session::passOn(const Payload& in) {
  const int n = bodyBytes(in[0]);
  if (n < 0) return;
  Payload out = message(in[0]);
  // GOO_DICE copies bytes 1 to 4 and GOO_MOVE bytes 1 to 8; whatever else the peer sent is left at
  // zero.
  for (int k = 1; k <= n; ++k) out[k] = in[k];
  switch (in[0]) {
    case GOO_RESTART:
      match_->peerWantsNew = true;
      break;
    case GOO_RETRY:
      // A give-up is also the peer's wish for a new game; if we asked too, both start.
      match_->peerWantsNew = true;
      deliver_(out, std::nullopt);
      break;
    case GOO_LEFT:
      endMatch(GOO_LEFT);
      return;
    default:
      deliver_(out, std::nullopt);
      return;
  }
  // Each side starts anew once it holds both wishes. If we gave up and the peer then asks, its
  // GOO_RESTART completes the pair here, while the peer, having had our GOO_RETRY, completes it in
  // askNewGame.
  if (match_->localWantsNew && match_->peerWantsNew) {
    match_->localWantsNew = match_->peerWantsNew = false;
    deliver(GOO_RESTART);
  }
}

// Under lock_.
void Session::publishFrames(const Frames& frames) {
  if (!match_) return;
  const std::string subject = gameSubject(match_->proposal.peer, me_, match_->proposal.matchId);
  for (const auto& f : frames) client_.publish(subject, f.data(), f.size());
}

// Under lock_.
void Session::sendGame(const Payload& p) {
  if (!match_ || !match_->confirmed || match_->leaving) return;
  publishFrames({match_->link.send(p, now())});
}

// Under lock_: the match is over for us; the game hears why, if it should.
void Session::endMatch(std::optional<int8_t> tellGame) {
  match_.reset();
  if (state_ != SessionState::Offline) state_ = SessionState::SignedIn;
  if (tellGame) deliver(*tellGame);
  wake_.notify_all();
}

void Session::sendFirst(const int8_t dice[4]) {
  Payload p = message(GOO_FIRST);
  for (int k = 0; k < 4; ++k) p[1 + k] = dice[k];
  std::lock_guard<std::mutex> lock(lock_);
  sendGame(p);
}

void Session::sendDice(const int8_t dice[4]) {
  Payload p = message(GOO_DICE);
  for (int k = 0; k < 4; ++k) p[1 + k] = dice[k];
  std::lock_guard<std::mutex> lock(lock_);
  sendGame(p);
}

void Session::sendMove(const int8_t* record, int n) {
  Payload p = message(GOO_MOVE);
  for (int k = 0; k < n && k < 8; ++k) p[1 + k] = record[k];
  std::lock_guard<std::mutex> lock(lock_);
  sendGame(p);
}

void Session::giveUp() {
  std::lock_guard<std::mutex> lock(lock_);
  if (!match_ || !match_->confirmed) return;
  match_->localWantsNew = true;
  sendGame(message(GOO_RETRY));
}

void Session::askNewGame() {
  std::lock_guard<std::mutex> lock(lock_);
  if (!match_ || !match_->confirmed) return;
  match_->localWantsNew = true;
  // Sent even when the peer has already asked, as the peer needs this wish to start on its side.
  sendGame(message(GOO_RESTART));
  if (match_->peerWantsNew) {
    match_->localWantsNew = match_->peerWantsNew = false;
    deliver(GOO_RESTART);
  }
}

void Session::leave() {
  std::lock_guard<std::mutex> lock(lock_);
  // The state must have left Seeking by the time the lock is free, or the nextSeek_ of 0 set by
  // dropProposal would start a new seek.
  if (state_ == SessionState::Seeking || state_ == SessionState::Matched) state_ = SessionState::SignedIn;
  if (match_ && !match_->confirmed) dropProposal();
  if (!match_ || match_->leaving) return;
  // Sent before leaving is set, because sendGame refuses from then on. match_ stays so that tick
  // can wait for the acknowledgement.
  sendGame(message(GOO_LEFT));
  match_->leaving = true;
  match_->leaveStarted = now();
  wake_.notify_all();
}

}  // namespace online

namespace online {

void Session::reportResult(int game, bool won) {
  const std::string id = matchId();
  if (id.empty() || game < 1) return;
  client_.publish(recordsSubject(me_, "result"), encodeResult({id, game, won}));
}

void Session::saveStatistics(const Statistics& s) { client_.publish(recordsSubject(me_, "stats"), encodeStatistics(s)); }

std::optional<Statistics> Session::loadStatistics(int timeoutMs) {
  std::string answer;
  // Blocks the caller for up to timeoutMs; a time-out and a malformed answer both come back as
  // nullopt.
  if (!client_.request(recordsSubject(me_, "load"), "", timeoutMs, answer)) return std::nullopt;
  return decodeStatistics(answer);
}

std::optional<std::vector<LeaderRow>> Session::topTen(int timeoutMs) {
  std::string answer;
  if (!client_.request(recordsSubject(me_, "top"), "", timeoutMs, answer)) return std::nullopt;
  return decodeTop(answer);
}

}  // namespace online
