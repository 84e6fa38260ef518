// Leaving the match. Everything the scene runs is stopped first, so no
// animation's end call-back can run against a scene on its way out, and the
// worker is quiet before the next scene sets up its own game.
#include "ai/worker.h"
#include "bridge/host_bridge.h"
#include "match/board_layer.h"
#include "match/match_journal.h"
#include "match/select_touch_sprite.h"
#include "platform/button.h"
#include "platform/director.h"
#include "platform/input.h"
#include "platform/menu.h"
#include "platform/scene_routes.h"
#include "settings/settings.h"

using namespace bg;

namespace {
BoardLayer::LeaveHandler& leaveHandler() {
  static BoardLayer::LeaveHandler handler;
  return handler;
}
}  // namespace

void BoardLayer::setLeaveHandler(LeaveHandler handler) { leaveHandler() = std::move(handler); }

// Stops the actions of every node of the scene except the blinking and the
// spinners that the destructor or nobody cares about: they call nothing back.
void BoardLayer::stopSceneActions() {
  std::vector<Node*> stack(getChildren().begin(), getChildren().end());
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    n->stopAllActions();
    stack.insert(stack.end(), n->getChildren().begin(), n->getChildren().end());
  }
}

void BoardLayer::leaveMatch() {
  if (m_bLeaving) return;
  // Disable first: a touch or key already claimed must not reach a handler.
  if (m_pKeyListener) m_pKeyListener->setEnabled(false);
  if (m_pTouchListener) m_pTouchListener->setEnabled(false);
  m_bLeaving = true;
  m_pJournal->abandoned();
  removeKeyListener(m_pKeyListener);
  removeTouchListener(m_pTouchListener);
  m_pKeyListener = nullptr;
  m_pTouchListener = nullptr;
  // The menus and buttons have listeners of their own: a second tap on the
  // way out must not restart or reopen anything.
  for (Menu* m : {m_pPauseBtnMenu, m_pPauseMenu, m_pResultMenu, m_pDlgMenu, m_pUndoMenu})
    if (m) m->setEnabled(false);
  for (Button* b : m_pPointBtn) b->setEnabled(false);
  m_pBarBtn->setEnabled(false);
  for (int k = 0; k < 5; ++k) {
    m_pDestMarkTop[k]->setEnabled(false);
    m_pDestMarkBottom[k]->setEnabled(false);
  }
  doFullAdOn();
  stopSceneActions();
  m_bAnimating = 0;
  stopBackgroundMusic();
  if (onlineMatch()) doMultiPlayEnd();
  unschedule(&BoardLayer::cb_boardTimer);
  cancelWorker();
  scheduleOnce(&BoardLayer::cb_replaceTimer, 0.4f);
}

void BoardLayer::cb_replaceTimer(float) {
  unschedule(&BoardLayer::cb_replaceTimer);
  if (leaveHandler())
    leaveHandler()();
  else if (!routes::replaceWith(routes::kTitle))
    Director::instance().end();  // no title to go back to
}
