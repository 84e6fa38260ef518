// backgammon-cli: questions to the rules engine and the computer opponent.
#include <cstdio>
#include <cstring>

#include "backgammon-cli/commands.h"

int main(int argc, char** argv) {
  CLI::App app{"Questions to the rules engine and the computer opponent.", "backgammon-cli"};
  app.footer("POSITION: --board C0,...,C27 [--me 0x20] [--you 0x40], or --position-id ID\n"
             "          (default: the starting position)");
  // The subcommands must be registered before the parse below. Each Command keeps its app pointer,
  // which later tells whether it was the one named.
  const Command commands[] = {add_moves(app), add_ai(app), add_selfplay(app), add_export(app), add_dice(app)};

  // The bare word help is no registered subcommand, so it is answered before the parser sees it.
  if (argc == 2 && std::strcmp(argv[1], "help") == 0) {
    std::fputs(app.help().c_str(), stdout);
    return 0;
  }
  std::string message;
  switch (bg::cli::parse(app, argc, argv, message)) {
    case bg::cli::Parsed::Help:
      std::fputs(message.c_str(), stdout);
      return 0;
    case bg::cli::Parsed::Error:
      // There is no break here because cli_fail does not return.
      cli_fail(message);
    case bg::cli::Parsed::Ok:
      break;
  }
  for (const Command& command : commands) {
    // The subcommand's return value becomes the exit status of the tool.
    if (command.app->parsed()) return command.run();
  }
  cli_fail("missing subcommand (moves, ai, selfplay, export, dice); --help shows the usage");
}
