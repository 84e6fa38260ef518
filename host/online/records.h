// Subjects and texts of the shared records: each player's statistics (the
// cloud data the game pushes after every change), the wins counted from the
// results both players of a match reported, and the top ten by those wins.
// A player sends to the records keeper as to a peer whose address is
// "rec.0", so the server's rules for its own subjects cover it:
//   bg.p.rec.0.<name>.<instance>.stats    "stats <wins> <losses> <a0> ... <a5>"
//   bg.p.rec.0.<name>.<instance>.load     request; answered with a stats text
//   bg.p.rec.0.<name>.<instance>.result   "result <matchId> <game> win|loss"
//   bg.p.rec.0.<name>.<instance>.top      request; answered with "top" lines
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pairing.h"

namespace online {

inline const Address kRecordsAddress{"rec", "0"};
std::string recordsSubject(const Address& me, const std::string& what);
std::string recordsFilter();  // everything players send to the keeper

struct Statistics {
  int wins = 0;
  int losses = 0;
  std::array<int8_t, 6> achievements{};
  bool operator==(const Statistics&) const = default;
};
std::string encodeStatistics(const Statistics& s);
std::optional<Statistics> decodeStatistics(const std::string& text);

struct Result {
  std::string matchId;
  int game = 0;  // the game's number within the match, from 1
  bool won = false;
};
std::string encodeResult(const Result& r);
std::optional<Result> decodeResult(const std::string& text);

struct LeaderRow {
  std::string name;
  int wins = 0;
  bool operator==(const LeaderRow&) const = default;
};
inline constexpr size_t kTopCount = 10;
// "top\n<name> <wins>\n..." best first.
std::string encodeTop(const std::vector<LeaderRow>& rows);
std::optional<std::vector<LeaderRow>> decodeTop(const std::string& text);
// The row's new wins placed among the best, at most ten kept.
std::vector<LeaderRow> withRow(std::vector<LeaderRow> top, const LeaderRow& row);

}  // namespace online
