// The match scene's dialogs and notices: opening, closing, their buttons and
// the back key. The kinds are match::DlgKind (match_state.h).
#include <algorithm>
#include <string>

#include "bridge/host_bridge.h"
#include "match/board_layer.h"
#include "match/match_texts.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/nine_slice.h"
#include "platform/sprite.h"
#include "platform/trace.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace bg;
using namespace match;

namespace {

constexpr int kPopBackZ = 10;
constexpr int kPopBackOverPauseZ = 12;  // above the pause popup, below the dialog
constexpr int kDiceZ = 5;
constexpr int kDiceOverDialogZ = 14;      // over the message dialog (13)
constexpr int kMaxScore = 99999;

// Where a kind puts the window, its size and its text (window coordinates).
struct DialogFrame {
  Vec2 offset;  // from the visible centre
  Size size;
  float textY;  // < 0: the window's middle
};

DialogFrame frameFor(int kind) {
  if (kind == kFirstPlayer) return {{0, 0}, {400, 200}, -1};
  if (isQuestion(kind)) return {{226, -40}, {330, 260}, 180};
  return {{0, 0}, {400, 270}, 200};
}

}  // namespace

std::string BoardLayer::scoreText(int wins) {
  return std::to_string(std::min(wins, kMaxScore));
}

void BoardLayer::viewDlg(int kind) {
  if (m_pWaitLabel && m_pWaitLabel->isVisible()) {
    m_pWaitLabel->setVisible(false);
    if (m_pLoading) m_pLoading->setVisible(false);
    m_pPopBack->setVisible(false);
  }
  if (m_nGameState == kGameOver && isNotice(kind)) return;

  // Whatever replaces an open question closes it first, so no question stays
  // on screen with buttons that would act on the wrong kind.
  if (isQuestion(m_nDlgKind) && !isQuestion(kind)) closeQuestion();

  m_nDlgKind = kind;
  if (!isQuestion(kind)) {
    restartWait();
    if (m_pPauseMenu->isVisible()) closePausePopup();
  }
  trace::emit("dialog", std::to_string(kind));

  if (isNotice(kind)) {
    if (kind == kTimeOut) m_pNoMoveLabel->setString(match_texts::kTimeOut.get(ex_cLanguage));
    else m_pNoMoveLabel->setString(match_texts::kNoMoreMoves.get(ex_cLanguage));
    fitDialogLabel(m_pNoMoveLabel, m_pNoMoveWindow->getContentSize(), 30, -1);
    m_pNoMoveWindow->setVisible(true);
    if (kind == kNoMoreMoves && B_Get_currentPlayer() == ex_cPlayer2) {
      // The permissive rules let the computer or a peer leave a die it could
      // have played: only a turn with nothing to play keeps the count going.
      m_nOppNoMoveCnt = turnHadNoMove() ? m_nOppNoMoveCnt + 1 : 0;
      if (m_nOppNoMoveCnt >= 3) ex_cAchevement[1] = 1;
    }
    return;
  }

  showDialogWindow(kind);
  switch (kind) {
    case kFirstPlayer:
      playEffect("snd/start.ogg");
      setBoardTouch(false);
      m_pPauseBtnMenu->setEnabled(false);
      break;
    case kWhoBegins:
      m_pTurnMark->setPositionX(centre(B_Get_currentPlayer() == kBlack ? 146 : 265, 0).x);
      m_pTurnMark->setVisible(true);
      showOpeningDiceOverDialog(true);
      break;
    case kSameDice:
      showOpeningDiceOverDialog(true);
      break;
    case kForfeit:
    case kForfeitRestart:
      if (m_pPauseMenu->isVisible()) {
        m_pPopBack->setLocalZOrder(kPopBackOverPauseZ);
        m_pPauseMenu->setEnabled(false);
      }
      if (!onlineMatch()) doMiddleAdOn();
      break;
    case kRestartRequest:
      if (m_pScoreLabel1) m_pScoreLabel1->setString(scoreText(ex_nPlayer1Win));
      break;
    default:
      break;
  }
}

