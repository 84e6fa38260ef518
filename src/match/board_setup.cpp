// Setting up a game and passing the turn, with the small on/off helpers the
// rest of the match uses.
#include "ai/worker.h"
#include "bridge/host_bridge.h"
#include "match/board_layer.h"
#include "match/match_journal.h"
#include "match/select_touch_sprite.h"
#include "match/stone_sprite.h"
#include "platform/action.h"
#include "platform/button.h"
#include "platform/input.h"
#include "platform/menu.h"
#include "platform/sprite.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace bg;
using namespace match;

void BoardLayer::setBoardTouch(bool on) {
  if (m_pTouchListener) m_pTouchListener->setEnabled(on && !m_bLeaving);
}

void BoardLayer::setBackKey(bool on) {
  if (m_pKeyListener) m_pKeyListener->setEnabled(on && !m_bLeaving);
}

bool BoardLayer::sideToMoveIsPlayer1() const { return B_Get_currentPlayer() == ex_cPlayer1; }

void BoardLayer::clearMoveQueue() {
  for (MoveEntry& e : m_moveQueue) e = MoveEntry{};
  m_nMoveQueueIdx = 0;
}

void BoardLayer::stopTutorialArrows() {
  if (!m_pFingerUp[0]) return;
  for (int k = 0; k < 4; ++k) {
    for (Sprite* s : {m_pFingerUp[k], m_pFingerDown[k]}) {
      s->stopAllActions();
      s->setVisible(false);
    }
  }
}

// Point buttons, bar button, destination markers, mini dice and arrows off.
void BoardLayer::hideSelection() {
  for (Button* b : m_pPointBtn) b->setVisible(false);
  m_pBarBtn->setVisible(false);
  for (int k = 0; k < 5; ++k) {
    m_pDestMarkTop[k]->setVisible(false);
    m_pDestMarkBottom[k]->setVisible(false);
  }
  for (Sprite* s : m_pMiniDice) s->setVisible(false);
  stopTutorialArrows();
  for (int k = 0; k < 15; ++k) {  // the lifted checker, if any, goes back down
    m_pStoneW[k]->setScale(1.0f);
    m_pStoneB[k]->setScale(1.0f);
  }
}

void BoardLayer::runCourseBlink() {
  if (!m_pCourse) return;
  m_pCourse->setVisible(true);
  m_pCourse->runAction(Sequence::create({FadeIn::create(0.5f), FadeOut::create(0.5f),
                                         FadeIn::create(0.5f), FadeOut::create(0.5f),
                                         CallFunc::create(this, &BoardLayer::cb_arrow_done)}));
}

void BoardLayer::cb_arrow_done(Node*) {
  restartWait();
  if (!m_pCourse) return;
  m_pCourse->setOpacity(255);
  m_pCourse->setVisible(false);
  m_pCourse = nullptr;
}

// A restart from the pause popup may come while checkers fly: their end
// call-backs belong to the old game and must not run in the new one.
void BoardLayer::stopFlyingCheckers() {
  for (int k = 0; k < 15; ++k) {
    for (CStoneSprite* s : {m_pStoneW[k], m_pStoneB[k]}) {
      s->stopAllActions();
      s->setLocalZOrder(3);
    }
  }
}

// Dice hidden and still, in their opening places (one die per side).
void BoardLayer::resetDiceSprites() {
  for (int k = 0; k < 4; ++k) {
    m_pDice[k]->stopAllActions();
    m_pDice[k]->setScale(1.0f);
    m_pDice[k]->setVisible(false);
    m_pDice[k]->setColor(m_diceColor);
    m_pDice[k]->setPosition(centre(250.0f - 70.0f * k, -42));
  }
  m_pDice[0]->setPosition(centre(180, -42));
  m_pDice[1]->setPosition(centre(-180, -42));
  for (int k = 0; k < 2; ++k) {
    m_pDiceRoll[k]->stopAllActions();
    m_pDiceRoll[k]->setVisible(false);
    m_pDiceRoll[k]->setPosition(m_pDice[k]->getPosition());
  }
}

