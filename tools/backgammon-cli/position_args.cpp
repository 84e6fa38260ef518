/*
 * Turns the position options into a checked CliPosition and loads it into the rules engine.
 * parse_position settles the colours and the side to move first, because decoding an ID and
 * setting up the start depend on them, then fills the board and last the dice. It may itself reset
 * the engine to fetch the starting layout, so load_position has to come after it. Invalid input
 * ends in cli_fail.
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
  // getline drops an empty last piece. Adding it back makes "3,1," three parts, which the callers'
  // count checks then refuse.
  if (!text.empty() && text.back() == sep) parts.emplace_back();
  return parts;
}

uint8_t colour(int code, const char* name, uint8_t fallback) {
  // Code 0 means that no colour was given; the options accept only 1 to 255, so a user cannot
  // enter it.
  if (code == 0) return fallback;
  if (code != kBlack && code != kWhite) cli_fail(std::string("--") + name + " must be 0x20 or 0x40");
  return static_cast<uint8_t>(code);
}

void parse_board(const std::string& text, CliPosition& p) {
  const std::vector<std::string> cells = split(text, ',');
  if (cells.size() != kBoardCells) {
    cli_fail("--board needs 28 cells, got " + std::to_string(cells.size()));
  }
  for (int i = 0; i < kBoardCells; ++i) {
    // A cell may be written as a signed or an unsigned byte: 255 and -1 are stored as the same
    // value.
    p.board[i] = static_cast<int8_t>(parse_int(cells[i], "--board cell " + std::to_string(i), -128, 255));
  }
}

void parse_dice(const std::string& text, CliPosition& p) {
  const std::vector<std::string> dice = split(text, ',');
  if (dice.size() != 2) cli_fail("--dice needs two dice, like 3,1");
  const int a = parse_int(dice[0], "--dice", 1, 6);
  const int b = parse_int(dice[1], "--dice", 1, 6);
  const int8_t da = static_cast<int8_t>(a), db = static_cast<int8_t>(b);
  // A double fills all four slots, as in 3,3,3,3, while a roll of 3,1 becomes 3,1,0,0.
  const int8_t doubled = a == b ? da : 0;
  const int8_t slots[4] = {da, db, doubled, doubled};
  std::memcpy(p.dice, slots, sizeof slots);
}

}  // namespace

void add_position_options(CLI::App& command, PositionOptions& o) {
  using bg::cli::Integer;
  auto* board = command.add_option("--board", o.board, "28 cells C0,...,C27");
  // Giving both --position-id and --board is a parse error, so parse_position never has to choose
  // between them.
  command.add_option("--position-id", o.positionId, "a Position ID")->excludes(board);
  command.add_option("--me", o.me, "colour code of the first side (0x20)")->transform(Integer(1, 255));
  command.add_option("--you", o.you, "colour code of the second side (0x40)")->transform(Integer(1, 255));
  command.add_option("--dice", o.dice, "the roll, A,B")->required();
}

CliPosition parse_position(const PositionOptions& o, bool firstToMove) {
  CliPosition p;
  p.me = colour(o.me, "me", kBlack);
  // The second side defaults to the colour the first does not have, so --me 0x40 alone makes it
  // 0x20.
  p.you = colour(o.you, "you", p.me == kBlack ? kWhite : kBlack);
  if (p.me == p.you) cli_fail("--me and --you must differ");
  p.firstToMove = o.side.empty() ? firstToMove : o.side == "first";

  if (!o.board.empty()) {
    parse_board(o.board, p);
  } else if (!o.positionId.empty()) {
    const std::string error = position_id_decode(o.positionId, p.me, p.you, p.firstToMove, p.board);
    if (!error.empty()) cli_fail("--position-id " + o.positionId + ": " + error);
  } else {
    B_Init_ready(p.me, p.you);
    B_Get_Board(p.board);
    // All checkers are on the board at the start, so both trays are set to 0 whatever the engine
    // returned for them.
    p.board[kMeTray] = p.board[kYouTray] = 0;
  }
  // Cells, decoded IDs and the starting layout all pass this check before anything is loaded.
  if (const char* error = board_error(p.board, p.me, p.you)) cli_fail(std::string("bad board: ") + error);

  parse_dice(o.dice, p);
  return p;
}

void load_position(const CliPosition& p) {
  // B_Init_ready must come first, since it lays out the starting position and would overwrite a
  // board set earlier.
  B_Init_ready(p.me, p.you);
  B_Set_Board(p.board);
  B_Set_first(p.firstToMove ? p.me : p.you);
  B_Set_dice(p.dice[0], p.dice[1], p.dice[2], p.dice[3]);
}
