// What every program's command line shares with the code around it: the exit
// status of bad input and a message made safe to print on one line. Kept apart
// from command_line.h so a file that only reports does not compile CLI11.
#pragma once
#include <string>
#include <string_view>

namespace bg::cli {

constexpr int kUsageStatus = 2;

// Bytes that are not printable ASCII become \xNN, so a message stays one line.
std::string printable(std::string_view text);

}  // namespace bg::cli
