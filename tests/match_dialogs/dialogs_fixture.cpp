/*
 * Plays a match by taps and waiting, and puts chosen dice and positions in place where chance
 * would decide. startMatch has to come first, because it fills layer_, which the probe and the
 * later steps read. rollOpening then leads to the who-begins dialog, and a begin step closes that
 * dialog and starts play. Dice and board exist twice, in the rules engine and in the scene, so the
 * setters update both.
 */
#include "dialogs_fixture.h"

#include "match_scene_env.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "match/select_touch_sprite.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/nine_slice.h"
#include "platform/sprite.h"
#include "rules/random.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace match;

using namespace bg;

// --- probe ---
NineSliceSprite* DialogsProbe::dlgWindow() const { return l_->m_pDlgWindow; }
Label* DialogsProbe::dlgLabel() const { return l_->m_pDlgLabel; }
MenuItem* DialogsProbe::okItem() const { return l_->m_pDlgOkItem; }
MenuItem* DialogsProbe::yesItem() const { return l_->m_pDlgYesItem; }
MenuItem* DialogsProbe::noItem() const { return l_->m_pDlgNoItem; }
NineSliceSprite* DialogsProbe::noticeWindow() const { return l_->m_pNoMoveWindow; }
Label* DialogsProbe::noticeLabel() const { return l_->m_pNoMoveLabel; }
Menu* DialogsProbe::pauseMenu() const { return l_->m_pPauseMenu; }
Menu* DialogsProbe::pauseBtnMenu() const { return l_->m_pPauseBtnMenu; }
MenuItem* DialogsProbe::soundOnItem() const { return l_->m_pSoundOnItem; }
MenuItem* DialogsProbe::soundOffItem() const { return l_->m_pSoundOffItem; }
Node* DialogsProbe::pauseItem(int tag) const { return l_->m_pPauseMenu->getChildByTag(tag); }
Node* DialogsProbe::resultItem(int tag) const { return l_->m_pResultMenu->getChildByTag(tag); }
Node* DialogsProbe::pauseButton() const { return l_->m_pPauseBtnMenu->getChildByTag(0); }
Sprite* DialogsProbe::popBack() const { return l_->m_pPopBack; }
Sprite* DialogsProbe::resultBoard() const { return l_->m_pResultBoard; }
Sprite* DialogsProbe::resultWinAni() const { return l_->m_pResultWinAni; }
Sprite* DialogsProbe::resultLose() const { return l_->m_pResultLose; }
Sprite* DialogsProbe::resultStoneB() const { return l_->m_pResultStoneB; }
Sprite* DialogsProbe::resultStoneW() const { return l_->m_pResultStoneW; }
// A listener that does not exist counts as off, so this can be asked at any stage of the scene.
bool DialogsProbe::touchOn() const { return l_->m_pTouchListener && l_->m_pTouchListener->isEnabled(); }
bool DialogsProbe::backKeyOn() const { return l_->m_pKeyListener && l_->m_pKeyListener->isEnabled(); }
int DialogsProbe::hitCount() const { return l_->m_nHitCount; }
void DialogsProbe::setHitCount(int n) { l_->m_nHitCount = n; }
Label* DialogsProbe::scoreLabel(int player) const {
  return player == 1 ? l_->m_pScoreLabel1 : l_->m_pScoreLabel2;
}
Sprite* DialogsProbe::flag(int player) const { return player == 1 ? l_->m_pFlag1 : l_->m_pFlag2; }
// Locations count from 1 and the array from 0: point 24 is m_pPointBtn[23], and location 0 would
// read before the array.
Node* DialogsProbe::pointButton(int location) const { return l_->m_pPointBtn[location - 1]; }
Node* DialogsProbe::trayMarker(int location) const {
  return location == kMeTray ? l_->m_pDestMarkBottom[4] : l_->m_pDestMarkTop[4];
}

// The scene's copy is read back from the engine rather than from the argument, so the two agree
// before the checkers are redrawn.
void DialogsProbe::setPosition(const int8_t board[28]) {
  B_Set_Board(board);
  B_Get_Board(l_->m_cBoard);
  l_->draw_stone();
}

// The last two slots are cleared, so no value from an earlier roll stays playable. Equal values
// are not expanded: 3, 3 gives two dice, not four.
void DialogsProbe::setDice(int8_t a, int8_t b) {
  B_Set_dice(a, b, 0, 0);
  l_->m_cDice[0] = a;
  l_->m_cDice[1] = b;
  l_->m_cDice[2] = l_->m_cDice[3] = 0;
}

// --- fixture ---
void DialogsTest::SetUp() {
  // pictures_ must be set by now, which is why DialogsPicturesTest does it in its constructor. The
  // settings below are globals that outlive a test, and the fixed seed makes the rolls repeatable.
  dir_ = match_env::open("match_dialogs", pictures_);
  ex_cAgree = 0;
  ex_cReviewPopup = 0;
  ex_cLevel = 1;
  ex_nPlayer2Win = 0;
  ex_szPlayer1Flag[0] = ex_szPlayer2Flag[0] = 0;
  for (auto& a : ex_cAchevement) a = 0;
  infoWrite();
  game_seed(7);
}

