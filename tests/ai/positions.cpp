/*
 * Builds test positions and moves them in and out of the rules globals. random_positions plays
 * random games and records board and dice at second-side turns, load_position puts such a record
 * back, and apply_moves plays a move list on it. All of them share those globals, so a generated
 * position must be loaded before it is used.
 */
#include "positions.h"

#include <cstring>
#include <random>

#include "rules/random.h"
#include "rules/turns.h"

void load_position(const AiPosition& position) {
  B_Init_ready(kBlack, kWhite);
  B_Set_Board(position.board);
  B_Set_first(kWhite);
  B_Set_dice(position.dice[0], position.dice[1], position.dice[2], position.dice[3]);
}

AiPosition make_position(const int8_t board[kBoardCells], int a, int b) {
  AiPosition position{};
  std::memcpy(position.board, board, kBoardCells);
  const int8_t da = static_cast<int8_t>(a);
  const int8_t db = static_cast<int8_t>(b);
  position.dice[0] = da;
  position.dice[1] = db;
  // A double is played four times: 3-3 becomes 3,3,3,3, while 3-1 becomes 3,1,0,0.
  position.dice[2] = a == b ? da : 0;
  position.dice[3] = a == b ? db : 0;
  return position;
}

std::vector<AiPosition> random_positions(int count, uint32_t seed) {
  static TurnList turns;
  std::mt19937 pick(seed);
  // Dice come from the game's generator and turn choices from pick. The game's generator stays
  // advanced afterwards, so a test that needs known draws seeds it again.
  game_seed(seed);
  std::vector<AiPosition> out;
  while (static_cast<int>(out.size()) < count) {
    B_Init_ready(kBlack, kWhite);
    B_Set_first(kBlack);
    int8_t dice[4];
    B_Get_dice(dice);
    while (g_cBoard[kMeTray] < 15 && g_cBoard[kYouTray] < 15 &&
           static_cast<int>(out.size()) < count) {
      if (g_cCurrent == g_cYou) {
        AiPosition position{};
        std::memcpy(position.board, g_cBoard, kBoardCells);
        std::memcpy(position.dice, g_cDice, 4);
        out.push_back(position);
      }
      list_turns(turns);
      // count is at least 1, since a blocked side gets one turn with the unchanged board, so the
      // remainder is defined.
      const Turn& turn = turns.turns[pick() % turns.count];
      B_Set_Board(turn.board);
      B_Turn_currentPlayer();
      B_Get_dice(dice);
    }
  }
  return out;
}

RulesSnapshot RulesSnapshot::take() {
  RulesSnapshot s{};
  std::memcpy(s.board, g_cBoard, sizeof s.board);
  std::memcpy(s.dice, g_cDice, sizeof s.dice);
  std::memcpy(s.undoDice, g_cUndoDice, sizeof s.undoDice);
  std::memcpy(s.undoInfo, g_cUndoInfo, sizeof s.undoInfo);
  s.undoCount = g_nUndoCnt;
  s.meLast = g_cMeLastLoc;
  s.youLast = g_cYouLastLoc;
  s.current = g_cCurrent;
  return s;
}

bool apply_moves(const int8_t moves[8], int count) {
  const bool firstSide = g_cCurrent == g_cMe;
  for (int pair = 0; pair < count; ++pair) {
    const int8_t source = moves[2 * pair];
    const int8_t die = moves[2 * pair + 1];
    int8_t before[4];
    std::memcpy(before, g_cDice, 4);
    B_Set_move(source, firstSide ? source + die : source - die);
    // A played move uses up a die, so unchanged dice mean the move was refused.
    if (std::memcmp(before, g_cDice, 4) == 0) return false;
  }
  return true;
}
