// Moving checkers on screen: one queue entry at a time, hits sent to the bar,
// bear-offs into the tray; then the next selection, the end of the turn or of
// the game. Player 2's recorded moves (the computer's) replay through the same
// queue. Undo takes back one step per tap.
#include <algorithm>
#include <cmath>
#include <string>

#include "bridge/host_bridge.h"
#include "bridge/online_protocol.h"
#include "match/board_geometry.h"
#include "match/board_layer.h"
#include "match/match_journal.h"
#include "match/stone_sprite.h"
#include "platform/action.h"
#include "platform/menu.h"
#include "platform/sprite.h"
#include "platform/trace.h"
#include "rules/rules.h"
#include "rules/turns.h"
#include "settings/settings.h"

using namespace bg;
using namespace match;
namespace geo = board_geo;

// Used dice are told apart by colour alone, so m_diceColor needs a blue value different from
// kGrey's.
bool BoardLayer::matchesDiceColour(const Color3B& c) const { return c.b == m_diceColor.b; }

// Hidden dice count as used, so an ordinary roll needs only its two visible dice greyed.
bool BoardLayer::allDiceUsed() const {
  for (Sprite* d : m_pDice)
    if (d->isVisible() && matchesDiceColour(d->getColor())) return false;
  return true;
}

bool BoardLayer::turnHadNoMove() const {
  for (Sprite* d : m_pDice)
    if (d->isVisible() && !matchesDiceColour(d->getColor())) return false;  // a die was played
  int8_t movable[kBoardCells];
  return B_Find_allmove(movable) == 0;
}

void BoardLayer::draw_select_stoneNum(int location) {
  if (location < 0 || location > 25) return;
  const int n = geo::countOf(m_cBoard[location]);
  if (n <= 4) return;
  const bool black = playerColour(false) == static_cast<int8_t>(kBlack);
  CStoneSprite** badges = black ? m_pStoneNumW : m_pStoneNumB;
  const float w = black ? 8.0f : 9.0f;
  CStoneSprite* ones = nullptr;
  CStoneSprite* tens = nullptr;
  for (int k = 2; k >= 0; --k) {
    CStoneSprite* b = badges[k];
    if (!b->isVisible() || b->location() != location) continue;
    if (!ones)
      ones = b;
    else if (!tens)
      tens = b;
  }
  if (!ones) return;
  auto digit = [&](CStoneSprite* b, int d) { b->setTextureRect(Rect(w * d, 0, w, 12)); };
  if (n <= 6) {
    ones->setVisible(false);
  } else if (n <= 9) {
    digit(ones, n - 1);
  } else if (n == 10) {
    digit(ones, 9);
    if (tens) {
      ones->setPositionX(tens->getPositionX() + 5);
      tens->setVisible(false);
    }
  } else {
    digit(ones, (n - 1) % 10);
  }
}

void BoardLayer::move_stone(CStoneSprite* stone, int destination, int8_t die) {
  int d = destination;
  if (die != 0) {
    if (d < 1) d = 27;
    else if (d >= 25) d = 26;
  }
  if (!stone || d > 27 || d < 0) return;
  if (m_pUndoMenu->isVisible()) {
    m_pUndoSprite->setVisible(true);
    m_pUndoMenu->setVisible(false);
  }
  setBoardTouch(false);
  m_bAnimating = 1;
  m_nMoveQueueIdx += 1;
  hideSelection();

  if (die != 0) {
    for (int i = 0; i < 4; ++i) {
      Sprite* dieSprite = m_pDice[i];
      if (m_cDice[i] == die && dieSprite->isVisible() && matchesDiceColour(dieSprite->getColor())) {
        dieSprite->setColor(colors::kGrey);
        break;
      }
    }
  }

  const int8_t mover = static_cast<int8_t>(die == 0 ? playerColour(true) : playerColour(false));
  float x, y;
  if (d == 0 || d == 25) {
    x = geo::kBarX;
    y = geo::stackY(d, m_cBoard[d]);
    m_cBoard[d] += 1;
  } else if (d == 26 || d == 27) {
    // The next free slot of the tray, so the checker does not jump on the redraw.
    x = geo::kTrayX;
    y = geo::trayY(d, m_cBoard[d]);
    m_cBoard[d] += 1;
  } else {
    x = geo::pointX(d);
    const int8_t cell = m_cBoard[d];
    const bool own = geo::countOf(cell) > 0 && (cell & mover) != 0;
    y = geo::stackY(d, own ? geo::countOf(cell) : 0);
  }
  const Vec2 target = centre(x, y);
  stone->setLocalZOrder(6);
  const Vec2 delta = target - stone->getPosition();
  const float dist = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  float duration = 0.5f;
  if (dist < 70) duration = 0.2f;
  else if (dist < 150) duration = 0.3f;
  else if (dist < 200 || d == 26 || d == 27) duration = 0.4f;
  stone->runAction(Sequence::create({MoveTo::create(duration, target), DelayTime::create(0.2f),
                                     CallFunc::create(this, &BoardLayer::cb_stone_movedone)}));
  knockHitChecker(delta, dist, duration);
}

// When the next step sends a blot to the bar, the hitter knocks it aside as it lands:
// the blot shows beside the hitter for the 0.2 s before it leaves, instead of under it.
void BoardLayer::knockHitChecker(Vec2 travel, float dist, float arrival) {
  if (m_nMoveQueueIdx > 7) return;
  const MoveEntry& next = m_moveQueue[m_nMoveQueueIdx];
  if (!next.stone || next.die != 0) return;
  constexpr float kKnock = 18;
  Vec2 push = dist > 1 ? travel * (kKnock / dist) : Vec2(kKnock, 0);
  next.stone->runAction(Sequence::create({DelayTime::create(arrival), MoveBy::create(0.06f, push * 1.2f),
                                          MoveBy::create(0.05f, push * -0.2f)}));
}

