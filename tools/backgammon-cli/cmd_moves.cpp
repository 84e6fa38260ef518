// `moves`: every complete turn the side to move can play, one per distinct final board.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "backgammon-cli/commands.h"
#include "record/notation.h"
#include "backgammon-cli/position_args.h"
#include "backgammon-cli/position_id.h"
#include "rules/turns.h"

namespace {

// turn points into the TurnList that run_moves owns, so a Result is valid only while that list
// lives and keeps its entries in place.
struct Result {
  std::string play;
  const Turn* turn;
};

struct MovesOptions {
  PositionOptions position;
  bool json = false;
};

// load_position has to run before list_turns, which takes no position and works on the state the
// engine holds. position is still needed afterwards, for the notation and the Position IDs.
int run_moves(const MovesOptions& options) {
  const CliPosition position = parse_position(options.position, true);
  load_position(position);

  auto turns = std::make_unique<TurnList>();
  list_turns(*turns);
  std::vector<Result> results;
  for (int i = 0; i < turns->count; ++i) {
    const Turn& t = turns->turns[i];
    results.push_back({play_notation(t.steps, t.stepCount, position.firstToMove), &t});
  }
  std::sort(results.begin(), results.end(), [](const Result& a, const Result& b) { return play_before(a.play, b.play); });
  // The warning goes to stderr, so stdout stays plain or JSON output, and the exit status is still
  // 0.
  if (turns->overflow) std::fprintf(stderr, "backgammon-cli: more than %d distinct plays; list cut\n", kMaxTurns);

  if (!options.json) {
    // A turn without steps has an empty play text. Only the plain listing replaces it with words;
    // in the JSON, play stays an empty string.
    for (const Result& r : results) std::printf("%s\n", r.play.empty() ? "(no move)" : r.play.c_str());
    return 0;
  }
  Json::Value json(Json::arrayValue);
  for (const Result& r : results) {
    Json::Value& item = json.append(Json::objectValue);
    item["play"] = r.play;
    item["board"] = json_cells(r.turn->board, kBoardCells);
    // The next position has the opponent on roll.
    item["position_id"] = position_id_encode(r.turn->board, position.me, position.you, !position.firstToMove);
  }
  print_json(json);
  return 0;
}

}  // namespace

Command add_moves(CLI::App& app) {
  auto options = std::make_shared<MovesOptions>();
  CLI::App* command = app.add_subcommand("moves", "every complete turn the side to move can play");
  add_position_options(*command, options->position);
  command->add_option("--side", options->position.side, "the side to move (default first)")->check(bg::cli::OneOf({"first", "second"}));
  command->add_flag("--json", options->json, "JSON: play, board and Position ID of each");
  // The lambda holds a share of the options. The parser fills them after add_moves has returned,
  // so a local object would be gone by then.
  return {command, [options] { return run_moves(*options); }};
}
