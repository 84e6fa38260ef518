/*
 * Turns statistics, match results and the leader list into short texts and back, and keeps the
 * leader list in order. The subjects reuse the form of game traffic with the keeper in the
 * receiver's place, so the sender's address stands in the subject and not in the text. Decoders
 * give a whole value or nullopt, and withRow does the ranking.
 */
#include "records.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace online {
namespace {

std::optional<int> count(const std::string& s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || v < 0) return std::nullopt;
  return v;
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  // Sixteen is above the nine words of the longest text, so an overlong one still fails the
  // callers' size tests without being read to its end.
  for (std::string w; in >> w && out.size() < 16;) out.push_back(w);
  return out;
}

}  // namespace

std::string recordsSubject(const Address& me, const std::string& what) { return gameSubject(kRecordsAddress, me, what); }
std::string recordsFilter() { return "bg.p." + kRecordsAddress.str() + ".>"; }

std::string encodeStatistics(const Statistics& s) {
  std::string out = "stats " + std::to_string(s.wins) + " " + std::to_string(s.losses);
  // A non-zero flag goes out as 1, since decodeStatistics takes only 0 or 1.
  for (int8_t a : s.achievements) out += " " + std::to_string(a != 0 ? 1 : 0);
  return out;
}

std::optional<Statistics> decodeStatistics(const std::string& text) {
  auto w = words(text);
  if (w.size() != 9 || w[0] != "stats") return std::nullopt;
  auto wins = count(w[1]), losses = count(w[2]);
  if (!wins || !losses) return std::nullopt;
  Statistics s{*wins, *losses, {}};
  for (int k = 0; k < 6; ++k) {
    if (w[3 + k] != "0" && w[3 + k] != "1") return std::nullopt;
    s.achievements[k] = static_cast<int8_t>(w[3 + k] == "1");
  }
  return s;
}

std::string encodeResult(const Result& r) {
  return "result " + r.matchId + " " + std::to_string(r.game) + " " + (r.won ? "win" : "loss");
}

std::optional<Result> decodeResult(const std::string& text) {
  auto w = words(text);
  if (w.size() != 4 || w[0] != "result" || !isValidToken(w[1]) || (w[3] != "win" && w[3] != "loss"))
    return std::nullopt;
  auto game = count(w[2]);
  if (!game || *game < 1) return std::nullopt;
  return Result{w[1], *game, w[3] == "win"};
}

std::string encodeTop(const std::vector<LeaderRow>& rows) {
  std::string out = "top";
  for (const auto& r : rows) out += "\n" + r.name + " " + std::to_string(r.wins);
  return out;
}

std::optional<std::vector<LeaderRow>> decodeTop(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != "top") return std::nullopt;
  std::vector<LeaderRow> rows;
  // Rows past the tenth are ignored, but one bad row among the first ten refuses the whole list.
  // "top" alone gives an empty list.
  while (std::getline(in, line) && rows.size() < kTopCount) {
    auto w = words(line);
    if (w.size() != 2 || !isValidToken(w[0])) return std::nullopt;
    auto wins = count(w[1]);
    if (!wins) return std::nullopt;
    rows.push_back({w[0], *wins});
  }
  return rows;
}

std::vector<LeaderRow> withRow(std::vector<LeaderRow> top, const LeaderRow& row) {
  // Wins only grow: a late update with an older count keeps the newer one.
  LeaderRow best = row;
  for (const auto& r : top)
    if (r.name == row.name) best.wins = std::max(best.wins, r.wins);
  // The old row goes before the new one is added, so the name stands once: ann with 5 wins,
  // updated by a late 4, stays at 5.
  top.erase(std::remove_if(top.begin(), top.end(), [&](const LeaderRow& r) { return r.name == row.name; }), top.end());
  top.push_back(best);
  // Equal wins are ordered by name, so the ranking does not depend on the order of arrival.
  std::stable_sort(top.begin(), top.end(), [](const LeaderRow& a, const LeaderRow& b) {
    return a.wins != b.wins ? a.wins > b.wins : a.name < b.name;
  });
  if (top.size() > kTopCount) top.resize(kTopCount);
  return top;
}

}  // namespace online
