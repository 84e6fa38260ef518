/*
 * Pits two computer levels against each other on the shared rules globals. Each turn gets a move
 * list for the side to move, applies it pair by pair, looks for a full tray, then passes the turn
 * and asks for dice. The opening roll supplies the dice of the first turn.
 */
#include "ai/selfplay.h"

#include "ai/ai.h"
#include "ai/mirror.h"
#include "rules/rules.h"

namespace {

// One die each; the higher moves first with both dice, ties roll again.
void opening_roll() {
  int8_t first = 0;
  int8_t second = 0;
  // Both dice start at 0, so the loop rolls at least once.
  while (first == second) {
    B_Get_dice_one(&first);
    B_Get_dice_one(&second);
  }
  B_Set_first(first > second ? g_cMe : g_cYou);
  B_Set_dice(first, second, 0, 0);
}

int winner() {
  if (g_cBoard[kMeTray] == 15) return 0;
  if (g_cBoard[kYouTray] == 15) return 1;
  return -1;
}

}  // namespace

int play_selfplay_game(uint8_t levelFirst, uint8_t levelSecond,
                       const std::function<void()>& afterMove) {
  B_Init_ready(kBlack, kWhite);
  opening_roll();
  for (int turn = 0; turn < kSelfPlayTurnLimit; ++turn) {
    const bool firstSide = g_cCurrent == g_cMe;
    int8_t moves[8];
    int count;
    if (firstSide) {
      count = play_ai_for_first_side(levelFirst, moves);
    } else {
      B_Play_ai(levelSecond);
      count = B_Find_AI_Move(moves);
    }
    for (int pair = 0; pair < count; ++pair) {
      const int8_t source = moves[2 * pair];
      const int8_t die = moves[2 * pair + 1];
      // The sides move in opposite directions: with a 3, the first side goes from its bar at 0 to
      // 3, the second from 25 to 22.
      B_Set_move(source, firstSide ? source + die : source - die);
      if (afterMove) afterMove();
    }
    if (winner() >= 0) return winner();
    B_Turn_currentPlayer();
    int8_t dice[4];
    B_Get_dice(dice);
  }
  return -1;
}
