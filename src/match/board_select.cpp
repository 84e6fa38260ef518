// Choosing a move on the board: the movable checkers blink, a tap selects one
// and shows its destinations with the dice each uses, a tap on a destination
// plays it in the rules engine and starts the animation.
#include <string>

#include "bridge/online_protocol.h"
#include "match/board_geometry.h"
#include "match/board_layer.h"
#include "match/match_journal.h"
#include "match/select_touch_sprite.h"
#include "match/stone_sprite.h"
#include "platform/action.h"
#include "platform/button.h"
#include "platform/menu.h"
#include "platform/sprite.h"
#include "platform/trace.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace bg;
using namespace match;
namespace geo = board_geo;

namespace {
constexpr float kLiftScale = 1.16f;

// The second move is the exact negative of the first, so the arrow is back where it started every
// 0.8 s and does not drift. It repeats until stopTutorialArrows stops it.
Action* arrowMotion(Vec2 by) {
  return RepeatForever::create(
      Sequence::create({MoveBy::create(0.4f, by), MoveBy::create(0.4f, by * -1.0f)}));
}
}  // namespace

// The tutorial arrow beside point x: the next free one of the upper or the
// lower half. Four of each exist; further points get none.
void BoardLayer::placeTutorialArrow(float x, bool upper, int* up, int* down) {
  if (!m_pFingerUp[0]) return;
  if (upper && *up < 4) {
    Sprite* a = m_pFingerUp[(*up)++];
    a->setPosition(centre(x + 32, -20));
    a->setVisible(true);
    a->runAction(arrowMotion(Vec2(-10, 10)));
  } else if (!upper && *down < 4) {
    Sprite* a = m_pFingerDown[(*down)++];
    a->setPosition(centre(x + 22, -60));
    a->setVisible(true);
    a->runAction(arrowMotion(Vec2(10, 10)));
  }
}

void BoardLayer::emitMove(int from, int to, int hit) {
  m_pJournal->moved(from, to, hit != 0);
  if (trace::enabled()) trace::emit("move", std::to_string(from) + " " + std::to_string(to));
}

void BoardLayer::draw_find_first() {
  m_pBarBtn->setVisible(false);
  if (m_cMovable[0] > 0 || m_cMovable[25] > 0) {
    const int bar = m_cMovable[0] > 0 ? 0 : 25;
    const int n = m_cBoard[bar];
    m_pBarBtn->setPositionY(centre(0, geo::stackY(bar, n >= 1 ? n - 1 : 0)).y);
    m_pBarBtn->setVisible(true);
    return;
  }
  stopTutorialArrows();
  int up = 0, down = 0;
  for (int p = 1; p <= 24; ++p) {
    const bool movable = m_cMovable[p] > 0;
    m_pPointBtn[p - 1]->setVisible(movable);
    if (movable) placeTutorialArrow(geo::pointX(p), p <= 12, &up, &down);
  }
}

void BoardLayer::cb_firstselect_touched(Button* sender, TouchPhase phase) {
  if (phase != TouchPhase::Ended || m_nDlgKind != kNoDialog || m_pPauseMenu->isVisible()) return;
  // The rules state is the worker's while it computes, and a moving checker
  // must land before the next one is chosen.
  if (m_bAiPending || m_bAnimating || m_bLeaving || m_nTurnStep != kMoving || m_nGameState != kPlaying) return;
  const int tag = sender->getTag();
  int source;
  if (tag == 25)
    source = sideToMoveIsPlayer1() ? 0 : 25;
  else if (tag >= 1 && tag <= 24)
    source = tag;
  else {
    m_nSelectLoc = -1;
    return;
  }
  m_nSelectLoc = source;
  if (B_Find_putloc(static_cast<int8_t>(source), m_cPutLoc) >= 1) {
    setBoardTouch(true);
    draw_find_second();
  } else {
    m_nSelectLoc = -1;
  }
}

