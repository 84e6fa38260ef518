// backgammon-cli: questions to the rules engine and the computer opponent.
#include <cstdio>
#include <cstring>

#include "backgammon-cli/cli_options.h"
#include "backgammon-cli/commands.h"

namespace {

const char kUsage[] =
    "usage: backgammon-cli moves POSITION --dice A,B [--json]\n"
    "       backgammon-cli ai --level 0-3 POSITION --dice A,B [--seed S] [--json]\n"
    "       backgammon-cli selfplay --levels A,B --games N [--seed S] [--json]\n"
    "POSITION: --board C0,...,C27 [--me 0x20] [--you 0x40] [--side first|second]\n"
    "          or --position-id ID (default: the starting position)\n";

}  // namespace

// Picks the subcommand by exact name and returns its result as the exit status. Asking for help
// prints to stdout and succeeds, while a missing or unknown name fails on stderr through cli_fail.
int main(int argc, char** argv) {
  if (argc < 2) cli_fail("missing subcommand (moves, ai, selfplay); --help shows the usage");
  const char* name = argv[1];
  if (!std::strcmp(name, "--help") || !std::strcmp(name, "-h") || !std::strcmp(name, "help")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // Shifting both arguments by one makes the subcommand name argv[0], which CliOptions skips when
  // it parses.
  if (!std::strcmp(name, "moves")) return cmd_moves(argc - 1, argv + 1);
  if (!std::strcmp(name, "ai")) return cmd_ai(argc - 1, argv + 1);
  if (!std::strcmp(name, "selfplay")) return cmd_selfplay(argc - 1, argv + 1);
  // cli_fail never returns, so no return statement is needed after it.
  cli_fail(std::string("unknown subcommand '") + name + "' (moves, ai, selfplay)");
}