void BoardLayer::cb_stone_movedone(Node* node) {
  if (m_bLeaving) return;
  m_bAnimating = 0;
  playEffect("snd/move.ogg");
  node->setLocalZOrder(3);
  if (m_nMoveQueueIdx <= 7 && m_moveQueue[m_nMoveQueueIdx].stone) {
    const MoveEntry& e = m_moveQueue[m_nMoveQueueIdx];
    move_stone(e.stone, e.destination, e.die);
    return;
  }
  draw_stone();
  const bool p1 = sideToMoveIsPlayer1();
  if (!twoOnOneDevice() && !p1 && m_nMoveRecIdx < m_nMoveRecCnt) {
    player2NextSelect(m_cMoveRec[2 * m_nMoveRecIdx]);
    return;
  }
  if (m_cBoard[26] == 15 || m_cBoard[27] == 15) {
    closeTurnRecord();
    gamedone_proc();
    return;
  }
  if (B_Find_allmove(m_cMovable)) {
    // Player 2's turn is the computer's or the peer's record: it never gets
    // the board's buttons. A record that left moves unplayed ends here.
    if (!twoOnOneDevice() && !p1) {
      viewDlg(kNoMoreMoves);
      return;
    }
    draw_find_first();
    m_pUndoSprite->setVisible(false);
    m_pUndoMenu->setVisible(true);
    return;
  }
  if (allDiceUsed()) {
    if (m_nGameState == kPlaying) {
      if (!p1) m_nOppNoMoveCnt = 0;
      player_turn();
    }
    return;
  }
  viewDlg(kNoMoreMoves);
  recordNoMoreMoves();
}

void BoardLayer::player2NextSelect(int location) {
  if (location < 0 || location > 25) {
    viewDlg(kNoMoreMoves);
    return;
  }
  CStoneSprite* stone = getStoneSprite(location, false);
  if (!stone) {
    viewDlg(kNoMoreMoves);
    return;
  }
  clearMoveQueue();
  int q = 0;
  while (m_nMoveRecIdx < m_nMoveRecCnt) {
    const int8_t f = m_cMoveRec[2 * m_nMoveRecIdx];
    const int8_t d = m_cMoveRec[2 * m_nMoveRecIdx + 1];
    // The record is checked against the rules before anything is applied.
    if (!step_offered(f, d)) {
      m_nMoveRecIdx = m_nMoveRecCnt;
      // Steps already applied are shown as the engine has them.
      draw_stone();
      viewDlg(kNoMoreMoves);
      return;
    }
    const int to = f - d;
    q = queueStep(q, stone, f, to, d);
    m_nMoveRecIdx += 1;
    if (m_nMoveRecIdx >= m_nMoveRecCnt || m_cMoveRec[2 * m_nMoveRecIdx] != to) break;
  }
  if (q > 0) startQueuedMoves(location);
}

// One step of a checker at queue slot q: played in the rules engine, recorded
// for the peer, and a checker it hits queued on its way to the bar. Returns the
// next free slot.
int BoardLayer::queueStep(int q, CStoneSprite* stone, int from, int to, int8_t die) {
  m_moveQueue[q++] = {stone, die, to};
  const int hit = B_Set_move(static_cast<int8_t>(from), to);
  emitMove(from, to, hit);
  if (hit >= 1) {
    CStoneSprite* victim = (to >= 0 && to <= 25) ? getStoneSprite(to, true) : nullptr;
    m_moveQueue[q++] = {victim, 0, sideToMoveIsPlayer1() ? kYouBar : kMeBar};
  }
  recordStep(from, die);
  return q;
}

// The queue is filled: the first checker sets off, the rest follow from cb_stone_movedone.
void BoardLayer::startQueuedMoves(int source) {
  draw_select_stoneNum(source);
  m_nMoveQueueIdx = 0;
  move_stone(m_moveQueue[0].stone, m_moveQueue[0].destination, m_moveQueue[0].die);
}

void BoardLayer::cb_boardbtn_touched(Node* sender) {
  if (m_bLeaving) return;
  playEffect("snd/cursor.ogg");
  if (sender->getTag() == 0) {
    viewPauseButton();
    return;
  }
  if (sender->getTag() == 1) undoTouched();
}

// Takes back the last step of the turn, one per tap.
void BoardLayer::undoTouched() {
  if (m_bAnimating || m_nDlgKind != kNoDialog) return;
  const int records = B_Get_Move_undoCount();
  const int from = records > 0 ? g_cUndoInfo[3 * (records - 1)] : 0;
  const int v = B_Set_move_undo();
  if (v == 0) return;
  m_pJournal->undone();
  if (trace::enabled()) {
    const int to = sideToMoveIsPlayer1() ? from + v : from - v;
    trace::emit("undo", std::to_string(from) + " " + std::to_string(to));
  }
  for (int i = 3; i >= 0; --i) {
    const Color3B c = m_pDice[i]->getColor();
    if (m_cDice[i] == v && c.r != m_diceColor.r && c.b != m_diceColor.b) {
      m_pDice[i]->setColor(m_diceColor);
      break;
    }
  }
  if (B_Get_Move_undoCount() == 0) {
    m_pUndoSprite->setVisible(true);
    m_pUndoMenu->setVisible(false);
  }
  draw_stone();
  hideSelection();
  m_nSelectLoc = -1;
  setBoardTouch(false);
  B_Find_allmove(m_cMovable);
  draw_find_first();
  unrecordStep();
}
