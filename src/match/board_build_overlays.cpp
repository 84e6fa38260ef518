// Building the match scene, second half: dice, mini dice, move time, the bar
// button, the notices, the tutorial, and the windows shown over the board.
#include <cstdio>
#include <vector>

#include "bridge/shared_texts.h"
#include "match/board_build_util.h"
#include "match/board_layer.h"
#include "match/match_texts.h"
#include "platform/action.h"
#include "platform/button.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/nine_slice.h"
#include "platform/sprite.h"
#include "settings/settings.h"

using namespace bg;
using namespace match;
using board_build::sprite;

namespace {

constexpr Rect kWindowSource{0, 0, 48, 48};
// Leaves a border of 18 on each side (18 + 12 + 18 = 48), so the corners keep their size when a
// window is stretched.
constexpr Rect kWindowCentre{18, 18, 12, 12};

// The same eight frames for both dice, in another order for the second so the two never show
// the same face at once; both end on the settled last frame.
Action* rollAnimation(int die) {
  static constexpr int kOrder[2][8] = {{0, 1, 2, 3, 4, 5, 6, 7}, {3, 6, 1, 4, 0, 5, 2, 7}};
  std::vector<SpriteFrame*> frames;
  for (int n : kOrder[die]) {
    char file[40];
    std::snprintf(file, sizeof file, "ingame/dice_ani0%d.png", n);
    // A frame that cannot be loaded is skipped, which shortens the roll; all eight at 0.08 s last
    // 0.64 s.
    if (SpriteFrame* f = SpriteFrame::create(file, Rect(0, 0, 96, 129))) frames.push_back(f);
  }
  return Animate::create(Animation::create(frames, 0.08f, 1));
}

}  // namespace

void BoardLayer::buildDice() {
  m_pDice[0] = sprite("ingame/dice.png");
  for (int k = 1; k < 4; ++k) m_pDice[k] = board_build::copyOf(m_pDice[0]);
  // Read from the fresh sprite before anything tints it, so the original colour stays known.
  m_diceColor = m_pDice[0]->getColor();
  for (int k = 0; k < 4; ++k) {
    m_pDice[k]->setTextureRect(Rect(65, 0, 65, 68));
    // The dice run from right to left, at 250, 180, 110 and 40 from the centre.
    m_pDice[k]->setPosition(centre(250.0f - 70.0f * k, -42));
    m_pDice[k]->setVisible(false);
    addChild(m_pDice[k], 5);
  }
  for (int k = 0; k < 2; ++k) {
    // Empty sprites placed exactly over the first two dice; the pictures come from the roll
    // animation.
    m_pDiceRoll[k] = Sprite::create();
    m_pDiceRoll[k]->setPosition(m_pDice[k]->getPosition());
    addChild(m_pDiceRoll[k], 5);
  }
  m_pMiniDice[0] = sprite("ingame/dice_mini.png");
  for (int k = 1; k < 10; ++k) m_pMiniDice[k] = board_build::copyOf(m_pMiniDice[0]);
  for (Sprite* s : m_pMiniDice) {
    s->setVisible(false);
    addChild(s, 5);
  }

  m_pMoveTime = sprite("ingame/movetime.png");
  m_pMoveTime->setPosition(centre(64, -38));
  addChild(m_pMoveTime, 5);
  m_moveTimeSize = m_pMoveTime->getContentSize();
  m_pMoveTimeGage = sprite("ingame/movetime_gage.png");
  m_pMoveTimeGage->setPosition(m_moveTimeSize.width * 0.5f, 23.5f);
  // The gauge is a child of the frame, so its position is in the frame's own coordinates and it is
  // shown and hidden with it.
  m_pMoveTime->addChild(m_pMoveTimeGage);
  m_pMoveTime->setVisible(false);

  // Only an online match makes these five; in other modes m_pDiceTime is not filled here, so code
  // using it needs the same condition. Slot 0 holds dice_time1.png.
  if (onlineMatch()) {
    for (int k = 0; k < 5; ++k) {
      char file[40];
      std::snprintf(file, sizeof file, "ingame/dice_time%d.png", k + 1);
      m_pDiceTime[k] = sprite(file);
      m_pDiceTime[k]->setPosition(centre(64, -38));
      addChild(m_pDiceTime[k], 5);
      m_pDiceTime[k]->setVisible(false);
    }
  }
  for (int k = 0; k < 2; ++k) {
    m_pDiceRollAnimate[k] = rollAnimation(k);
    // No node runs these actions yet, so the layer takes its own reference to keep them for later
    // rolls; the destructor gives it back.
    m_pDiceRollAnimate[k]->retain();
  }
  m_pDiceRoll[1]->setFlippedX(true);  // and it tumbles the other way

  m_pBarBtn = board_build::button("ingame/move_select2.png");
  m_pBarBtn->setPressZoom(0);
  // The bar shares cb_firstselect_touched with the points, whose tags are 1 to 24, so it takes the
  // next number.
  m_pBarBtn->setTag(25);
  m_pBarBtn->setTouchCallback(this, &BoardLayer::cb_firstselect_touched);
  m_pBarBtn->setVisible(false);
  m_pBarBtn->setPosition(centre(-37, 0));
  addChild(m_pBarBtn, 5);
  m_pBarBtn->runAction(board_build::blinkForever());
}

