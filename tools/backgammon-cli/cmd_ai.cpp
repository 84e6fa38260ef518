// `ai`: the computer's choice for the second side on a given board and roll.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "ai/ai.h"
#include "backgammon-cli/commands.h"
#include "record/notation.h"
#include "backgammon-cli/position_args.h"
#include "rules/random.h"

namespace {

struct AiOptions {
  PositionOptions position;
  int level = 0;
  std::optional<uint32_t> seed;
  bool json = false;
};

// The order matters: the seed and the position must be in place before B_Play_ai chooses, and the
// moves are then played on that same position.
int run_ai(const AiOptions& options) {
  const int level = options.level;
  const CliPosition position = parse_position(options.position, false);
  if (options.seed) game_seed(*options.seed);
  load_position(position);

  B_Play_ai(static_cast<uint8_t>(level));
  // Pairs of source cell and die, with room for the four moves of a double.
  int8_t moves[8];
  const int count = B_Find_AI_Move(moves);
  // Play the list the way the match replays it, keeping each hit for the notation.
  TurnStep steps[4];
  for (int i = 0; i < count; ++i) {
    const int8_t source = moves[2 * i];
    const int8_t die = moves[2 * i + 1];
    // The second side moves down the cells, so a 3 from cell 8 goes to cell 5. The call changes
    // the board and returns the hit that the notation needs.
    const int hit = B_Set_move(source, source - die);
    steps[i] = {source, die, static_cast<int8_t>(hit)};
  }
  const std::string play = play_notation(steps, count, false);

  if (!options.json) {
    std::printf("%s\n", play.empty() ? "(no move)" : play.c_str());
    return 0;
  }
  Json::Value json;
  json["moves"] = Json::Value(Json::arrayValue);
  for (int i = 0; i < count; ++i) json["moves"].append(json_cells(moves + 2 * i, 2));
  json["play"] = play;
  int8_t board[kBoardCells];
  B_Get_Board(board);
  json["board"] = json_cells(board, kBoardCells);
  // The moves have been played by now, so this values the board after them. Level 0 gets no value.
  if (level > 0) json["value"] = evalute();  // g_nLvl is the level just played
  print_json(json);
  return 0;
}

}  // namespace

Command add_ai(CLI::App& app) {
  // Parsing fills the options after this function has returned; the copy held by the run lambda
  // keeps them alive until then.
  auto options = std::make_shared<AiOptions>();
  CLI::App* command = app.add_subcommand("ai", "the computer's choice for the second side");
  add_position_options(*command, options->position);
  command->add_option("--level", options->level, "0 (random) to 3")->required()->transform(bg::cli::Integer(0, 3));
  add_seed_option(*command, options->seed);
  command->add_flag("--json", options->json, "JSON: moves, play, board after it and its value");
  return {command, [options] { return run_ai(*options); }};
}
