// The text match format that GNU Backgammon and other analysis programs import
// (".mat"): a one-point match of one game, a numbered line per pair of turns,
// the first side in the left column, each play in standard notation.
#pragma once
#include <string>

#include "record/game_record.h"

namespace bg::record {

std::string matchFileText(const GameRecord& game);

// A player name as the format can carry it: no line breaks or colons, spaces
// as underscores (a name ends at the first space), "Player" when empty.
std::string matchFileName(const std::string& name);

}  // namespace bg::record
