// A real match scene, off-screen on the virtual clock, driven through the
// director's input queue; the probe reads the nodes the dialogs show.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "match/board_layer.h"
#include "platform/geometry.h"
#include "platform/host_call.h"

namespace bg {
class Label;
class Menu;
class MenuItem;
class NineSliceSprite;
class Node;
class Sprite;
}  // namespace bg

// Friend of BoardLayer: read access to its dialog nodes and state.
class DialogsProbe {
 public:
  explicit DialogsProbe(BoardLayer* layer) : l_(layer) {}
  BoardLayer* layer() const { return l_; }

  bg::NineSliceSprite* dlgWindow() const;
  bg::Label* dlgLabel() const;
  bg::MenuItem* okItem() const;
  bg::MenuItem* yesItem() const;
  bg::MenuItem* noItem() const;
  bg::NineSliceSprite* noticeWindow() const;
  bg::Label* noticeLabel() const;
  bg::Menu* pauseMenu() const;
  bg::Menu* pauseBtnMenu() const;
  bg::MenuItem* soundOnItem() const;
  bg::MenuItem* soundOffItem() const;
  // Pause popup item by tag (2 menu, 3 retry, 4 continue) and result item by tag.
  bg::Node* pauseItem(int tag) const;
  bg::Node* resultItem(int tag) const;
  bg::Node* pauseButton() const;
  bg::Sprite* popBack() const;
  bg::Sprite* resultBoard() const;
  bg::Sprite* resultWinAni() const;
  bg::Sprite* resultLose() const;
  bg::Sprite* resultStoneB() const;
  bg::Sprite* resultStoneW() const;
  bool touchOn() const;
  bool backKeyOn() const;
  int hitCount() const;
  void setHitCount(int n);
  // Puts a position on the board and redraws it (between turns).
  void setPosition(const int8_t board[28]);
  // Dice of the side to move, in the scene and in the rules engine.
  void setDice(int8_t a, int8_t b);
  bg::Node* pointButton(int location) const;
  bg::Node* trayMarker(int location) const;  // 26 player 1's, 27 player 2's
  void viewDlg(int kind) { l_->viewDlg(kind); }
  void disappearDlg() { l_->disappearDlg(); }
  void gamedone_proc() { l_->gamedone_proc(); }
  // Online play is driven by the peer's messages; tests put the state in place.
  void setGameState(int state) { l_->m_nGameState = state; }
  bg::Label* scoreLabel(int player) const;
  bg::Sprite* flag(int player) const;

 private:
  BoardLayer* l_;
};

class DialogsTest : public ::testing::Test {
 protected:
  // Drawing in software costs most of a test's time: only the tests that save
  // pictures draw for real; the others draw into a renderer that does nothing.
  bool pictures_ = false;

  void SetUp() override;
  void TearDown() override;

  // A new match of the play type (1 computer, 2 two players), run until the
  // first-player notice has closed.
  void startMatch(int playType);
  // Rolls the opening through taps and stops at the who-begins dialog.
  void rollOpening();
  // From the who-begins dialog: player 1 begins with dice a, b; OK tapped.
  void beginWithPlayer1(int8_t a, int8_t b);

  void frames(int n);
  void ticks(int n) { frames(6 * n); }
  void tap(bg::Node* node);    // at the centre of its box on screen
  void tapAt(bg::Vec2 design);
  void backKey();
  // alsoAt2x: the same screen at 1600 x 960 too.
  void screenshot(const std::string& name, bool alsoAt2x = false);

  // Player 1 (black) bears off its last checker from point 24; player 2 keeps
  // `board` otherwise. Ends with the game over and the result window shown.
  void finishWithPlayer1(const int8_t board[28]);
  // From the opening: player 2 (white) begins with 6-5, one checker left on
  // point 1 and 14 borne off; player 1 has borne off none.
  void beginWithPlayer2OneCheckerFromHome();

  std::vector<bg::HostCallRecord> calls(const std::string& name) const;
  std::vector<uint8_t> saveFile() const;

  BoardLayer* layer_ = nullptr;
  DialogsProbe probe() const { return DialogsProbe(layer_); }
  std::string dir_;
};

// The same scene, drawn for real, for the tests that save screenshots.
class DialogsPicturesTest : public DialogsTest {
 protected:
  DialogsPicturesTest() { pictures_ = true; }
};

// A board with player 1 (black) one checker from finishing, 14 borne off, and
// player 2 (white) with 15 checkers spread as given by (location, count) pairs.
std::vector<int8_t> endgameBoard(std::initializer_list<std::pair<int, int>> white);
