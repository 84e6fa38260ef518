// `ai`: the computer's choice for the second side on a given board and roll.
#include <cstdio>
#include <string>

#include "ai/ai.h"
#include "backgammon-cli/commands.h"
#include "backgammon-cli/json_writer.h"
#include "record/notation.h"
#include "backgammon-cli/position_args.h"
#include "rules/random.h"

int cmd_ai(int argc, char** argv) {
  const CliOptions options(argc, argv,
                           {POSITION_OPTIONS, {"level", true}, {"seed", true}, {"json", false}});
  const int level = parse_int(options.require("level"), "--level", 0, 3);
  const CliPosition position = parse_position(options, false);
  if (const std::string* seed = options.get("seed")) {
    game_seed(static_cast<uint32_t>(parse_int(*seed, "--seed", 0, 999999999)));
  }
  load_position(position);

  B_Play_ai(static_cast<uint8_t>(level));
  int8_t moves[8];
  const int count = B_Find_AI_Move(moves);
  // Play the list the way the match replays it, keeping each hit for the notation.
  TurnStep steps[4];
  for (int i = 0; i < count; ++i) {
    const int8_t source = moves[2 * i];
    const int8_t die = moves[2 * i + 1];
    const int hit = B_Set_move(source, source - die);
    steps[i] = {source, die, static_cast<int8_t>(hit)};
  }
  const std::string play = play_notation(steps, count, false);

  if (!options.has("json")) {
    std::printf("%s\n", play.empty() ? "(no move)" : play.c_str());
    return 0;
  }
  JsonWriter json;
  json.begin_object().key("moves").begin_array();
  for (int i = 0; i < count; ++i) json.int_array(moves + 2 * i, 2);
  json.end_array().key("play").value(play);
  int8_t board[kBoardCells];
  B_Get_Board(board);
  json.key("board").int_array(board, kBoardCells);
  if (level > 0) json.key("value").value(evalute());  // g_nLvl is the level just played
  json.end_object();
  std::printf("%s\n", json.str().c_str());
  return 0;
}