void BoardLayer::draw_find_second() {
  const int source = m_nSelectLoc;
  if (source < 0 || source > 25) return;
  hideSelection();
  if (source >= 1 && source <= 24)
    m_pPointBtn[source - 1]->setVisible(true);
  else
    m_pBarBtn->setVisible(true);
  // The chosen checker rises a little, so it stands out whatever the point's colour.
  if (CStoneSprite* chosen = getStoneSprite(source, false)) chosen->setScale(kLiftScale);

  const bool up = sideToMoveIsPlayer1();
  int top = 0, bottom = 0, mini = 0, arrowUp = 0, arrowDown = 0;
  for (int k = 0; k < 4; ++k) {
    const int8_t* path = m_cPutLoc + kPathEntryOffset[k];
    if (path[0] == 0) continue;
    int8_t d[4] = {0, 0, 0, 0};
    int sum = 0;
    for (int j = 0; j <= k && path[j] != 0; ++j) {
      d[j] = path[j];
      sum += path[j];
    }
    const int dest = up ? source + sum : source - sum;
    if (dest < 1 || dest > 24) {
      CSelectTouchSprite* tray = dest < 1 ? m_pDestMarkTop[4] : m_pDestMarkBottom[4];
      tray->setVisible(true);
      tray->setLocInfo(dest < 1 ? 27 : 26, d[0], d[1], d[2], d[3]);
      continue;
    }
    const bool upper = dest <= 12;
    if ((upper ? top : bottom) >= 4) continue;
    CSelectTouchSprite* mark = upper ? m_pDestMarkTop[top++] : m_pDestMarkBottom[bottom++];
    const float x = geo::pointX(dest);
    mark->setPosition(centre(x, geo::pointBtnY(dest)));
    mark->setVisible(true);
    mark->setLocInfo(dest, d[0], d[1], d[2], d[3]);
    mini = draw_minidice(mini, x, upper ? geo::kMiniDiceUpperY : geo::kMiniDiceLowerY, d[0], d[1],
                         d[2], d[3]);
    placeTutorialArrow(x, upper, &arrowUp, &arrowDown);
  }
}

bool BoardLayer::onTouchBegan(const Touch&) {
  return !m_bLeaving && m_nDlgKind == kNoDialog && !m_pPauseMenu->isVisible();
}

void BoardLayer::onTouchMoved(const Touch&) {}

void BoardLayer::onTouchEnded(const Touch& touch) {
  if (m_bLeaving || m_nDlgKind != kNoDialog || m_pPauseMenu->isVisible()) return;
  if (diceAreaTapped(touch.getLocation())) return;
  if (m_nTurnStep == kMoving && m_nGameState == kPlaying && m_nSelectLoc != -1 && !m_bAnimating) {
    m_nSelectLoc = -1;
    setBoardTouch(false);
    hideSelection();
    draw_find_first();
  }
}

// With doubles one matching entry is enough. A die of 0 must be filtered out by the caller, since
// an empty entry would match it.
bool BoardLayer::dieUnplayed(int8_t die) const {
  for (int8_t d : g_cDice)
    if (d == die) return true;
  return false;
}

void BoardLayer::cb_nextselect_touched(Button* sender, TouchPhase phase) {
  if (phase != TouchPhase::Ended || m_nDlgKind != kNoDialog || m_pPauseMenu->isVisible()) return;
  // A second finger or a fast double tap while a checker still moves is refused.
  if (m_bAnimating || m_bLeaving || m_bAiPending) return;
  const int source = m_nSelectLoc;
  if (source < 0 || source > 25) return;
  auto* marker = static_cast<CSelectTouchSprite*>(sender);
  CStoneSprite* stone = getStoneSprite(source, false);
  if (!stone) return;
  m_nSelectLoc = -1;  // the selection is used up at once

  const bool p1 = sideToMoveIsPlayer1();
  clearMoveQueue();
  int q = 0;
  int pos = source;
  for (int j = 0; j < 4; ++j) {
    const int8_t die = marker->dice()[j];
    if (die == 0) break;
    // Only what the engine applies is queued and recorded.
    if (!dieUnplayed(die)) break;
    const int to = p1 ? pos + die : pos - die;
    q = queueStep(q, stone, pos, to, die);
    pos = to;
  }
  if (q == 0) {
    hideSelection();
    draw_find_first();
    return;
  }
  startQueuedMoves(source);
}
