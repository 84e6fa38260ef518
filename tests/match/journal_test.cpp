// What a game leaves in the writable folder: its state at every turn start while
// it is played locally, its match file once won, nothing for an online game.
#include <cstring>
#include <filesystem>

#include "match/match_journal.h"
#include "match_fixture.h"
#include "platform/files.h"
#include "record/match_file.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace match;

using Tap = BoardLayer::Tap;

namespace {

std::optional<bg::record::SavedMatch> savedNow() {
  std::string text, why;
  if (!bg::files::readFile(savedGamePath(), text, bg::record::kSavedMatchMaxBytes, why)) return std::nullopt;
  return bg::record::parseSavedMatch(text);
}

}  // namespace

TEST_F(MatchTest, LocalTurnStartsAreSavedAndAWonGameBecomesItsMatchFile) {
  startMatch(kPlayTwoOnDevice, 1, 5);
  EXPECT_FALSE(std::filesystem::exists(savedGamePath()));  // nothing before the first turn
  openWith(5, 2);
  ASSERT_TRUE(tap(Tap::DialogOk));
  auto saved = savedNow();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->turnStep, kDiceSettled);
  EXPECT_EQ(saved->current, ex_cPlayer1);
  EXPECT_EQ(saved->dice[0], 5);
  EXPECT_EQ(saved->dice[1], 2);
  EXPECT_EQ(saved->playType, kPlayTwoOnDevice);
  EXPECT_EQ(saved->seed, layer_->journal().seed());

  // The next turn start: the other side waits for its roll on the board the first turn left.
  ASSERT_TRUE(tickUntil([&] {
    playerAct();
    return B_Get_currentPlayer() == ex_cPlayer2;
  }));
  saved = savedNow();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->turnStep, kWaitingForRoll);
  EXPECT_EQ(saved->current, ex_cPlayer2);
  EXPECT_EQ(0, std::memcmp(saved->board, g_cBoard, kBoardCells));
  ASSERT_EQ(saved->record.turns.size(), 1u);
  EXPECT_FALSE(saved->record.turns[0].steps.empty());

  ASSERT_TRUE(playToEnd());
  EXPECT_FALSE(std::filesystem::exists(savedGamePath()));
  const std::string history = layer_->journal().lastHistoryFile();
  ASSERT_FALSE(history.empty());
  EXPECT_EQ(history.rfind(historyDir(), 0), 0u);
  std::string text, why;
  ASSERT_TRUE(bg::files::readFile(history, text, 1 << 20, why)) << why;
  EXPECT_EQ(bg::record::matchFileText(layer_->journal().record()), text);
  EXPECT_NE(layer_->journal().record().winner, 0);
}

TEST_F(MatchTest, LeavingTheGameDropsItsSavedState) {
  startMatch(kPlayVsComputer, 1, 6);
  openWith(5, 2);
  ASSERT_TRUE(tap(Tap::DialogOk));
  ASSERT_TRUE(std::filesystem::exists(savedGamePath()));
  ASSERT_TRUE(tap(Tap::PauseButton));
  ASSERT_TRUE(tap(Tap::PauseItem, 2));  // menu: the forfeit question
  ASSERT_TRUE(tap(Tap::DialogYes));
  EXPECT_FALSE(std::filesystem::exists(savedGamePath()));
}
