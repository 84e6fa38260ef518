// The position arguments shared by `moves` and `ai`: --board / --me / --you / --side,
// or --position-id, and --dice. Bad input fails with one line and exit status 2.
#pragma once
#include <cstdint>

#include "backgammon-cli/cli_options.h"
#include "rules/rules.h"

// Options a subcommand lists to accept a position (add its own after these).
#define POSITION_OPTIONS {"board", true}, {"me", true}, {"you", true}, {"position-id", true}, {"dice", true}

struct CliPosition {
  int8_t board[kBoardCells];
  uint8_t me = kBlack;   // colour code of the first side
  uint8_t you = kWhite;  // colour code of the second side
  bool firstToMove = true;
  int8_t dice[4] = {};
};

// Reads the position. The side to move is `--side` when the subcommand lists that
// option, else firstToMove. Without --board or --position-id: the starting position.
// --dice is required.
CliPosition parse_position(const CliOptions& options, bool firstToMove);

// Makes it the game's state: B_Init_ready, the board, the side to move and the dice.
void load_position(const CliPosition& position);