// Size, place and fill the dialog window for a kind, with only its buttons.
void BoardLayer::showDialogWindow(int kind) {
  const DialogFrame f = frameFor(kind);
  m_pDlgWindow->setContentSize(f.size);
  m_pDlgWindow->setPosition(centre(f.offset.x, f.offset.y));
  const bool p1Begins = B_Get_currentPlayer() == ex_cPlayer1;
  m_pDlgLabel->setString(match_texts::dialogText(kind, ex_cLanguage, ex_cPlayType, p1Begins));
  fitDialogLabel(m_pDlgLabel, f.size, 24, f.textY);

  const bool ok = kind == kWhoBegins || kind == kSameDice || (kind >= kOpponentLeft && kind <= kError);
  const bool yesNo = isQuestion(kind) || kind == kRestartRequest;
  m_pDlgOkItem->setVisible(ok);
  m_pDlgYesItem->setVisible(yesNo);
  m_pDlgNoItem->setVisible(yesNo);
  if (yesNo) {
    const float dx = kind == kRestartRequest ? 100 : 75;
    const float scale = kind == kRestartRequest ? 1.0f : 0.8f;
    const float y = f.size.height / 2 - 80;
    m_pDlgYesItem->setPosition(f.size.width / 2 + dx, y);
    m_pDlgNoItem->setPosition(f.size.width / 2 - dx, y);
    m_pDlgYesItem->setScale(scale);
    m_pDlgNoItem->setScale(scale);
  }
  m_pDlgWindow->setVisible(true);
}

void BoardLayer::disappearDlg() {
  const int kind = m_nDlgKind;
  if (!isQuestion(kind)) restartWait();
  if (kind == kFirstPlayer) {
    m_pTurnBadge1->setVisible(true);
    m_pTurnBadge2->setVisible(true);
  }
  if (isNotice(kind)) {
    m_nDlgKind = kNoDialog;
    m_pNoMoveWindow->setVisible(false);
    return;
  }
  if (kind == kWhoBegins && m_pCourse && sideToMoveIsPlayer1()) runCourseBlink();
  if (kind == kWhoBegins || kind == kSameDice) showOpeningDiceOverDialog(false);
  if (kind == kWhoBegins) {
    // The opening's "tap to roll" badges have done their work; left up, they would lie under
    // the first move's dice.
    m_pTurnBadge1->setVisible(false);
    m_pTurnBadge2->setVisible(false);
  }
  m_nDlgKind = kNoDialog;
  m_pDlgWindow->setVisible(false);
  if (m_pPauseMenu->isVisible()) {
    m_pPauseMenu->setEnabled(true);
    m_pPopBack->setLocalZOrder(kPopBackZ);
  }
}

// The window of the opening's outcome stands where the two opening dice lie: they are
// drawn over its sides while it is open, so the dice it speaks of stay readable.
void BoardLayer::showOpeningDiceOverDialog(bool over) {
  for (int k = 0; k < 2; ++k) m_pDice[k]->setLocalZOrder(over ? kDiceOverDialogZ : kDiceZ);
}

// A forfeit question closed without an answer (back key, NO, or replaced).
void BoardLayer::closeQuestion() {
  if (!isQuestion(m_nDlgKind)) return;
  if (!onlineMatch()) doMiddleAdOff();
  disappearDlg();
}

void BoardLayer::cb_dlgbtn_touched(Node* sender) {
  playEffect("snd/cursor.ogg");
  switch (sender->getTag()) {
    case 0: okTouched(); break;
    case 1: yesTouched(); break;
    case 2: noTouched(); break;
    default: break;
  }
}

void BoardLayer::okTouched() {
  switch (m_nDlgKind) {
    case kOpponentLeft:
    case kUnstableNetwork:
    case kError:
      leaveMatch();
      disappearDlg();
      break;
    case kSameDice:
      waitForRoll();
      m_pPauseBtnMenu->setEnabled(true);
      disappearDlg();
      break;
    case kWhoBegins:
      beginPlay();
      m_pPauseBtnMenu->setEnabled(true);
      showDiceForSideToMove();
      if (sideToMoveIsPlayer1() || twoOnOneDevice()) setBoardTouch(true);
      disappearDlg();
      break;
    default:
      disappearDlg();
      break;
  }
}

void BoardLayer::noTouched() {
  if (onlineMatch() && m_nDlgKind == kRestartRequest) {
    leaveMatch();
    disappearDlg();
  } else if (isQuestion(m_nDlgKind)) {
    closeQuestion();
  } else {
    disappearDlg();
  }
}

void BoardLayer::onKeyReleased(Key key) {
  if (key != Key::Back) return;
  if (onlineMatch() && m_pWaitLabel && m_pWaitLabel->isVisible() && !m_pDlgWindow->isVisible()) {
    leaveMatch();  // waiting for a new game that may never come
  } else if (m_pDlgWindow->isVisible()) {
    closeQuestion();  // other dialogs ignore the key
  } else if (m_pPauseBtnMenu->isEnabled()) {
    viewPauseButton();
  } else if (m_pPauseMenu->isVisible()) {
    closePausePopup();
  }
}
