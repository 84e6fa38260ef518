// A local game's whole state at the start of a turn, as one text file: what the
// match scene needs to carry on after the program was killed. The reader takes
// nothing on trust: a file that is not whole, not ours, or describes no legal
// position is refused.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "record/dice_stats.h"
#include "record/game_record.h"
#include "rules/rules.h"

namespace bg::record {

struct SavedMatch {
  // Rules state.
  int8_t board[kBoardCells] = {};
  int8_t dice[4] = {};      // the turn's dice slots; all 0 while the roll is awaited
  uint8_t current = 0;      // colour code of the side to move
  int turnStep = 1;         // 1 waiting for the roll, 3 dice settled (the opening's dice)
  // Game settings.
  int playType = 1;         // 1 against the computer, 2 two players on one device
  int level = 0;            // 0-3
  uint8_t player1 = 0x20;
  uint8_t player2 = 0x40;
  // Statistics at the start of the game and the game's own counters.
  int32_t winAtStart = 0;
  int32_t loseAtStart = 0;
  int32_t hitCount = 0;
  int32_t oppBarSeen = 0;
  int32_t oppNoMoveCount = 0;
  // Dice: the game's seed, the stream's state, what it dealt so far.
  uint32_t seed = 0;
  std::string diceState;
  DiceStats stats;
  GameRecord record;
};

constexpr size_t kSavedMatchMaxBytes = 64 * 1024;

std::string savedMatchText(const SavedMatch& match);
// The last line of a file whose lines before it are `body`: "check " and the FNV-1a hash.
std::string savedMatchCheckLine(const std::string& body);
// Cells or dice slots as the file and the trace write them: decimal, comma-separated.
std::string cellList(const int8_t* values, int count);
std::optional<SavedMatch> parseSavedMatch(const std::string& text);

}  // namespace bg::record
