// `dice`: the rolls a game's seed deals, in the order the game draws them (its
// opening roll first), so anyone can check the dice of a traced game.
#include <cstdio>
#include <memory>
#include <optional>

#include "backgammon-cli/commands.h"
#include "rules/random.h"

namespace {

struct DiceOptions {
  std::optional<uint32_t> seed;
  int count = 0;
  bool json = false;
};

int run_dice(const DiceOptions& options) {
  dice_seed(*options.seed);
  Json::Value rolls(Json::arrayValue);
  for (int i = 0; i < options.count; ++i) {
    const int a = dice_die();
    const int b = dice_die();
    if (options.json) {
      Json::Value roll(Json::arrayValue);
      roll.append(a);
      roll.append(b);
      rolls.append(roll);
    } else {
      std::printf("%d %d\n", a, b);
    }
  }
  if (options.json) print_json(rolls);
  return 0;
}

}  // namespace

Command add_dice(CLI::App& app) {
  auto options = std::make_shared<DiceOptions>();
  CLI::App* command = app.add_subcommand("dice", "the rolls a game's seed deals, one \"A B\" a line");
  add_seed_option(*command, options->seed);
  command->get_option("--seed")->required()->description("the seed of the game (its trace's seed line)");
  command->add_option("--count", options->count, "how many rolls")->required()->transform(bg::cli::Integer(1, 1000000));
  command->add_flag("--json", options->json, "JSON: [[A, B], ...]");
  return {command, [options] { return run_dice(*options); }};
}
