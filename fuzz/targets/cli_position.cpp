// backgammon-cli's position options (--board, --position-id, --me, --you,
// --side, --dice) as a user may type them: either one line saying what is
// wrong, or a real position that the rules engine can then play from.
//
// Input: the option values separated by NUL bytes, in that order.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "backgammon-cli/position_args.h"
#include "cli/command_line.h"
#include "rules/board_check.h"
#include "rules/rules.h"

namespace {
struct Refused {
  std::string message;
};
}  // namespace

// The tool itself prints and exits; here a refusal is an answer to check.
void cli_fail(const std::string& message) { throw Refused{message}; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < size && fields.size() <= 6; ++i) {
    if (data[i] == 0) fields.emplace_back();
    else fields.back() += static_cast<char>(data[i]);
  }
  fields.resize(6);
  PositionOptions options;
  options.board = fields[0];
  options.positionId = options.board.empty() ? fields[1] : "";
  options.dice = fields[2];
  options.side = fields[3] == "second" ? "second" : fields[3] == "first" ? "first" : "";
  options.me = fields[4].empty() ? kBlack : static_cast<uint8_t>(fields[4][0]);
  options.you = fields[5].empty() ? 0 : static_cast<uint8_t>(fields[5][0]);

  CliPosition position;
  try {
    position = parse_position(options, true);
  } catch (const Refused& refused) {
    if (refused.message.empty()) abort();
    for (unsigned char c : bg::cli::printable(refused.message))
      if (c < 0x20 || c > 0x7e) abort();
    return 0;
  }
  if (board_error(position.board, position.me, position.you)) abort();
  for (int i = 0; i < 2; ++i)
    if (position.dice[i] < 1 || position.dice[i] > 6) abort();
  load_position(position);
  int8_t moves[kBoardCells];
  B_Find_allmove(moves);
  return 0;
}