void BoardLayer::buildNotices() {
  m_pNoMoveWindow = board_build::orEmpty(NineSliceSprite::create("popup/window.png", kWindowSource, kWindowCentre));
  m_pNoMoveWindow->setPreferredSize(Size(340, 70));
  m_pNoMoveWindow->setPosition(centre(0, 0));
  m_pNoMoveLabel = Label::create(match_texts::kNoMoreMoves.get(ex_cLanguage), "Arial", 30);
  m_pNoMoveLabel->setTextColor(colors::kBlack);
  // Half of 340 by 70, the middle of the window that holds the label.
  m_pNoMoveLabel->setPosition(170, 35);
  m_pNoMoveWindow->addChild(m_pNoMoveLabel);
  addChild(m_pNoMoveWindow, 7);
  m_pNoMoveWindow->setVisible(false);
}

void BoardLayer::buildTutorial() {
  // Without the tutorial none of its nodes are made, so code that moves or shows them has to check
  // first.
  if (!m_bShowTutorial) return;
  m_pCourse = sprite("ingame/course.png");
  m_pCourse->setPosition(centre(0, -20));
  addChild(m_pCourse, 8);
  m_pCourse->setVisible(false);
  m_pFinger = sprite("ingame/finger.png");
  m_pFinger->setPosition(centre(240, 30));
  addChild(m_pFinger, 8);
  // The two moves cancel out, so the finger is back at its start every 0.8 s and does not drift.
  m_pFinger->runAction(RepeatForever::create(
      Sequence::create({MoveBy::create(0.4f, Vec2(10, 10)), MoveBy::create(0.4f, Vec2(-10, -10))})));
  m_pFinger->setVisible(false);
  board_build::buildPoolPair<Sprite>(this, m_pFingerUp, "ingame/finger_up.png", m_pFingerDown,
                                     "ingame/finger_down.png", 4, 8, true);
}

void BoardLayer::buildPopups() {
  m_pPopBack = sprite("popup/pop_back.png");
  m_pPopBack->setPosition(centre(0, 0));
  // One picture stretched to dim what lies behind a window. At z 10 it is above the board, dice
  // and tutorial (z 8 at most) and below the windows: result and pause at 11, dialog at 13, wait
  // nodes at 15. A dialog can therefore open over the pause menu.
  m_pPopBack->setScale(25, 15);
  m_pPopBack->setOpacity(208);
  m_pPopBack->setVisible(false);
  addChild(m_pPopBack, 10);
  buildResultWindow();
  buildPauseMenu();
  buildDialogWindow();
  buildWaitNodes();
}

// The parts are children of the board picture and placed from its size, so hiding the board hides
// them all. Both stones share one spot, as do the win and lose pictures, and all four start
// hidden: whoever shows the result has to pick one of each pair.
void BoardLayer::buildResultWindow() {
  m_pResultBoard = sprite("result/board.png");
  m_pResultBoard->setPosition(centre(0, 0));
  addChild(m_pResultBoard, 11);
  const Size cs = m_pResultBoard->getContentSize();
  const float cx = cs.width / 2, cy = cs.height / 2;
  m_pResultStoneB = sprite("result/object_b.png");
  m_pResultStoneB->setPosition(cx - 110, cy + 50);
  m_pResultStoneW = sprite("result/object_w.png");
  m_pResultStoneW->setPosition(cx - 110, cy + 50);
  m_pResultWinAni = sprite("result/win_ani00.png");
  m_pResultWinAni->setPosition(cx + 40, cy + 50);
  std::vector<SpriteFrame*> frames;
  for (int n = 0; n < 6; ++n) {
    char file[40];
    std::snprintf(file, sizeof file, "result/win_ani0%d.png", n);
    if (SpriteFrame* f = SpriteFrame::create(file, Rect(0, 0, 177, 63))) frames.push_back(f);
  }
  // Six frames of 0.08 s make a loop of 0.48 s, started once here; the destructor stops it.
  m_pResultWinAni->runAction(RepeatForever::create(Animate::create(Animation::create(frames, 0.08f))));
  m_pResultLose = sprite("result/lose.png");
  m_pResultLose->setPosition(cx + 40, cy + 50);
  for (Sprite* s : {m_pResultStoneB, m_pResultStoneW, m_pResultWinAni, m_pResultLose}) {
    m_pResultBoard->addChild(s);
    s->setVisible(false);
  }
  const MenuCallback cb = bindMenu(this, &BoardLayer::cb_resultbtn_touched);
  MenuItem* menu = board_build::menuItem("result/menu.png", cb);
  menu->setTag(0);
  menu->setPosition(cx - 120, cy - 80);
  MenuItem* retry = board_build::menuItem("result/retry.png", cb);
  retry->setTag(1);
  retry->setPosition(cx + 120, cy - 80);
  m_pResultShareItem = board_build::menuItem("result/share.png", cb);
  m_pResultShareItem->setTag(2);
  // 30 past the right edge of the board picture, so the share button sits beside the other
  // contents.
  m_pResultShareItem->setPosition(cs.width + 30, cy + 160);
  m_pResultMenu = Menu::create({menu, retry, m_pResultShareItem});
  m_pResultMenu->setPosition(m_visibleOrigin);
  m_pResultBoard->addChild(m_pResultMenu);
  m_pResultBoard->setVisible(false);
}

