#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>

#include "record/saved_match.h"
#include "rules/random.h"
#include "rules/rules.h"

namespace {

using bg::record::SavedMatch;

SavedMatch sample() {
  SavedMatch m;
  B_Init_ready(0x40, 0x20);
  std::memcpy(m.board, g_cBoard, sizeof m.board);
  m.board[1] = 0x41;  // one checker of player 1 moved up to its 18 point
  m.board[7] = 0x41;
  m.player1 = 0x40;
  m.player2 = 0x20;
  m.current = 0x20;
  m.turnStep = 3;
  m.dice[0] = m.dice[1] = m.dice[2] = m.dice[3] = 4;
  m.playType = 1;
  m.level = 2;
  m.winAtStart = 12;
  m.loseAtStart = 3;
  m.hitCount = 1;
  m.oppBarSeen = 0;
  m.oppNoMoveCount = 2;
  m.seed = 4000000000u;
  dice_seed(m.seed);
  m.diceState = dice_state();
  m.stats.addRoll(6, 1);
  m.record.beginTurn(true, 6, 1);
  m.record.addStep(1, 7, false);
  m.record.beginTurn(false, 4, 4);
  return m;
}

TEST(SavedMatch, RoundTripKeepsEveryField) {
  const SavedMatch m = sample();
  const auto back = bg::record::parseSavedMatch(bg::record::savedMatchText(m));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(0, std::memcmp(m.board, back->board, sizeof m.board));
  EXPECT_EQ(0, std::memcmp(m.dice, back->dice, sizeof m.dice));
  EXPECT_EQ(m.current, back->current);
  EXPECT_EQ(3, back->turnStep);
  EXPECT_EQ(2, back->level);
  EXPECT_EQ(0x40, back->player1);
  EXPECT_EQ(12, back->winAtStart);
  EXPECT_EQ(3, back->loseAtStart);
  EXPECT_EQ(2, back->oppNoMoveCount);
  EXPECT_EQ(m.seed, back->seed);
  EXPECT_EQ(m.diceState, back->diceState);
  EXPECT_EQ(1, back->stats.faces[5]);
  ASSERT_EQ(2u, back->record.turns.size());
  EXPECT_EQ(1u, back->record.turns[0].steps.size());
  EXPECT_FALSE(back->record.turns[1].firstSide);
  EXPECT_EQ(bg::record::savedMatchText(m), bg::record::savedMatchText(*back));
}

// States the writer would sign but that describe no game to carry on.
TEST(SavedMatch, RefusesPositionsThatAreNotAGameInPlay) {
  const struct {
    const char* name;
    std::function<void(SavedMatch&)> spoil;
  } cases[] = {
      {"sixteen checkers", [](SavedMatch& m) { m.board[1] = 0x42; }},
      {"a checker missing", [](SavedMatch& m) { m.board[7] = 0; }},
      {"a point holding both colours", [](SavedMatch& m) { m.board[7] = 0x61; }},
      {"the same colour twice", [](SavedMatch& m) { m.player2 = 0x40; }},
      {"nobody to move", [](SavedMatch& m) { m.current = 0; }},
      {"an online game", [](SavedMatch& m) { m.playType = 3; }},
      {"a level past the last", [](SavedMatch& m) { m.level = 4; }},
      {"mid-roll", [](SavedMatch& m) { m.turnStep = 2; }},
      {"dice while the roll is awaited", [](SavedMatch& m) { m.turnStep = 1; }},
      {"a double with two slots", [](SavedMatch& m) { m.dice[2] = m.dice[3] = 0; }},
      {"a die of seven", [](SavedMatch& m) { m.dice[0] = 7; }},
      {"a stream that is no state", [](SavedMatch& m) { m.diceState = "1 2 3"; }},
      {"a turn with a die of zero", [](SavedMatch& m) { m.record.turns[1].dice[0] = 0; }},
      {"a move from outside the board", [](SavedMatch& m) { m.record.turns[0].steps[0].source = 40; }},
      // Signed files whose turns do not lead to their board (a hand-edited save):
      // the history file would be written from them.
      {"a board the turns do not reach", [](SavedMatch& m) {
         m.board[7] = 0;
         m.board[8] = 0x41;
       }},
      {"a move the rules do not offer", [](SavedMatch& m) { m.record.turns[0].steps[0] = {2, 6, 0}; }},
      {"a hit where none was", [](SavedMatch& m) { m.record.turns[0].steps[0].hit = 1; }},
      {"a die the turn did not roll", [](SavedMatch& m) { m.record.turns[0].dice[0] = 5; }},
      {"a finished game", [](SavedMatch& m) {
         std::memset(m.board, 0, sizeof m.board);
         m.board[kMeTray] = 15;
         m.board[kYouTray] = 14;
         m.board[3] = 0x21;
       }},
  };
  for (const auto& c : cases) {
    SavedMatch m = sample();
    c.spoil(m);
    EXPECT_FALSE(bg::record::parseSavedMatch(bg::record::savedMatchText(m)).has_value()) << c.name;
  }
}

// Saved games from earlier launches must still read: the text and its check line stay as they were.
TEST(SavedMatch, TheFileIsWrittenAsBefore) {
  const std::string text = bg::record::savedMatchText(sample());
  EXPECT_EQ(text.substr(text.rfind("check ")), "check 6d7baecf\n");
  EXPECT_EQ(bg::record::savedMatchCheckLine("backgammon saved match 1\n"), "check b351cc0e\n");
  EXPECT_EQ(bg::record::savedMatchCheckLine(""), "check 811c9dc5\n");
}

// Reading plays the file's turns through the rules: the game in play must come out untouched.
TEST(SavedMatch, ReadingLeavesTheGameInPlayAsItWas) {
  const std::string text = bg::record::savedMatchText(sample());
  B_Init_ready(0x20, 0x40);
  B_Set_first(0x40);
  B_Set_dice(5, 3, 0, 0);
  int8_t movable[kBoardCells];
  ASSERT_GT(B_Find_allmove(movable), 0);
  auto globals = [] {
    std::string bytes;
    auto add = [&bytes](const void* p, size_t n) { bytes.append(static_cast<const char*>(p), n); };
    add(g_cBoard, sizeof g_cBoard), add(g_cDice, sizeof g_cDice), add(g_cUndoDice, sizeof g_cUndoDice);
    add(g_cUndoInfo, sizeof g_cUndoInfo), add(g_cMoveFirst, sizeof g_cMoveFirst), add(&g_nUndoCnt, sizeof g_nUndoCnt);
    add(&g_cMe, 1), add(&g_cYou, 1), add(&g_cCurrent, 1), add(&g_cMeLastLoc, 1), add(&g_cYouLastLoc, 1);
    return bytes;
  };
  const std::string before = globals();
  ASSERT_TRUE(bg::record::parseSavedMatch(text).has_value());
  EXPECT_EQ(globals(), before);
}

// Torn, edited or foreign files: the check line, the magic and the strict order of lines.
TEST(SavedMatch, RefusesFilesThatAreNotWholeOrNotOurs) {
  const std::string good = bg::record::savedMatchText(sample());
  ASSERT_TRUE(bg::record::parseSavedMatch(good).has_value());
  for (size_t cut : {size_t{0}, size_t{1}, size_t{30}, good.size() / 2, good.size() - 2, good.size() - 1})
    EXPECT_FALSE(bg::record::parseSavedMatch(good.substr(0, cut)).has_value()) << "cut at " << cut;
  std::string edited = good;
  edited[edited.find("level 2") + 6] = '1';
  EXPECT_FALSE(bg::record::parseSavedMatch(edited).has_value());
  EXPECT_FALSE(bg::record::parseSavedMatch(good + good).has_value());
  EXPECT_FALSE(bg::record::parseSavedMatch("\x89PNG\r\n\x1a\n").has_value());
  EXPECT_FALSE(bg::record::parseSavedMatch(std::string(200000, '\n')).has_value());

  // Signed again after the edit, so only the content can refuse it.
  auto resigned = [](const std::string& body) { return body + bg::record::savedMatchCheckLine(body); };
  const std::string body = good.substr(0, good.rfind("check "));
  ASSERT_TRUE(bg::record::parseSavedMatch(resigned(body)).has_value());
  const struct {
    const char* name;
    std::string from, to;
  } edits[] = {
      {"another version", "saved match 1", "saved match 2"},
      {"lines swapped", "player1 64\nplayer2 32\n", "player2 32\nplayer1 64\n"},
      {"a line missing", "hits 1\n", ""},
      {"an unknown line", "rolls 1\n", "rolls 1\ncolour red\n"},
      {"a number with a tail", "level 2", "level 2x"},
      {"a negative count", "hits 1", "hits -1"},
      {"a board cell too many", "board ", "board 0,"},
      {"a huge number", "wins 12", "wins 123456789012"},
  };
  for (const auto& e : edits) {
    std::string spoiled = body;
    const size_t at = spoiled.find(e.from);
    ASSERT_NE(std::string::npos, at) << e.name;
    spoiled.replace(at, e.from.size(), e.to);
    EXPECT_FALSE(bg::record::parseSavedMatch(resigned(spoiled)).has_value()) << e.name;
  }
}

}  // namespace
