// What a local game leaves behind: the saved state at every turn start (so a
// killed program carries on), the game in the text match format once it is
// won, and the dice it dealt with their seed. Online games keep no state and
// no history: leaving one still counts as a loss.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "record/dice_stats.h"
#include "record/game_record.h"
#include "record/saved_match.h"

namespace match {

// "match_state.txt" beside the save file, and the "history/" folder of finished games.
std::string savedGamePath();
std::string historyDir();

// The saved game, when the file is there and whole. A file that is refused (not ours,
// torn, too large, not a regular file) is moved aside to "match_state.txt.damaged", so
// it is looked at once and never again.
std::optional<bg::record::SavedMatch> loadSavedGame();

class MatchJournal {
 public:
  MatchJournal();
  ~MatchJournal();
  MatchJournal(const MatchJournal&) = delete;
  MatchJournal& operator=(const MatchJournal&) = delete;

  // The journal of the match scene now running, or null.
  static const MatchJournal* current();

  // A new game: its seed drawn from the game's generator, seeds the dice and is traced;
  // an earlier game's saved state goes.
  void newGame(bool local);
  // Carries on a saved game: its seed, dice so far and moves so far.
  void resumed(const bg::record::SavedMatch& saved);

  void rolled(int dieA, int dieB);  // a roll of two dice
  void rolledOne(int die);          // one opening die
  void openingDecided(int player1Die, int player2Die, bool player1Begins);
  void turnBegan(bool player1, int dieA, int dieB);
  void moved(int from, int to, bool hit);
  void undone();

  // The state of a turn start, written atomically (local games only).
  void saveTurnStart(bg::record::SavedMatch state);
  // A side bore off its last checker: the history file is written, the saved state goes.
  void gameWon(bool player1Won);
  // Left or given up: the saved state goes.
  void abandoned();

  uint32_t seed() const { return seed_; }
  const bg::record::DiceStats& stats() const { return stats_; }
  const bg::record::GameRecord& record() const { return record_; }
  // The history file of the last game won, "" before one.
  const std::string& lastHistoryFile() const { return lastHistory_; }

 private:
  void names();

  bool local_ = false;
  uint32_t seed_ = 0;
  bg::record::DiceStats stats_;
  bg::record::GameRecord record_;
  std::string lastHistory_;
};

}  // namespace match
