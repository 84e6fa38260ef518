// Traces given to backgammon-cli export: rebuilding their games never crashes,
// every game it keeps ended with a side's 15 checkers off, and its match file
// can be written.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "record/match_file.h"
#include "record/trace_games.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string trace(reinterpret_cast<const char*>(data), size);
  for (const bg::record::TracedGame& game : bg::record::tracedGames(trace)) {
    const int8_t* b = game.finalBoard;
    if (b[kMeTray] != 15 && b[kYouTray] != 15) abort();
    if (bg::record::matchFileText(game.record).empty()) abort();
  }
  return 0;
}
