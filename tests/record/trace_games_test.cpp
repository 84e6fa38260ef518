/*
 * Plays seeded random games straight on the rules engine while writing their trace text, then
 * checks that tracedGames rebuilds the same turns, winner and final board from that text. The
 * second test takes one good trace, cuts, edits or splices it, and expects the reader to drop the
 * damaged game. The engine keeps its board, side and dice in globals, so playTracedGame sets them
 * up afresh and plays one game to its end before the next begins.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "record/trace_games.h"
#include "rules/random.h"
#include "rules/rules.h"
#include "rules/turns.h"

namespace {

struct Written {
  std::string trace;
  // Holds the steps that stood; a move taken back and replayed counts once here though the trace
  // shows it twice.
  std::vector<bg::record::TurnRecord> turns;
  int8_t finalBoard[kBoardCells];
  int winner;
};

// Plays one game with random turns, writing the trace lines the match scene writes: the
// seed, the opening's own draws, the decided opening, each turn start and roll, the moves
// (the first taken back and played again now and then) and the result.
Written playTracedGame(uint32_t seed, TurnList& turns) {
  Written w;
  game_seed(seed);
  B_Init_ready(0x20, 0x40);
  // Line numbers restart at 1 for each game, so joined traces do not count upwards throughout.
  long tick = 0;
  auto line = [&](const std::string& kind, const std::string& detail) {
    w.trace += std::to_string(++tick) + " " + kind + " " + detail + "\n";
  };
  line("seed", std::to_string(seed));
  line("players", "Ann Computer");
  line("sound", "snd/dice.ogg");
  int a = 0, b = 0;
  // Tied dice are rolled again, and each tie leaves its own roll line before the opening line.
  do {
    a = dice_die();
    b = dice_die();
    line("roll", std::to_string(a) + " " + std::to_string(b));
  } while (a == b);
  line("opening", std::to_string(a) + " " + std::to_string(b));
  B_Set_first(a > b ? 0x20 : 0x40);
  // The opening dice are the first turn's roll, so the loop below skips its roll on the first
  // pass.
  B_Set_dice(static_cast<int8_t>(a), static_cast<int8_t>(b), 0, 0);
  for (bool first = true;; first = false) {
    const bool firstSide = B_Get_currentPlayer() == 0x20;
    line("turn", firstSide ? "1 1" : "2 1");
    if (!first) {
      int8_t dice[4];
      B_Get_dice(dice);
      // Two dice are enough to describe a roll: on a double the other two slots repeat the first.
      a = dice[0];
      b = dice[1];
      line("roll", std::to_string(a) + " " + std::to_string(b));
    }
    list_turns(turns);
    // The modulo needs at least one listed turn; a turn without steps writes no move line.
    const Turn& t = turns.turns[game_rand() % turns.count];
    bg::record::TurnRecord rec;
    rec.firstSide = firstSide;
    rec.dice[0] = static_cast<int8_t>(a);
    rec.dice[1] = static_cast<int8_t>(b);
    for (int i = 0; i < t.stepCount; ++i) {
      const int to = step_destination(t.steps[i], firstSide);
      line("move", std::to_string(t.steps[i].source) + " " + std::to_string(to));
      if (i == 0 && game_rand() % 4 == 0) {
        line("undo", std::to_string(t.steps[i].source) + " " + std::to_string(to));
        line("move", std::to_string(t.steps[i].source) + " " + std::to_string(to));
      }
      rec.steps.push_back(t.steps[i]);
    }
    w.turns.push_back(rec);
    // The listed turn carries its resulting board, so the steps are never played singly here.
    B_Set_Board(t.board);
    if (g_cBoard[kMeTray] == 15 || g_cBoard[kYouTray] == 15) break;
    B_Turn_currentPlayer();
  }
  std::memcpy(w.finalBoard, g_cBoard, sizeof w.finalBoard);
  w.winner = g_cBoard[kMeTray] == 15 ? 1 : 2;
  line("result", "win");
  return w;
}

TEST(TraceGames, ReplaysEveryFinishedGameMoveForMove) {
  auto turns = std::make_unique<TurnList>();
  std::string trace = "0 scene BoardLayer\n";
  std::vector<Written> games;
  // Seeds run 1 to 5 in order because the check below expects game g to have seed g + 1.
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    games.push_back(playTracedGame(seed, *turns));
    trace += games.back().trace;
  }
  const auto read = bg::record::tracedGames(trace);
  ASSERT_EQ(games.size(), read.size());
  for (size_t g = 0; g < games.size(); ++g) {
    EXPECT_EQ(g + 1, read[g].seed);
    EXPECT_EQ(games[g].winner, read[g].record.winner);
    EXPECT_EQ("Ann", read[g].record.firstName);
    EXPECT_EQ("Computer", read[g].record.secondName);
    EXPECT_EQ(0, std::memcmp(games[g].finalBoard, read[g].finalBoard, kBoardCells));
    ASSERT_EQ(games[g].turns.size(), read[g].record.turns.size());
    for (size_t t = 0; t < games[g].turns.size(); ++t) {
      const auto& want = games[g].turns[t];
      const auto& got = read[g].record.turns[t];
      ASSERT_EQ(want.firstSide, got.firstSide) << "game " << g << " turn " << t;
      ASSERT_EQ(0, std::memcmp(want.dice, got.dice, 2)) << "game " << g << " turn " << t;
      ASSERT_EQ(want.steps.size(), got.steps.size()) << "game " << g << " turn " << t;
      for (size_t s = 0; s < want.steps.size(); ++s) {
        EXPECT_EQ(want.steps[s].source, got.steps[s].source);
        EXPECT_EQ(want.steps[s].die, got.steps[s].die);
        EXPECT_EQ(want.steps[s].hit, got.steps[s].hit);
      }
    }
  }
}

// Games that did not run from the opening to the end, or that the rules refuse, are left out.
TEST(TraceGames, SkipsGamesLeftResumedOrRefused) {
  auto turns = std::make_unique<TurnList>();
  const std::string whole = playTracedGame(9, *turns).trace;
  // This cut leaves the result line's number dangling; the next one trims back to the last line
  // break, so the trace ends on a complete line.
  const std::string withoutEnd = whole.substr(0, whole.rfind(" result "));
  const std::string cut = withoutEnd.substr(0, withoutEnd.rfind('\n') + 1);
  std::string refused = whole;
  const size_t move = refused.find(" move ");
  // Point 3 is empty in the starting position, so no first move can leave from it.
  refused.replace(move, refused.find('\n', move) - move, " move 3 9");
  const size_t firstTurn = whole.rfind('\n', whole.find(" turn ")) + 1;
  const std::string resumed = whole.substr(0, firstTurn) + "50 resume 1 1 0\n" + whole.substr(firstTurn);

  EXPECT_EQ(1u, bg::record::tracedGames(whole).size());
  EXPECT_TRUE(bg::record::tracedGames(cut + "99 scene TitleLayer\n").empty());
  EXPECT_TRUE(bg::record::tracedGames(refused).empty());
  // Drops the seed and players lines, leaving a trace that starts at the opening.
  EXPECT_TRUE(bg::record::tracedGames("0" + whole.substr(whole.find(" opening "))).empty());
  EXPECT_TRUE(bg::record::tracedGames(resumed).empty());
  EXPECT_TRUE(bg::record::tracedGames("garbage\n\n1 move\n2 seed -5\n3 opening 9 1\n").empty());
  // A game left and a whole one after it: only the whole one.
  EXPECT_EQ(1u, bg::record::tracedGames(cut + whole).size());
}

}  // namespace
