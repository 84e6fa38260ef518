/*
 * Keeps a local game recoverable between turns and writes it out once it is won. A game enters
 * through newGame or resumed, which set the seed, dice counts and record; the roll and move calls
 * add to these, and saveTurnStart packs them with the caller's board into one file. gameWon and
 * abandoned remove that file. Until one of the two entry calls has set local_, nothing is saved or
 * removed.
 */
#include "match/match_journal.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/trace.h"
#include "record/match_file.h"
#include "rules/random.h"
#include "rules/rules.h"
#include "settings/settings.h"

namespace match {

namespace {

const MatchJournal* g_current = nullptr;
constexpr const char* kSavedGameName = "match_state.txt";

// "SIDE STEP BOARD DICE": side 1 or 2 to move, the turn step, the 28 cells, the 4 dice slots.
std::string turnStartText(const bg::record::SavedMatch& s) {
  return std::string(s.current == s.player1 ? "1 " : "2 ") + std::to_string(s.turnStep) + " " +
         bg::record::cellList(s.board, kBoardCells) + " " + bg::record::cellList(s.dice, 4);
}

}  // namespace

std::string savedGamePath() { return bg::files::writableDir() + kSavedGameName; }
std::string historyDir() { return bg::files::writableDir() + "history/"; }

std::optional<bg::record::SavedMatch> loadSavedGame() {
  // A kill in the middle of a write leaves its temporary file behind.
  bg::files::removeStaleTemporaries(bg::files::writableDir(), {kSavedGameName});
  const std::string path = savedGamePath();
  std::string text, why;
  if (!bg::files::readFile(path, text, bg::record::kSavedMatchMaxBytes, why)) {
    // No file is the ordinary case and ends here without a trace. Other read failures go on to the
    // parser, so damaged and unreadable files share one refusal path.
    if (why == bg::files::kNoSuchFile) return std::nullopt;
  }
  std::optional<bg::record::SavedMatch> saved = bg::record::parseSavedMatch(text);
  if (!saved) {
    bg::files::moveAside(path);
    bg::trace::emit("saved", "refused");
  }
  return saved;
}

MatchJournal::MatchJournal() { g_current = this; }

MatchJournal::~MatchJournal() {
  // A newer journal may have been constructed before this one is destroyed; the test keeps its
  // pointer from being cleared.
  if (g_current == this) g_current = nullptr;
}

const MatchJournal* MatchJournal::current() { return g_current; }

void MatchJournal::names() {
  record_.firstName = ex_cPlayType == kPlayVsComputer ? "You" : "Player1";
  record_.secondName = ex_cPlayType == kPlayVsComputer ? "Computer" : "Player2";
}

void MatchJournal::newGame(bool local) {
  // Must precede abandoned(), which tests it: a local game removes the earlier saved file, an
  // online game leaves it on disk.
  local_ = local;
  abandoned();
  seed_ = static_cast<uint32_t>(game_rand());
  dice_seed(seed_);
  stats_ = {};
  record_.clear();
  names();
  bg::trace::emit("seed", std::to_string(seed_));
  bg::trace::emit("players", record_.firstName + " " + record_.secondName);
}

void MatchJournal::resumed(const bg::record::SavedMatch& saved) {
  local_ = true;
  seed_ = saved.seed;
  stats_ = saved.stats;
  record_ = saved.record;
  // Runs after the record is copied, so the names follow the current play type and replace the
  // saved ones.
  names();
  // Restores the position within the dice sequence; seeding again would deal the game's dice from
  // the start.
  dice_set_state(saved.diceState);
  if (bg::trace::enabled()) bg::trace::emit("resume", turnStartText(saved));
}

void MatchJournal::rolled(int dieA, int dieB) {
  stats_.addRoll(dieA, dieB);
  bg::trace::emit("roll", std::to_string(dieA) + " " + std::to_string(dieB));
}

void MatchJournal::rolledOne(int die) {
  stats_.addDie(die);
  bg::trace::emit("roll", std::to_string(die));
}

void MatchJournal::openingDecided(int player1Die, int player2Die, bool player1Begins) {
  bg::trace::emit("opening", std::to_string(player1Die) + " " + std::to_string(player2Die));
  // The opening dice are also the first turn's roll, kept in player order: 3 and 5 with player 2
  // beginning gives beginTurn(false, 3, 5).
  turnBegan(player1Begins, player1Die, player2Die);
}

void MatchJournal::turnBegan(bool player1, int dieA, int dieB) { record_.beginTurn(player1, dieA, dieB); }

void MatchJournal::moved(int from, int to, bool hit) { record_.addStep(from, to, hit); }

void MatchJournal::undone() { record_.undoStep(); }

void MatchJournal::saveTurnStart(bg::record::SavedMatch state) {
  if (!local_) return;
  state.seed = seed_;
  state.diceState = dice_state();
  state.stats = stats_;
  state.record = record_;
  // Written every turn: a kill of the program must leave it whole, a power cut may cost the
  // game (the reader refuses what the disk did not keep). Traced once the file is in place.
  if (!bg::files::writeFileAtomic(savedGamePath(), bg::record::savedMatchText(state),
                                  bg::files::Survives::ProgramCrash))
    return;
  if (bg::trace::enabled()) bg::trace::emit("turn", turnStartText(state));
}

void MatchJournal::gameWon(bool player1Won) {
  if (!local_) return;
  // Removed before the history is written, so a won game cannot be resumed even if that write
  // fails.
  abandoned();
  record_.winner = player1Won ? 1 : 2;
  std::error_code ec;
  std::filesystem::create_directories(historyDir(), ec);
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  // The stamp counts whole seconds; the seed tells apart games won within the same one.
  const std::string path = historyDir() + "game-" + stamp + "-" + std::to_string(seed_) + ".mat";
  if (bg::files::writeFileAtomic(path, bg::record::matchFileText(record_))) {
    lastHistory_ = path;
    bg::trace::emit("history", path);
  }
}

void MatchJournal::abandoned() {
  if (!local_) return;
  std::error_code ec;
  // With an error code, remove does not throw on failure, and an absent file is no error.
  std::filesystem::remove(savedGamePath(), ec);
}

}  // namespace match
