#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "backgammon-cli/position_id.h"
#include "rules/position.h"

namespace {

void start_board(int8_t board[kBoardCells]) {
  B_Init_ready(kBlack, kWhite);
  B_Get_Board(board);
}

// The start with one side having played 8/5 6/5 (from its own side).
void after_8_5_6_5(int8_t board[kBoardCells], bool firstSidePlayed) {
  start_board(board);
  if (firstSidePlayed) {  // its 8, 6 and 5 points are cells 17, 19 and 20
    board[17] = kBlack | 2;
    board[19] = kBlack | 4;
    board[20] = kBlack | 2;
  } else {
    board[8] = kWhite | 2;
    board[6] = kWhite | 4;
    board[5] = kWhite | 2;
  }
}

struct Vector {
  const char* id;
  bool firstOnRoll;
  bool afterPlay;
};

// The second vector is the player on roll facing an opponent who played 8/5 6/5,
// so it tells the key's two halves apart; the start position alone cannot.
const Vector kVectors[] = {
    {"4HPwATDgc/ABMA", true, false},
    {"4HPwATDgc/ABMA", false, false},
    {"sGfwATDgc/ABMA", true, true},
    {"sGfwATDgc/ABMA", false, true},
};

TEST(PositionId, KnownVectorsBothWays) {
  for (const Vector& v : kVectors) {
    int8_t expected[kBoardCells];
    if (v.afterPlay) {
      after_8_5_6_5(expected, !v.firstOnRoll);
    } else {
      start_board(expected);
    }
    EXPECT_EQ(v.id, position_id_encode(expected, kBlack, kWhite, v.firstOnRoll)) << v.id << " " << v.firstOnRoll;
    int8_t decoded[kBoardCells];
    ASSERT_EQ("", position_id_decode(v.id, kBlack, kWhite, v.firstOnRoll, decoded));
    EXPECT_EQ(0, std::memcmp(expected, decoded, kBoardCells)) << v.id << " " << v.firstOnRoll;
  }
}

TEST(PositionId, RoundTripOverRandomGames) {
  auto turns = std::make_unique<TurnList>();
  game_seed(99);
  for (int game = 0; game < 20; ++game) {
    B_Init_ready(kWhite, kBlack);
    B_Set_first(kWhite);
    for (int turn = 0; turn < 80 && !game_over(); ++turn) {
      play_random_turn(*turns);
      for (bool firstOnRoll : {true, false}) {
        int8_t decoded[kBoardCells];
        const std::string id = position_id_encode(g_cBoard, g_cMe, g_cYou, firstOnRoll);
        ASSERT_EQ("", position_id_decode(id, g_cMe, g_cYou, firstOnRoll, decoded)) << id;
        ASSERT_EQ(0, std::memcmp(g_cBoard, decoded, kBoardCells)) << id;
      }
    }
  }
}

TEST(PositionId, RejectsMalformedIds) {
  const char* bad[] = {
      "4HPwATDgc/ABM",    // short
      "4HPwATDgc/ABMAA",  // long
      "4HPwATDgc/AB-A",   // not base64
      "//////////////",   // every bit set: far more than 15 checkers
      "4HPwATDgc/ABMB",   // a bit beyond the 80-bit key
  };
  for (const char* id : bad) {
    int8_t board[kBoardCells];
    EXPECT_NE("", position_id_decode(id, kBlack, kWhite, true, board)) << id;
  }
}

}  // namespace
