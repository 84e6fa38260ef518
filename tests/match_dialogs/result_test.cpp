// The result window after a game finished on the board: the achievement
// flags, the review-prompt step counter in the save file, the host report,
// and the window's buttons.
#include <array>
#include <utility>

#include "dialogs_fixture.h"
#include "platform/menu.h"
#include "platform/nine_slice.h"
#include "platform/sprite.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace match;

namespace {

using Flags = std::array<int, 6>;

Flags achievements() {
  Flags f{};
  for (int i = 0; i < 6; ++i) f[i] = ex_cAchevement[i];
  return f;
}

struct WinCase {
  const char* name;
  int playType;
  std::vector<int8_t> board;  // player 1 about to bear off its last checker
  int hits;                   // player 2's checkers player 1 sent to the bar
  Flags flags;
  bool player1White = false;  // the board's colours swapped
};

// The same position with the colours exchanged.
std::vector<int8_t> swapColours(std::vector<int8_t> b) {
  for (int loc = 1; loc <= 24; ++loc) {
    if (b[loc] & kBlack) b[loc] = static_cast<int8_t>((b[loc] & 0x0F) | kWhite);
    else if (b[loc] & kWhite) b[loc] = static_cast<int8_t>((b[loc] & 0x0F) | kBlack);
  }
  return b;
}

void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }

class WinTest : public DialogsTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinTest, SetsTheFlagsAndReportsThem) {
  const WinCase& c = GetParam();
  if (c.player1White) std::swap(ex_cPlayer1, ex_cPlayer2);
  startMatch(c.playType);
  probe().setHitCount(c.hits);
  finishWithPlayer1((c.player1White ? swapColours(c.board) : c.board).data());
  DialogsProbe p = probe();
  EXPECT_TRUE(p.resultWinAni()->isVisible());
  EXPECT_TRUE((c.player1White ? p.resultStoneW() : p.resultStoneB())->isVisible());  // the winner's
  EXPECT_FALSE((c.player1White ? p.resultStoneB() : p.resultStoneW())->isVisible());
  EXPECT_FALSE(p.resultLose()->isVisible());
  EXPECT_FALSE(p.touchOn());
  EXPECT_FALSE(p.backKeyOn());
  EXPECT_EQ(achievements(), c.flags);

  const auto reports = calls("doPlayResult");
  ASSERT_EQ(reports.size(), 1u);
  ASSERT_EQ(reports[0].args.size(), 3u);
  EXPECT_EQ(reports[0].args[0].i, 0);  // no online statistics in a local game
  EXPECT_EQ(reports[0].args[1].i, 0);
  std::vector<int8_t> sent(c.flags.begin(), c.flags.end());
  EXPECT_EQ(reports[0].args[2].bytes, sent);
}