void DialogsTest::TearDown() { match_env::close(dir_); }

// runMatch takes no play type, so the global is set before it. 11 ticks are 66 frames, enough for
// the first notice to close.
void DialogsTest::startMatch(int playType) {
  ex_cPlayType = static_cast<uint8_t>(playType);
  layer_ = match_env::runMatch();
  ASSERT_NE(layer_, nullptr);
  ASSERT_EQ(layer_->dlgKind(), kFirstPlayer);
  ticks(11);
  ASSERT_EQ(layer_->dlgKind(), kNoDialog);
}

void DialogsTest::rollOpening() {
  ticks(11);  // the dice invite a roll
  tapAt(layer_->centre(215, -37));
  // With two players on the device the second die needs its own tap; otherwise the test does not
  // roll it.
  if (ex_cPlayType == kPlayTwoOnDevice) tapAt(layer_->centre(-145, -37));
  for (int i = 0; i < 40 && layer_->dlgKind() != kWhoBegins; ++i) ticks(1);
  ASSERT_EQ(layer_->dlgKind(), kWhoBegins);
}

// Must run while the who-begins dialog is still open: the rolled starter and dice are replaced
// before OK starts play with them.
void DialogsTest::beginWithPlayer1(int8_t a, int8_t b) {
  B_Set_first(ex_cPlayer1);
  probe().setDice(a, b);
  tap(probe().okItem());
  ASSERT_EQ(layer_->dlgKind(), kNoDialog);
  ASSERT_EQ(layer_->gameState(), kPlaying);
}

// Call it right after startMatch or a retry, since it plays the opening itself. The board needs
// player 1's last checker on point 24, which the 6 or the 5 bears off.
void DialogsTest::finishWithPlayer1(const int8_t board[28]) {
  rollOpening();
  beginWithPlayer1(6, 5);
  probe().setPosition(board);
  ticks(11);  // dice settled: the movable checker blinks
  ASSERT_TRUE(probe().pointButton(24)->isVisible());
  tap(probe().pointButton(24));
  ASSERT_TRUE(probe().trayMarker(kMeTray)->isVisible());
  tap(probe().trayMarker(kMeTray));
  // Waits at most 40 ticks for the move to end the game; the result window follows within 16 more.
  for (int i = 0; i < 40 && layer_->gameState() != kGameOver; ++i) ticks(1);
  ASSERT_EQ(layer_->gameState(), kGameOver);
  ticks(16);
  ASSERT_TRUE(probe().resultBoard()->isVisible());
}

// Stops before any move: the caller taps the last checker off, or lets the computer play it.
void DialogsTest::beginWithPlayer2OneCheckerFromHome() {
  rollOpening();
  B_Set_first(ex_cPlayer2);
  probe().setDice(6, 5);
  tap(probe().okItem());
  std::vector<int8_t> b(kBoardCells, 0);
  b[1] = static_cast<int8_t>(kWhite | 1);
  b[kYouTray] = 14;
  b[12] = static_cast<int8_t>(kBlack | 15);
  probe().setPosition(b.data());
}

void DialogsTest::frames(int n) { match_env::frames(n); }

void DialogsTest::tapAt(Vec2 design) { match_env::tapAt(design); }

// Only null is refused; a hidden node's box is tapped all the same.
void DialogsTest::tap(Node* node) {
  ASSERT_NE(node, nullptr);
  const Rect r = node->getWorldBoundingBox();
  tapAt({r.minX() + r.size.width / 2, r.minY() + r.size.height / 2});
}

void DialogsTest::backKey() { match_env::backKey(); }

void DialogsTest::screenshot(const std::string& name, bool alsoAt2x) {
  if (pictures_) match_env::screenshot("dialogs", name);
  if (pictures_ && alsoAt2x) match_env::screenshotAt2x("dialogs", name);
}

std::vector<HostCallRecord> DialogsTest::calls(const std::string& name) const {
  std::vector<HostCallRecord> out;
  for (const HostCallRecord& c : recordedHostCalls())
    if (c.method.name == name) out.push_back(c);
  return out;
}

// Reads the file afresh on each call; a file that cannot be opened gives an empty vector.
std::vector<uint8_t> DialogsTest::saveFile() const {
  std::ifstream in(dir_ + "/zavriInfo.dat", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Points 1 to 24 hold a colour bit joined with the count, other cells the bare count: {5, 10}
// stores kWhite | 10, {27, 5} stores 5. The total of 15 is not checked, and a pair for 24 would
// overwrite black's last checker.
std::vector<int8_t> endgameBoard(std::initializer_list<std::pair<int, int>> white) {
  std::vector<int8_t> b(kBoardCells, 0);
  b[24] = static_cast<int8_t>(kBlack | 1);
  b[kMeTray] = 14;
  for (auto [loc, n] : white) {
    if (loc >= 1 && loc <= 24) b[loc] = static_cast<int8_t>(kWhite | n);
    else b[loc] = static_cast<int8_t>(n);
  }
  return b;
}
