// The position arguments shared by `moves` and `ai`: --board / --me / --you / --side,
// or --position-id, and --dice. Bad input fails with one line and exit status 2.
#pragma once
#include <cstdint>
#include <string>

#include "backgammon-cli/cli_options.h"
#include "rules/rules.h"

// The position's options as given.
struct PositionOptions {
  std::string board;
  std::string positionId;
  std::string dice;
  std::string side;  // "", "first" or "second"
  int me = kBlack;
  int you = 0;  // 0: the other colour
};

// Adds --board, --me, --you, --position-id and --dice to a subcommand.
void add_position_options(CLI::App& command, PositionOptions& options);

struct CliPosition {
  int8_t board[kBoardCells];
  uint8_t me = kBlack;   // colour code of the first side
  uint8_t you = kWhite;  // colour code of the second side
  bool firstToMove = true;
  int8_t dice[4] = {};
};

// Reads the position. The side to move is `--side` when given, else firstToMove.
// Without --board or --position-id: the starting position.
CliPosition parse_position(const PositionOptions& options, bool firstToMove);

// Makes it the game's state: B_Init_ready, the board, the side to move and the dice.
void load_position(const CliPosition& position);