void BoardLayer::buildPauseMenu() {
  const MenuCallback cb = bindMenu(this, &BoardLayer::cb_pausebtn_touched);
  struct Item { const char* file; float dy; };
  // The index is also the item's tag, and the first two entries are picked out by index below, so
  // the order must stay. Sound on and off lie on the same spot so that one can replace the other;
  // the rows are 90 apart.
  static constexpr Item kItems[] = {{"popup/sound_on.png", 114}, {"popup/sound_off.png", 114},
                                    {"popup/menu.png", 24},      {"popup/retry.png", -66},
                                    {"popup/continue.png", -156}};
  std::vector<MenuItem*> items;
  for (int tag = 0; tag < 5; ++tag) {
    MenuItem* item = board_build::menuItem(kItems[tag].file, cb);
    item->setTag(tag);
    item->setPosition(centre(0, kItems[tag].dy));
    items.push_back(item);
  }
  m_pSoundOnItem = items[0];
  m_pSoundOffItem = items[1];
  m_pPauseMenu = Menu::createWithArray(items);
  m_pPauseMenu->setPosition(m_visibleOrigin);
  addChild(m_pPauseMenu, 11);
  m_pPauseMenu->setVisible(false);
}

void BoardLayer::buildDialogWindow() {
  m_pDlgWindow = board_build::orEmpty(NineSliceSprite::create("popup/window.png", kWindowSource, kWindowCentre));
  m_pDlgWindow->setPreferredSize(Size(400, 270));
  m_pDlgWindow->setPosition(centre(0, 0));
  addChild(m_pDlgWindow, 13);
  const MenuCallback cb = bindMenu(this, &BoardLayer::cb_dlgbtn_touched);
  m_pDlgOkItem = board_build::menuItem("popup/ok.png", cb);
  m_pDlgOkItem->setTag(0);
  m_pDlgYesItem = board_build::menuItem("popup/yes.png", cb);
  m_pDlgYesItem->setTag(1);
  m_pDlgNoItem = board_build::menuItem("popup/no.png", cb);
  m_pDlgNoItem->setTag(2);
  // One menu holds all three buttons, told apart by tags 0, 1 and 2. Only the window as a whole is
  // hidden here, so whoever opens a dialog has to choose which buttons show.
  m_pDlgMenu = Menu::create({m_pDlgOkItem, m_pDlgYesItem, m_pDlgNoItem});
  m_pDlgMenu->setPosition(0, 0);
  m_pDlgWindow->addChild(m_pDlgMenu);
  m_pDlgOkItem->setPosition(200, 50);
  m_pDlgWindow->setPreferredSize(Size(330, 260));
  // Yes and No stand either side of the middle of the 330 by 260 window: x is 165 + 75 = 240 and
  // 165 - 75 = 90, both at height 130 - 80 = 50.
  m_pDlgYesItem->setPosition(165 + 75, 130 - 80);
  m_pDlgNoItem->setPosition(165 - 75, 130 - 80);
  m_pDlgYesItem->setScale(0.8f);
  m_pDlgNoItem->setScale(0.8f);
  m_pDlgLabel = Label::create("", "Arial", 24);
  m_pDlgLabel->setTextColor(colors::kBlack);
  m_pDlgLabel->setPosition(165, 180);
  m_pDlgWindow->addChild(m_pDlgLabel);
  m_pDlgWindow->setVisible(false);
}

void BoardLayer::buildWaitNodes() {
  m_pWaitLabel = Label::create(bg::texts::kPleaseWait.get(ex_cLanguage), "Arial", 24);
  m_pWaitLabel->setPosition(centre(-30, 0));
  m_pWaitLabel->setVisible(false);
  addChild(m_pWaitLabel, 15);
  m_pLoading = sprite("title/loading.png");
  m_pLoading->setPosition(centre(160, 0));
  m_pLoading->setScale(0.7f);
  m_pLoading->setVisible(false);
  addChild(m_pLoading, 15);
  // A full turn ends at the angle where it began, so the repeat shows no jump; one turn takes 3 s.
  m_pLoading->runAction(RepeatForever::create(RotateBy::create(3.0f, 360)));
}
