/*
 * Builds a CliPosition from the command line and loads it into the rules engine. Colours and the
 * side to move are settled first, because decoding a position id depends on them; the board then
 * comes from explicit cells, an id or the starting position, and passes one common check. Parsing
 * the default start also resets the engine, so load_position must come after parse_position and
 * set everything again.
 */
#include "backgammon-cli/position_args.h"

#include <cstring>
#include <sstream>
#include <vector>

#include "backgammon-cli/position_id.h"
#include "rules/board_check.h"

namespace {

std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, sep)) parts.push_back(part);
  // getline drops an empty last piece; adding it back makes "3,1," three parts, which the callers'
  // count checks reject.
  if (!text.empty() && text.back() == sep) parts.emplace_back();
  return parts;
}

uint8_t parse_colour(const CliOptions& options, const char* name, uint8_t fallback) {
  const std::string* text = options.get(name);
  if (!text) return fallback;
  const int code = parse_int(*text, std::string("--") + name, 0, 255);
  if (code != kBlack && code != kWhite) cli_fail(std::string("--") + name + " must be 0x20 or 0x40");
  return static_cast<uint8_t>(code);
}

void parse_board(const std::string& text, CliPosition& p) {
  const std::vector<std::string> cells = split(text, ',');
  if (cells.size() != kBoardCells) {
    cli_fail("--board needs 28 cells, got " + std::to_string(cells.size()));
  }
  for (int i = 0; i < kBoardCells; ++i) {
    // The range covers a cell byte written signed or unsigned: 130 and -126 both store the same
    // int8_t.
    p.board[i] = static_cast<int8_t>(parse_int(cells[i], "--board cell " + std::to_string(i), -128, 255));
  }
}

void parse_dice(const std::string& text, CliPosition& p) {
  const std::vector<std::string> dice = split(text, ',');
  if (dice.size() != 2) cli_fail("--dice needs two dice, like 3,1");
  const int a = parse_int(dice[0], "--dice", 1, 6);
  const int b = parse_int(dice[1], "--dice", 1, 6);
  const int8_t da = static_cast<int8_t>(a), db = static_cast<int8_t>(b);
  // A double fills all four slots, so 3,3 becomes 3,3,3,3, while 3,1 becomes 3,1,0,0.
  const int8_t doubled = a == b ? da : 0;
  const int8_t slots[4] = {da, db, doubled, doubled};
  std::memcpy(p.dice, slots, sizeof slots);
}

}  // namespace

CliPosition parse_position(const CliOptions& options, bool firstToMove) {
  CliPosition p;
  p.me = parse_colour(options, "me", kBlack);
  // With only --me given, the other colour follows from it; giving only --you as black clashes
  // with the default for --me and fails below.
  p.you = parse_colour(options, "you", p.me == kBlack ? kWhite : kBlack);
  if (p.me == p.you) cli_fail("--me and --you must differ");

  p.firstToMove = firstToMove;
  // A subcommand that does not list "side" has already rejected it, so its own default stands.
  if (const std::string* side = options.get("side")) {
    if (*side != "first" && *side != "second") cli_fail("--side must be first or second");
    p.firstToMove = *side == "first";
  }

  const std::string* board = options.get("board");
  const std::string* id = options.get("position-id");
  if (board && id) cli_fail("give --board or --position-id, not both");
  if (board) {
    parse_board(*board, p);
  } else if (id) {
    const std::string error = position_id_decode(*id, p.me, p.you, p.firstToMove, p.board);
    if (!error.empty()) cli_fail("--position-id " + *id + ": " + error);
  } else {
    B_Init_ready(p.me, p.you);
    B_Get_Board(p.board);
    // The trays are cleared explicitly, so the default board starts with none borne off.
    p.board[kMeTray] = p.board[kYouTray] = 0;
  }
  if (const char* error = board_error(p.board, p.me, p.you)) cli_fail(std::string("bad board: ") + error);

  parse_dice(options.require("dice"), p);
  return p;
}

void load_position(const CliPosition& p) {
  // Comes first because it sets up the starting board, which would otherwise overwrite the one
  // loaded next.
  B_Init_ready(p.me, p.you);
  B_Set_Board(p.board);
  B_Set_first(p.firstToMove ? p.me : p.you);
  B_Set_dice(p.dice[0], p.dice[1], p.dice[2], p.dice[3]);
}
