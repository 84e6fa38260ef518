/*
 * Turns a game's state at the start of a turn into text and back. savedMatchText writes "key
 * value" lines in a fixed order, then one line per turn played, and closes with a check line
 * hashed over everything before it. parseSavedMatch goes the other way in stages: size and check
 * line, magic line, each value within its range, then the position as a whole and a replay of the
 * kept turns. The first stage that fails ends the read with nullopt. The replay borrows the rules
 * engine's globals, so parsing must not overlap other use of the engine.
 */
#include "record/saved_match.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

#include "rules/board_check.h"
#include "rules/digest.h"
#include "rules/snapshot.h"
#include "rules/turns.h"

namespace bg::record {

namespace {

// The reader compares the whole first line with this text, so changing it makes files already
// written unreadable.
constexpr const char* kMagic = "backgammon saved match 1";
// Limits the turn lines parseSavedMatch accepts, and with them the replay: at most 2000 turns of
// up to 4 steps.
constexpr size_t kMaxTurns = 2000;

template <size_t N>
std::string list(const int (&values)[N]) {
  std::string out;
  for (size_t i = 0; i < N; ++i) out += (i ? "," : "") + std::to_string(values[i]);
  return out;
}

// Reads "key value..." lines in a fixed order; any deviation fails the whole read.
class Lines {
 public:
  explicit Lines(const std::string& body) : in_(body) {}

  // Consumes a line even when it fails, so a caller must give up on false and not try another key.
  // One space must follow the key: for "dice", the line "dice 3,1,0,0" gives "3,1,0,0", while
  // "dices 3" fails. An empty rest passes here and is left to the value checks.
  bool next(const char* key, std::string& rest) {
    std::string line;
    if (!std::getline(in_, line)) return false;
    const size_t n = std::strlen(key);
    if (line.compare(0, n, key) != 0 || line.size() <= n || line[n] != ' ') return false;
    rest = line.substr(n + 1);
    return true;
  }
  // Looks at the coming line without consuming it; needed for the turn lines, whose number the
  // file does not state.
  bool peek(const char* key) {
    const auto at = in_.tellg();
    std::string line;
    const bool match = static_cast<bool>(std::getline(in_, line)) && line.rfind(key, 0) == 0;
    // At the end of the text getline sets the fail bit, and seekg does nothing on a failed stream,
    // so the state is cleared first.
    in_.clear();
    in_.seekg(at);
    return match;
  }
  bool atEnd() {
    // Blank lines at the end are skipped and pass; other leftover text makes the result false.
    in_ >> std::ws;
    return in_.eof();
  }