void BoardLayer::backgammon_init(int step) {
  // A restart while the computer computes: the worker owns the rules state
  // until it reports, so wait for it and drop its answer first.
  cancelWorker();
  stopFlyingCheckers();
  setBoardTouch(false);
  m_fMoveElapsed = 0;
  m_nBlink = 0;
  m_nBeepSec = 0;
  m_nSelectLoc = -1;
  newGame(step);
  m_bAnimating = 0;
  m_bFirstRolled[0] = m_bFirstRolled[1] = 0;
  clearMoveQueue();

  B_Init_ready(ex_cPlayer1, ex_cPlayer2);
  // A scene built to carry a saved game on starts from that game's seed and dice, not a new one.
  if (s_resumeFrom)
    m_pJournal->resumed(*s_resumeFrom);
  else
    m_pJournal->newGame(!onlineMatch());
  m_cDice[0] = m_cDice[1] = 1;
  m_cDice[2] = m_cDice[3] = 0;
  for (int8_t& c : m_cOppFirst) c = 0;

  location_init();
  draw_stone();
  draw_dice();

  m_pPauseBtnMenu->setEnabled(true);
  m_pPopBack->setVisible(false);
  m_pTurnMark->setVisible(false);

  for (int8_t& c : m_cMoveRec) c = 0;
  m_nMoveRecCnt = m_nMoveRecIdx = 0;
  m_bMovePending = false;
  m_bFirstHeld = false;
  m_bGameCounted = false;
  m_nHitCount = m_nOppBarSeen = 0;
  m_nOppNoMoveCnt = 0;
  m_nWinAtStart = ex_nPlayer1Win;
  m_nLoseAtStart = ex_nPlayer1Lose;

  hideSelection();
  m_pMoveTime->setVisible(false);

  hideRollCountdown();
  if (!onlineMatch()) viewDlg(kFirstPlayer);

  resetDiceSprites();
  m_pTurnBadge1->setVisible(false);
  m_pTurnBadge2->setVisible(false);

  playBackgroundMusic("snd/ingame.ogg");
  doGooanalytics("GAMEPLAY");
}

// The side to move is done: the peer gets player 1's record, and the checkers
// player 1 sent to the bar this turn are counted.
void BoardLayer::closeTurnRecord() {
  sendTurnRecord();
  if (sideToMoveIsPlayer1() && m_cBoard[kYouBar] > m_nOppBarSeen)
    m_nHitCount += m_cBoard[kYouBar] - m_nOppBarSeen;
  m_nOppBarSeen = m_cBoard[kYouBar];
}

void BoardLayer::player_turn() {
  if (m_nDlgKind != kNoDialog) disappearDlg();
  closeTurnRecord();
  B_Turn_currentPlayer();

  m_fMoveElapsed = 0;
  m_nBeepSec = 0;
  m_nBlink = 0;
  m_nSelectLoc = -1;
  m_bAnimating = 0;
  for (int8_t& c : m_cMoveRec) c = 0;
  m_nMoveRecCnt = m_nMoveRecIdx = 0;
  clearMoveQueue();

  hideSelection();
  m_pTurnMark->setPositionX(centre(B_Get_currentPlayer() == 0x20 ? 146 : 265, 0).x);
  waitForRoll();
  setBoardTouch(false);
  if (m_pPauseMenu->isVisible()) {
    m_pPauseMenu->setVisible(false);
    m_pPopBack->setVisible(false);
  }
  m_pPauseBtnMenu->setEnabled(true);
  m_pUndoSprite->setVisible(true);
  m_pUndoMenu->setVisible(false);
  m_pMoveTime->setVisible(false);

  const bool player1Now = sideToMoveIsPlayer1();
  if (twoOnOneDevice() || player1Now) playEffect("snd/myturn.ogg");

  // The arrows only accompany the player's first turn against the computer.
  if (vsComputer() && !player1Now && m_pFingerUp[0]) {
    stopTutorialArrows();
    for (int k = 0; k < 4; ++k) m_pFingerUp[k] = m_pFingerDown[k] = nullptr;
  }
  if (m_pCourse && player1Now) runCourseBlink();
}
