/*
 * Builds and parses the subjects and the space-separated texts by which players find each other.
 * Encoders join fields without checking them; decoders split the text, demand an exact number of
 * fields and return nullopt on the first thing out of place, so a caller gets a complete value or
 * none. Valid tokens hold no dots, spaces or wildcards, which lets an address be read back out of
 * a subject. The only state is one random generator per thread.
 */
#include "pairing.h"

#include <charconv>
#include <random>
#include <vector>

namespace online {
namespace {

// Empty fields are kept: "a..b" gives "a", "" and "b", and "" gives one empty field. A doubled
// separator thus upsets the field count or leaves an empty field the parsers refuse.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t end = s.find(sep, start);
    out.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return out;
    start = end + 1;
  }
}

bool isCountry(const std::string& s) {
  if (s.size() < 2 || s.size() > 3) return false;
  for (char c : s)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

std::optional<int> parseCount(const std::string& s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Stopping short of the end refuses "12x", the sign test refuses "-5", and a number too large
  // for int sets ec.
  if (ec != std::errc() || p != s.data() + s.size() || v < 0) return std::nullopt;
  return v;
}

std::string countryField(const std::string& c) { return c.empty() ? "-" : c; }

std::optional<std::string> parseCountryField(const std::string& s) {
  if (s == "-") return std::string();
  if (!isCountry(s)) return std::nullopt;
  return s;
}

}  // namespace

bool isValidToken(const std::string& s) {
  if (s.empty() || s.size() > kMaxNameLength) return false;
  // Without '.', '*', '>' and blanks, a token stays one level of a subject and one field of a
  // text.
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

std::string tokenFromName(const std::string& name) {
  // Works on bytes, cut first: a letter that takes two bytes in UTF-8 becomes "__". Different
  // names can end as the same token.
  std::string t = name.substr(0, kMaxNameLength);
  for (char& c : t)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) c = '_';
  return t;
}

std::optional<Address> parseAddress(const std::string& s) {
  auto parts = split(s, '.');
  if (parts.size() != 2 || !isValidToken(parts[0]) || !isValidToken(parts[1])) return std::nullopt;
  return Address{parts[0], parts[1]};
}

std::string seekSubject(const Address& me) { return "bg.seek.v" + std::to_string(kProtocolVersion) + "." + me.str(); }
std::string seekFilter() { return "bg.seek.v" + std::to_string(kProtocolVersion) + ".>"; }

std::optional<Address> seekerOf(const std::string& subject) {
  // The closing dot keeps version 1 from matching a subject of version 10.
  const std::string prefix = "bg.seek.v" + std::to_string(kProtocolVersion) + ".";
  if (subject.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  return parseAddress(subject.substr(prefix.size()));
}

std::string inboxFilter(const Address& me) { return "bg.p." + me.str() + ".>"; }
std::string replyPrefix(const Address& me) { return "bg.p." + me.str() + "._r"; }

bool isReservedName(const std::string& name) {
  for (const char* r : {"mm", "rec", "bg", "_r"})
    if (name == r) return true;
  return false;
}

std::string ctlSubject(const Address& to, const Address& from) { return "bg.p." + to.str() + "." + from.str() + ".ctl"; }
std::string gameSubject(const Address& to, const Address& from, const std::string& matchId) {
  return "bg.p." + to.str() + "." + from.str() + "." + matchId;
}

std::optional<InboxSubject> parseInbox(const std::string& subject, const Address& me) {
  auto t = split(subject, '.');
  // For "bg.p.bob.1.ann.2.f00d" read by bob.1, the sender is ann.2 and the tail f00d.
  if (t.size() != 7 || t[0] != "bg" || t[1] != "p" || t[2] != me.name || t[3] != me.instance) return std::nullopt;
  if (!isValidToken(t[4]) || !isValidToken(t[5]) || !isValidToken(t[6])) return std::nullopt;
  return InboxSubject{{t[4], t[5]}, t[6]};
}

std::string encodeSeek(const SeekerInfo& info) {
  return "seek " + countryField(info.country) + " " + std::to_string(info.wins);
}

std::optional<SeekerInfo> decodeSeek(const std::string& text) {
  auto f = split(text, ' ');
  if (f.size() != 3 || f[0] != "seek") return std::nullopt;
  auto country = parseCountryField(f[1]);
  auto wins = parseCount(f[2]);
  if (!country || !wins) return std::nullopt;
  return SeekerInfo{*country, *wins};
}

std::string encodeProposal(const Proposal& p) {
  return "match " + p.matchId + " " + p.peer.str() + " " + std::to_string(p.colour) + " " +
         countryField(p.peerInfo.country) + " " + std::to_string(p.peerInfo.wins);
}

std::optional<Proposal> decodeProposal(const std::string& text) {
  auto f = split(text, ' ');
  // A match id of "ctl" would send that match's frames to onProposal instead of its link.
  if (f.size() != 6 || f[0] != "match" || !isValidToken(f[1]) || f[1] == "ctl") return std::nullopt;
  auto peer = parseAddress(f[2]);
  auto colour = parseCount(f[3]);
  auto country = parseCountryField(f[4]);
  auto wins = parseCount(f[5]);
  // The colour travels in decimal, so 0x20 arrives as "32".
  if (!peer || !colour || (*colour != 0x20 && *colour != 0x40) || !country || !wins) return std::nullopt;
  return Proposal{f[1], *peer, *colour, {*country, *wins}};
}

std::string randomHex(int digits) {
  static thread_local std::mt19937_64 rng{std::random_device{}()};
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (int k = 0; k < digits; ++k) s += hex[rng() & 15];
  return s;
}

}  // namespace online