 private:
  std::istringstream in_;
};

// Whole decimal integers in [lo, hi], `count` of them separated by `sep`, nothing else.
bool numbers(const std::string& text, char sep, size_t count, long lo, long hi, std::vector<long>& out) {
  out.clear();
  size_t i = 0;
  while (true) {
    bool negative = false;
    if (i < text.size() && text[i] == '-') negative = true, ++i;
    // Each number needs a digit here, which refuses empty text, a lone '-' and a trailing
    // separator as in "3,1,".
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    long v = 0;
    int digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      // Ten digits are enough for 4294967295, the largest bound this code asks for.
      if (++digits > 10) return false;
      v = v * 10 + (text[i++] - '0');
    }
    if (negative) v = -v;
    if (v < lo || v > hi) return false;
    out.push_back(v);
    if (i == text.size()) break;
    if (text[i++] != sep) return false;
  }
  return out.size() == count;
}

// Writes value only on success.
bool one(Lines& lines, const char* key, long lo, long hi, long& value) {
  std::string rest;
  std::vector<long> v;
  if (!lines.next(key, rest) || !numbers(rest, ' ', 1, lo, hi, v)) return false;
  value = v[0];
  return true;
}

// The range 0x20-0x40 applied while reading also admits the codes in between; this narrows it to
// the two real ones.
bool colour(long code) { return code == 0x20 || code == 0x40; }

// "turn SIDE A B" then "SOURCE:DIE:HIT" for each kept move.
bool parseTurn(const std::string& rest, TurnRecord& turn) {
  std::istringstream in(rest);
  std::string head, step;
  std::vector<long> v;
  int side = 0, a = 0, b = 0;
  if (!(in >> side >> a >> b) || (side != 1 && side != 2) || a < 1 || a > 6 || b < 1 || b > 6) return false;
  turn.firstSide = side == 1;
  turn.dice[0] = static_cast<int8_t>(a);
  turn.dice[1] = static_cast<int8_t>(b);
  while (in >> step) {
    // numbers() has one range for all three fields, the wide one of the source cell, so die and
    // hit are narrowed afterwards: "12:5:1" passes, "12:7:1" does not. A fifth step fails, as a
    // double gives four moves at most.
    if (turn.steps.size() == 4 || !numbers(step, ':', 3, 0, kBoardCells - 1, v) || v[1] < 1 || v[1] > 6 || v[2] > 1)
      return false;
    turn.steps.push_back({static_cast<int8_t>(v[0]), static_cast<int8_t>(v[1]), static_cast<int8_t>(v[2])});
  }
  return true;
}

// The dice stream's state: 624 words and an index, decimal.
bool plausibleDiceState(const std::string& text) {
  // Tests the shape only; the text itself stays a string in diceState and is not converted here.
  std::istringstream in(text);
  std::string word;
  int words = 0;
  while (in >> word) {
    if (word.size() > 10 || word.find_first_not_of("0123456789") != std::string::npos) return false;
    ++words;
  }
  return words == 625;
}

bool legalPosition(const SavedMatch& m) {
  // The colours are checked first because board_error uses them as bit masks to tell the sides
  // apart.
  if (!colour(m.player1) || !colour(m.player2) || m.player1 == m.player2) return false;
  if (m.current != m.player1 && m.current != m.player2) return false;
  if (board_error(m.board, m.player1, m.player2) != nullptr) return false;
  if (checkers_of(m.board, true, m.player1) != 15 || checkers_of(m.board, false, m.player2) != 15) return false;
  if (m.board[kMeTray] == 15 || m.board[kYouTray] == 15) return false;  // a finished game is not carried on
  // Dice: none while the roll is awaited; otherwise two dice, or four of a double.
  const int8_t* d = m.dice;
  if (m.turnStep == 1) return d[0] == 0 && d[1] == 0 && d[2] == 0 && d[3] == 0;
  if (d[0] < 1 || d[0] > 6 || d[1] < 1 || d[1] > 6) return false;
  // So 5,3 must be followed by 0,0 and 4,4 by 4,4.
  return d[0] == d[1] ? d[2] == d[0] && d[3] == d[0] : d[2] == 0 && d[3] == 0;
}

// The turns kept in the file, played again from the starting position, must be
// moves the rules offer and must lead to the saved board: the game's history
// file is written from them.
bool turnsLeadToBoard(const SavedMatch& m) {
  const RulesKept kept;  // the game in play is left as it was
  B_Init_ready(m.player1, m.player2);
  for (const TurnRecord& turn : m.record.turns) {
    // The side comes from the turn line and not from alternation, so two turns in a row may belong
    // to one side.
    B_Set_first(turn.firstSide ? m.player1 : m.player2);
    const int8_t a = turn.dice[0], b = turn.dice[1];
    B_Set_dice(a, b, a == b ? a : 0, a == b ? b : 0);
    for (const TurnStep& step : turn.steps) {
      // Must come before the move: B_Set_move returns 0 both for a refused move and for one that
      // hits nothing.
      if (!step_offered(step.source, step.die)) return false;
      const int hit = B_Set_move(step.source, step_destination(step, turn.firstSide));
      if ((hit != 0) != (step.hit != 0)) return false;
    }
  }
  // Bars and trays are compared too. Without turn lines the saved board has to be the starting
  // position.
  return std::memcmp(g_cBoard, m.board, sizeof m.board) == 0;
}

}  // namespace

std::string cellList(const int8_t* values, int count) {
  // std::to_string promotes int8_t to int, so a cell is written as a number and not as a
  // character.
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? "," : "") + std::to_string(values[i]);
  return out;
}

// The order of the lines is a contract with parseSavedMatch, which reads them by position: a line
// added, moved or renamed here needs the same change there.
std::string savedMatchText(const SavedMatch& m) {
  std::string out = std::string(kMagic) + "\n";
  out += "board " + cellList(m.board, kBoardCells) + "\n";
  out += "dice " + cellList(m.dice, 4) + "\n";
  out += "current " + std::to_string(m.current) + "\n";
  out += "step " + std::to_string(m.turnStep) + "\n";
  out += "play " + std::to_string(m.playType) + "\n";
  out += "level " + std::to_string(m.level) + "\n";
  out += "player1 " + std::to_string(m.player1) + "\n";
  out += "player2 " + std::to_string(m.player2) + "\n";
  out += "wins " + std::to_string(m.winAtStart) + "\n";
  out += "losses " + std::to_string(m.loseAtStart) + "\n";
  out += "hits " + std::to_string(m.hitCount) + "\n";
  out += "bar " + std::to_string(m.oppBarSeen) + "\n";
  out += "nomove " + std::to_string(m.oppNoMoveCount) + "\n";
  out += "seed " + std::to_string(m.seed) + "\n";
  out += "stream " + m.diceState + "\n";
  out += "faces " + list(m.stats.faces) + "\n";
  out += "doubles " + list(m.stats.doubles) + "\n";
  out += "rolls " + std::to_string(m.stats.rolls) + "\n";
  for (const TurnRecord& t : m.record.turns) {
    // A first-side turn of 3 and 1 with two moves reads "turn 1 3 1 1:3:0 1:1:0".
    out += "turn " + std::to_string(t.firstSide ? 1 : 2) + " " + std::to_string(t.dice[0]) + " " +
           std::to_string(t.dice[1]);
    for (const TurnStep& s : t.steps)
      out += " " + std::to_string(s.source) + ":" + std::to_string(s.die) + ":" + std::to_string(s.hit);
    out += "\n";
  }
  // The hash includes the newline of the last body line, and the reader cuts the body at the same
  // place.
  return out + savedMatchCheckLine(out);
}