INSTANTIATE_TEST_SUITE_P(
    Wins, WinTest,
    ::testing::Values(
        WinCase{"computer_plain", 1, endgameBoard({{5, 10}, {27, 5}}), 0, {0, 0, 1, 0, 0, 0}},
        WinCase{"computer_gammon", 1, endgameBoard({{3, 15}}), 0, {0, 0, 1, 0, 1, 0}},
        WinCase{"computer_gammon_deep", 1, endgameBoard({{3, 14}, {25, 1}}), 5, {1, 0, 1, 0, 1, 1}},
        WinCase{"home_board_checker", 1, endgameBoard({{6, 14}, {20, 1}}), 4, {0, 0, 1, 0, 1, 1}},
        WinCase{"two_players", 2, endgameBoard({{2, 15}}), 5, {1, 0, 0, 1, 1, 0}},
        WinCase{"white_gammon_deep", 1, endgameBoard({{3, 14}, {22, 1}}), 0, {0, 0, 1, 0, 1, 1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every path that ends a game calls gamedone_proc; a second call (a hit
// checker's animation ending after the last move's) must not end it again.
TEST_F(DialogsTest, ASecondEndOfTheGameDoesNotRestartTheWaitForTheResult) {
  startMatch(kPlayTwoOnDevice);
  rollOpening();
  beginWithPlayer1(6, 5);
  probe().setPosition(endgameBoard({{5, 15}}).data());
  probe().gamedone_proc();
  ticks(8);
  probe().gamedone_proc();
  ticks(8);
  EXPECT_TRUE(probe().resultBoard()->isVisible());
  EXPECT_EQ(calls("doPlayResult").size(), 1u);
  // Nor do the no-more-moves and time-out notices show over the result.
  for (int kind : {3, 5}) {
    probe().viewDlg(kind);
    EXPECT_EQ(layer_->dlgKind(), kNoDialog);
    EXPECT_FALSE(probe().noticeWindow()->isVisible());
  }
}

TEST_F(DialogsTest, ReviewPromptIsAskedAfterTheSecondWinOnly) {
  startMatch(kPlayTwoOnDevice);
  const std::vector<int8_t> board = endgameBoard({{4, 15}});
  const int expected[] = {1, 5, 5};
  for (int game = 0; game < 3; ++game) {
    SCOPED_TRACE(game);
    finishWithPlayer1(board.data());
    EXPECT_EQ(ex_cLocalWin, expected[game]);
    EXPECT_EQ(ex_cReviewPopup, game >= 1 ? 1 : 0);
    EXPECT_EQ(saveFile(), (std::vector<uint8_t>{1, 0, static_cast<uint8_t>(expected[game]), 1}));
    tap(probe().resultItem(1));  // retry
    EXPECT_FALSE(probe().resultBoard()->isVisible());
    EXPECT_TRUE(probe().backKeyOn());
    ASSERT_EQ(layer_->gameState(), kOpeningRoll);
    ticks(11);  // the first-player notice
  }
}

// In a two-player game the window shows whoever finished; player 1's flags
// stay off when that was player 2.
TEST_F(DialogsTest, TwoPlayerWinOfPlayerTwoShowsWhiteAndSetsOnlyTheGameFlag) {
  startMatch(kPlayTwoOnDevice);
  probe().setHitCount(6);
  beginWithPlayer2OneCheckerFromHome();
  ticks(11);
  tap(probe().pointButton(1));
  tap(probe().trayMarker(kYouTray));
  for (int i = 0; i < 40 && !probe().resultBoard()->isVisible(); ++i) ticks(1);
  ASSERT_TRUE(probe().resultBoard()->isVisible());
  EXPECT_TRUE(probe().resultStoneW()->isVisible());
  EXPECT_FALSE(probe().resultStoneB()->isVisible());
  EXPECT_TRUE(probe().resultWinAni()->isVisible());
  EXPECT_EQ(achievements(), (Flags{0, 0, 0, 1, 0, 0}));
}

TEST_F(DialogsPicturesTest, LossAgainstTheComputerShowsDefeatAndCountsNothing) {
  startMatch(kPlayVsComputer);
  beginWithPlayer2OneCheckerFromHome();
  for (int i = 0; i < 100 && !probe().resultBoard()->isVisible(); ++i) ticks(1);
  ASSERT_TRUE(probe().resultBoard()->isVisible());
  EXPECT_TRUE(probe().resultLose()->isVisible());
  EXPECT_FALSE(probe().resultWinAni()->isVisible());
  EXPECT_TRUE(probe().resultStoneB()->isVisible());  // the loser's colour
  EXPECT_EQ(achievements(), (Flags{0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(calls("doPlayResult").empty());
  EXPECT_EQ(ex_cLocalWin, 0);
  screenshot("result_lose", true);
}

TEST_F(DialogsPicturesTest, MenuButtonLeavesTheMatch) {
  startMatch(kPlayVsComputer);
  finishWithPlayer1(endgameBoard({{5, 15}}).data());
  ticks(3);  // past the window's entrance
  screenshot("result_win", true);
  tap(probe().resultItem(0));
  EXPECT_FALSE(probe().resultBoard()->isVisible());
  EXPECT_TRUE(layer_->leaving());
}

// A die the computer or a peer leaves of its own choice brings the same notice,
// but that turn had a move: it earns no achievement and ends the run.
TEST_F(DialogsTest, ANoticeAfterADieLeftByChoiceIsNoTurnWithoutAMove) {
  for (auto& a : ex_cAchevement) a = 0;
  startMatch(1);
  beginWithPlayer2OneCheckerFromHome();  // the 6 and the 5 can both be played
  for (int turn = 0; turn < 3; ++turn) {
    probe().viewDlg(3);
    probe().disappearDlg();
  }
  EXPECT_EQ(ex_cAchevement[1], 0);
}

}  // namespace
