// `moves`: every complete turn the side to move can play, one per distinct final board.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "backgammon-cli/commands.h"
#include "backgammon-cli/json_writer.h"
#include "record/notation.h"
#include "backgammon-cli/position_args.h"
#include "backgammon-cli/position_id.h"
#include "rules/turns.h"

namespace {

struct Result {
  std::string play;
  const Turn* turn;
};

}  // namespace

int cmd_moves(int argc, char** argv) {
  const CliOptions options(argc, argv, {POSITION_OPTIONS, {"side", true}, {"json", false}});
  const CliPosition position = parse_position(options, true);
  load_position(position);

  auto turns = std::make_unique<TurnList>();
  list_turns(*turns);
  std::vector<Result> results;
  for (int i = 0; i < turns->count; ++i) {
    const Turn& t = turns->turns[i];
    results.push_back({play_notation(t.steps, t.stepCount, position.firstToMove), &t});
  }
  std::sort(results.begin(), results.end(), [](const Result& a, const Result& b) { return play_before(a.play, b.play); });
  if (turns->overflow) std::fprintf(stderr, "backgammon-cli: more than %d distinct plays; list cut\n", kMaxTurns);

  if (!options.has("json")) {
    for (const Result& r : results) std::printf("%s\n", r.play.empty() ? "(no move)" : r.play.c_str());
    return 0;
  }
  JsonWriter json;
  json.begin_array();
  for (const Result& r : results) {
    json.begin_object().key("play").value(r.play).key("board").int_array(r.turn->board, kBoardCells);
    // The next position has the opponent on roll.
    json.key("position_id").value(position_id_encode(r.turn->board, position.me, position.you, !position.firstToMove));
    json.end_object();
  }
  json.end_array();
  std::printf("%s\n", json.str().c_str());
  return 0;
}
