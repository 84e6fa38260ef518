// The subcommands of backgammon-cli. Each adds itself, with its options, to
// the tool's app; main runs the one the command line named.
#pragma once
#include "backgammon-cli/cli_options.h"

Command add_moves(CLI::App& app);
Command add_ai(CLI::App& app);
Command add_selfplay(CLI::App& app);
Command add_export(CLI::App& app);
Command add_dice(CLI::App& app);
