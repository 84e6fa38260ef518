// A real match scene, off-screen on the virtual clock, driven through the
// director's input queue. The probe reads (and for set-ups writes) the
// scene's state; everything a player does goes through taps.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "match/board_layer.h"
#include "platform/geometry.h"

class CStoneSprite;
namespace bg {
class Node;
class Sprite;
}  // namespace bg

class BoardLayerProbe {
 public:
  explicit BoardLayerProbe(BoardLayer* layer) : l_(layer) {}
  CStoneSprite* stone(bool black, int k) const { return black ? l_->m_pStoneB[k] : l_->m_pStoneW[k]; }
  CStoneSprite* badge(bool blackStack, int k) const {
    return blackStack ? l_->m_pStoneNumW[k] : l_->m_pStoneNumB[k];
  }
  bg::Sprite* offStone(bool black, int k) const {
    return black ? l_->m_pOffStoneB[k] : l_->m_pOffStoneW[k];
  }
  bg::Sprite* die(int k) const { return l_->m_pDice[k]; }
  bg::Sprite* miniDie(int k) const { return l_->m_pMiniDice[k]; }
  bg::Color3B diceColour() const { return l_->m_diceColor; }
  bg::Sprite* turnBadge(int player) const { return player == 1 ? l_->m_pTurnBadge1 : l_->m_pTurnBadge2; }
  bg::Sprite* turnMark() const { return l_->m_pTurnMark; }
  void setTick(int t) { l_->m_nTick = t; }
  bool touchOn() const;
  bool aiPending() const { return l_->m_bAiPending; }
  // Blocks until the worker has answered a request that is out.
  void waitForWorker() const;
  bool workerThreaded() const;
  bool firstRolled(int k) const { return l_->m_bFirstRolled[k] != 0; }
  int moveRecCnt() const { return l_->m_nMoveRecCnt; }
  int hitCount() const { return l_->m_nHitCount; }
  std::string offCount(bool black) const;
  bool undoOffered() const;
  bool hasTutorial() const { return l_->m_pCourse && l_->m_pFinger && l_->m_pFingerUp[0]; }
  bool hasCountdown() const { return l_->m_pDiceTime[0] != nullptr; }
  std::string names() const;        // "name1/name2"
  std::string noMoveText() const;
  bool undoGreyShown() const;
  // Puts a position and the dice of the side to move in place (rules engine
  // and scene) and redraws, as between two turns.
  void setPosition(const int8_t board[28]);
  void setDice(int8_t a, int8_t b, int8_t c = 0, int8_t d = 0);
  void setOpeningDice(int8_t mine, int8_t theirs);

 private:
  BoardLayer* l_;
};

class MatchTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts a match of the play type and runs until the first-player notice closed.
  void startMatch(int playType, int level = 1, uint32_t seed = 7);
  BoardLayerProbe probe() const { return BoardLayerProbe(layer_); }

  void frames(int n);
  // One director step per match tick: the virtual clock runs in 0.1 s steps
  // (timers and actions see the same time as six 60 Hz frames). The computer's
  // answer is awaited before each step, so it always comes at once in virtual
  // time and a test never depends on how fast the worker thread runs.
  void ticks(int n);
  void tapAt(bg::Vec2 design);
  // Taps a control if it is on screen; false when it is not.
  bool tap(BoardLayer::Tap what, int index = 0);
  bool onScreen(BoardLayer::Tap what, int index = 0) const {
    bg::Vec2 p;
    return layer_->tapPoint(what, index, &p);
  }
  void backKey();
  // Runs ticks until pred holds or `limit` ticks passed; false on time-out.
  template <class Pred>
  bool tickUntil(Pred pred, int limit = 400) {
    for (int i = 0; i < limit; ++i) {
      if (pred()) return true;
      ticks(1);
    }
    return pred();
  }
  // One action a player would take now (roll, pick, place, OK); false when
  // there was nothing for a player to do and the clock was advanced instead.
  bool playerAct();
  bool act();
  // Plays by taps until the game is over; returns false if it stalls.
  bool playToEnd(int limitTicks = 20000);
  // From the who-begins dialog: the opening is played with these dice.
  void openWith(int8_t p1Die, int8_t p2Die);
  // A two-player match (or against the computer) where player 1 is to move
  // with this position and these dice; runs until the movable checkers blink.
  void playerOneToMove(int playType, const std::vector<int8_t>& board, int8_t a, int8_t b,
                       int8_t c = 0, int8_t d = 0);
  // alsoAt2x: the same screen at 1600 x 960 too.
  void screenshot(const std::string& name, bool alsoAt2x = false);
  std::vector<std::string> traced(const std::string& kind) const;

  BoardLayer* layer_ = nullptr;
  bool pictures_ = false;  // draw for real (screenshots)
  std::string dir_;
  std::vector<std::pair<std::string, std::string>> trace_;
};

// The same with real drawing, for the tests that save screenshots.
class MatchPictureTest : public MatchTest {
 protected:
  MatchPictureTest() { pictures_ = true; }
};

// A board from (location, count) pairs: counts on 1-24 are black for
// positive values and white for negative ones; 0/25/26/27 are plain counts.
std::vector<int8_t> boardOf(std::initializer_list<std::pair<int, int>> cells);
