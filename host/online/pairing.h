// Names, subjects and the small text messages of matchmaking. Everything read
// here comes from the network, so every parser checks what it is given.
//
//   bg.seek.v1.<name>.<instance>          a seek, answered "wait" or a match
//   bg.p.<to>.<from>.ctl                  the matchmaker's proposal to a waiting player
//   bg.p.<to>.<from>.<matchId>            game traffic of one match
// where <to> and <from> are player addresses "<name>.<instance>", so a player
// reads only bg.p.<name>.<instance>.> and a permission can cover bg.p.<name>.>.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace online {

inline constexpr int kProtocolVersion = 1;
inline constexpr size_t kMaxNameLength = 32;

// Letters, digits, '_' and '-', 1 to 32 of them: a safe subject token and key.
bool isValidToken(const std::string& s);
// A login name made into a token: other characters become '_', cut to 32; "" stays "".
std::string tokenFromName(const std::string& name);

struct Address {
  std::string name;
  std::string instance;
  std::string str() const { return name + "." + instance; }
  bool operator==(const Address&) const = default;
};
std::optional<Address> parseAddress(const std::string& s);

std::string seekSubject(const Address& me);
std::string seekFilter();  // every seek of this protocol version
std::optional<Address> seekerOf(const std::string& subject);
std::string inboxFilter(const Address& me);
// Where answers to a player's own requests arrive, inside its inbox.
std::string replyPrefix(const Address& me);
// Names the service itself uses in subjects; no player may sign in with one.
bool isReservedName(const std::string& name);
std::string ctlSubject(const Address& to, const Address& from);
std::string gameSubject(const Address& to, const Address& from, const std::string& matchId);

// A subject under inboxFilter(me): who sent it and its last token ("ctl" or a match id).
struct InboxSubject {
  Address from;
  std::string tail;
};
std::optional<InboxSubject> parseInbox(const std::string& subject, const Address& me);

// What a seeker tells about itself: "seek <country> <wins>", country "-" when none.
struct SeekerInfo {
  std::string country;  // "" or two or three letters
  int wins = 0;
};
std::string encodeSeek(const SeekerInfo& info);
std::optional<SeekerInfo> decodeSeek(const std::string& text);

// "match <matchId> <peer address> <colour> <country> <wins>": the proposal a
// waiting player receives, and the matchmaker's answer to the other seeker.
struct Proposal {
  std::string matchId;
  Address peer;
  int colour = 0x20;  // the receiver's own colour code
  SeekerInfo peerInfo;
};
std::string encodeProposal(const Proposal& p);
std::optional<Proposal> decodeProposal(const std::string& text);

inline constexpr const char* kWait = "wait";
inline constexpr const char* kAccept = "accept";
inline constexpr const char* kDecline = "decline";

// Random hex, for instance names and match ids.
std::string randomHex(int digits);

}  // namespace online
