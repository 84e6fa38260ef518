// The demo player: whole matches run unattended through taps, in both local
// play types over several seeds, and every move in the trace replays on a
// fresh board, each step playable by the rules with its die.
#include <sstream>

#include "demo_player.h"
#include "match_fixture.h"
#include "platform/director.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace match;

namespace {

// Replays "FROM TO" steps from the starting position; false at the first step
// the rules would not play.
bool replaysLegally(const std::vector<std::string>& moves, const int8_t finalBoard[kBoardCells],
                    std::string* why) {
  B_Init_ready(ex_cPlayer1, ex_cPlayer2);
  for (const std::string& m : moves) {
    std::istringstream in(m);
    int from = 0, to = 0;
    in >> from >> to;
    const bool first = to > from;
    B_Set_first(first ? ex_cPlayer1 : ex_cPlayer2);
    const int die = first ? to - from : from - to;
    B_Set_dice(static_cast<int8_t>(die), 0, 0, 0);
    int8_t movable[kBoardCells] = {};
    int8_t put[10] = {};
    if (!B_Find_allmove(movable) || !movable[from] || B_Find_putloc(static_cast<int8_t>(from), put) < 1 ||
        put[0] != die) {
      *why = "step " + m;
      return false;
    }
    B_Set_move(static_cast<int8_t>(from), to);
  }
  for (int c = 0; c < kBoardCells; ++c)
    if (g_cBoard[c] != finalBoard[c]) {
      *why = "final board differs at cell " + std::to_string(c);
      return false;
    }
  return true;
}

struct DemoCase {
  int playType;
  uint32_t seed;
};

class DemoMatch : public MatchTest, public ::testing::WithParamInterface<DemoCase> {};

TEST_P(DemoMatch, PlaysToTheResultThroughTapsAndItsMovesReplay) {
  startMatch(GetParam().playType, 1, GetParam().seed);
  ASSERT_TRUE(host::startDemo(3));
  auto& d = bg::Director::instance();
  for (long f = 0; f < 6L * 20000 && !host::demoFinished(); ++f) {
    host::demoFrame();
    if (layer_->turnStep() == kMoving) probe().waitForWorker();
    d.step(1.0f / 60);
  }
  ASSERT_TRUE(host::demoFinished());
  ASSERT_EQ(layer_->gameState(), kGameOver);
  ASSERT_EQ(traced("result").size(), 1u);
  int8_t finalBoard[kBoardCells];
  B_Get_Board(finalBoard);
  EXPECT_TRUE(finalBoard[kMeTray] == 15 || finalBoard[kYouTray] == 15);
  std::string why;
  EXPECT_TRUE(replaysLegally(traced("move"), finalBoard, &why)) << why;
}

INSTANTIATE_TEST_SUITE_P(Seeds, DemoMatch,
                         ::testing::Values(DemoCase{1, 1}, DemoCase{1, 2}, DemoCase{1, 3},
                                           DemoCase{2, 1}, DemoCase{2, 2}, DemoCase{2, 3}));

}  // namespace
