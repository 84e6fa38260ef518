// The subcommands of backgammon-cli. Each gets the arguments after its name
// (argv[0] is the subcommand) and returns the process exit status.
#pragma once

int cmd_moves(int argc, char** argv);
int cmd_ai(int argc, char** argv);
int cmd_selfplay(int argc, char** argv);