std::string savedMatchCheckLine(const std::string& body) {
  char check[32];
  // Zero padding keeps the line at 15 characters whatever the hash, well within the buffer.
  std::snprintf(check, sizeof check, "check %08x\n", fnv1a32(body));
  return check;
}

std::optional<SavedMatch> parseSavedMatch(const std::string& text) {
  if (text.size() > kSavedMatchMaxBytes || text.empty() || text.back() != '\n') return std::nullopt;
  // The last line checks everything before it: a torn or edited file stops here.
  const size_t lastLine = text.rfind('\n', text.size() - 2);
  // The search started before the final newline, so it found the end of the line above the check
  // line. For a text of one newline, size() - 2 wraps to npos and lastLine is 0; the empty last
  // line then fails the comparison below.
  if (lastLine == std::string::npos) return std::nullopt;
  const std::string body = text.substr(0, lastLine + 1);
  if (text.compare(lastLine + 1, std::string::npos, savedMatchCheckLine(body)) != 0) return std::nullopt;
  if (body.rfind(std::string(kMagic) + "\n", 0) != 0) return std::nullopt;

  Lines lines(body.substr(std::strlen(kMagic) + 1));
  SavedMatch m;
  std::string rest;
  std::vector<long> v;
  // 0x4F is colour code 0x40 with a count of 15, the highest value a point can hold, and it fits
  // int8_t.
  if (!lines.next("board", rest) || !numbers(rest, ',', kBoardCells, 0, 0x4F, v)) return std::nullopt;
  for (int i = 0; i < kBoardCells; ++i) m.board[i] = static_cast<int8_t>(v[i]);
  if (!lines.next("dice", rest) || !numbers(rest, ',', 4, 0, 6, v)) return std::nullopt;
  for (int i = 0; i < 4; ++i) m.dice[i] = static_cast<int8_t>(v[i]);
  // Values wait here until their ranges are proven, so the casts below lose nothing; the last slot
  // is for "rolls", read later.
  long n[13];
  // The || chain runs left to right and stops at the first failure, so lines are consumed in file
  // order. Step 2 lies inside the range 1-3 but is not a turn start, hence its own test.
  if (!one(lines, "current", 0x20, 0x40, n[0]) || !one(lines, "step", 1, 3, n[1]) || n[1] == 2 ||
      !one(lines, "play", 1, 2, n[2]) || !one(lines, "level", 0, 3, n[3]) ||
      !one(lines, "player1", 0x20, 0x40, n[4]) || !one(lines, "player2", 0x20, 0x40, n[5]) ||
      !one(lines, "wins", 0, 0x7FFFFFFF, n[6]) || !one(lines, "losses", 0, 0x7FFFFFFF, n[7]) ||
      !one(lines, "hits", 0, 1000, n[8]) || !one(lines, "bar", 0, 15, n[9]) || !one(lines, "nomove", 0, 100000, n[10]) ||
      !one(lines, "seed", 0, 0xFFFFFFFFL, n[11]))
    return std::nullopt;
  m.current = static_cast<uint8_t>(n[0]);
  m.turnStep = static_cast<int>(n[1]);
  m.playType = static_cast<int>(n[2]);
  m.level = static_cast<int>(n[3]);
  m.player1 = static_cast<uint8_t>(n[4]);
  m.player2 = static_cast<uint8_t>(n[5]);
  m.winAtStart = static_cast<int32_t>(n[6]);
  m.loseAtStart = static_cast<int32_t>(n[7]);
  m.hitCount = static_cast<int32_t>(n[8]);
  m.oppBarSeen = static_cast<int32_t>(n[9]);
  m.oppNoMoveCount = static_cast<int32_t>(n[10]);
  m.seed = static_cast<uint32_t>(n[11]);
  if (!lines.next("stream", m.diceState) || !plausibleDiceState(m.diceState)) return std::nullopt;
  if (!lines.next("faces", rest) || !numbers(rest, ',', 6, 0, 1000000, v)) return std::nullopt;
  for (int i = 0; i < 6; ++i) m.stats.faces[i] = static_cast<int>(v[i]);
  if (!lines.next("doubles", rest) || !numbers(rest, ',', 6, 0, 1000000, v)) return std::nullopt;
  for (int i = 0; i < 6; ++i) m.stats.doubles[i] = static_cast<int>(v[i]);
  if (!one(lines, "rolls", 0, 1000000, n[12])) return std::nullopt;
  m.stats.rolls = static_cast<int>(n[12]);
  while (lines.peek("turn ")) {
    // emplace_back runs only after the limit and the key have passed. parseTurn fills the new
    // record in place, and if it fails the whole match is discarded with it.
    if (m.record.turns.size() == kMaxTurns || !lines.next("turn", rest) ||
        !parseTurn(rest, m.record.turns.emplace_back()))
      return std::nullopt;
  }
  // atEnd refuses a line that stopped the loop without being a turn. The position is checked
  // before the replay, which hands both colours to the engine.
  if (!lines.atEnd() || !legalPosition(m) || !turnsLeadToBoard(m)) return std::nullopt;
  return m;
}

}  // namespace bg::record
