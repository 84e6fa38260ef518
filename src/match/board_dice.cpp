// Rolling the dice: the opening roll (one die a side, the higher begins) and
// the roll of every turn, with the pulsing invitation and the roll animation.
#include "bridge/host_bridge.h"
#include "match/board_geometry.h"
#include "match/board_layer.h"
#include "match/match_journal.h"
#include "platform/action.h"
#include "platform/menu.h"
#include "platform/sprite.h"
#include "rules/random.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace bg;
using namespace match;
namespace geo = board_geo;

namespace {
// x offsets of dice 1-4 (y is -42 everywhere).
constexpr float kOpeningX[4] = {180, -180, 110, 40};
// Player 1's dice lie right of the centre, player 2's left of it. With 65-wide faces the first
// pair covers 147.5 to 282.5, which the tap zone of 145 to 285 in diceAreaTapped encloses; the two
// offsets must change together with it.
constexpr float kPlayer1X[4] = {250, 180, 110, 40};
constexpr float kPlayer2X[4] = {-110, -180, -250, -320};
}  // namespace

// Puts the dice into their waiting state: two blank faces at full size, on the mover's side or, in
// the opening, one on each side. Any pulse still running is stopped first and the scale reset,
// since it may have stopped halfway through a shrink.
void BoardLayer::rollDice_ready(bool pulse) {
  const float* xs = m_nGameState == kOpeningRoll ? kOpeningX : sideToMoveIsPlayer1() ? kPlayer1X : kPlayer2X;
  for (int k = 0; k < 4; ++k) {
    Sprite* d = m_pDice[k];
    d->stopAllActions();
    d->setScale(1.0f);
    d->setVisible(k < 2);
    d->setColor(m_diceColor);
    d->setPosition(centre(xs[k], -42));
    // No numbers until the roll: the last turn's faces would look like a roll already made.
    if (k < 2) d->setTextureRect(Rect(geo::kWaitingDieX, 0, 65, 68));
  }
  // The rolling sprites take the place of the hidden dice in dice_roll, so they must lie exactly
  // where the dice do.
  for (int k = 0; k < 2; ++k) m_pDiceRoll[k]->setPosition(m_pDice[k]->getPosition());
  if (pulse) {
    for (int k = 0; k < 2; ++k) {
      // ScaleBy is relative: down to 0.9 and back by its reverse ends at the starting scale, so
      // the endless pulse does not drift.
      Action* shrink = ScaleBy::create(0.5f, 0.9f);
      m_pDice[k]->runAction(RepeatForever::create(Sequence::create({shrink, shrink->reverse()})));
    }
  }
  if (m_nGameState == kOpeningRoll || sideToMoveIsPlayer1() || twoOnOneDevice()) setBoardTouch(true);
  resetRollCountdown();
  m_pTurnBadge1->setVisible(false);
  m_pTurnBadge2->setVisible(false);
}

// Brings the two dice to the mover's side without touching their faces or scale. After the opening
// one die still lies on each side, so okTouched calls this once beginPlay has run.
void BoardLayer::showDiceForSideToMove() {
  const float* xs = sideToMoveIsPlayer1() ? kPlayer1X : kPlayer2X;
  for (int k = 0; k < 2; ++k) {
    m_pDice[k]->setPosition(centre(xs[k], -42));
    m_pDice[k]->setVisible(true);
    m_pDiceRoll[k]->setPosition(m_pDice[k]->getPosition());
  }
}

// Rolls both dice for a turn, or for the opening against the computer. With received set, m_cDice
// must already hold the values: nothing is drawn from the engine and nothing is sent back.
void BoardLayer::dice_roll(bool received) {
  setBoardTouch(false);
  m_pPauseBtnMenu->setEnabled(false);
  playEffect("snd/dice.ogg");
  m_bAnimating = 1;
  hideRollCountdown();
  for (int k = 0; k < 2; ++k) {
    m_pDice[k]->stopAllActions();
    m_pDice[k]->setVisible(false);
    m_pDiceRoll[k]->setVisible(true);
  }
  if (!received) {
    B_Get_dice(m_cDice);
    m_pJournal->rolled(m_cDice[0], m_cDice[1]);
  }
  if (m_nGameState == kPlaying) m_pJournal->turnBegan(sideToMoveIsPlayer1(), m_cDice[0], m_cDice[1]);
  startRoll();
  // Each animation ends in its own cb_dice_anidone call; the second one to finish completes the
  // roll and clears m_bAnimating.
  for (int k = 0; k < 2; ++k) {
    m_pDiceRoll[k]->stopAllActions();
    m_pDiceRoll[k]->runAction(Sequence::create(
        {m_pDiceRollAnimate[k], CallFunc::create(this, &BoardLayer::cb_dice_anidone)}));
  }
  if (!received) sendRoll();
}

// Rolls a single opening die: index 0 for the first side, 1 for the other. The other die may be
// still unrolled, rolling or finished.
void BoardLayer::dice_roll_one(bool first, bool received) {
  m_pPauseBtnMenu->setEnabled(false);
  playEffect("snd/dice.ogg");
  if (first) hideRollCountdown();

  const int me = first ? 0 : 1, other = 1 - me;
  if (!received) {
    B_Get_dice_one(&m_cDice[me]);
    m_pJournal->rolledOne(m_cDice[me]);
  }
  m_bFirstRolled[me] = 1;
  // Two players on one device never tie: the second roll is moved off the first.
  if (twoOnOneDevice() && m_bFirstRolled[other] && m_cDice[me] == m_cDice[other]) {
    // A second 4 becomes 5. A second 6 would become 7, so it is redrawn with % 5, which cannot
    // give 6 again.
    m_cDice[me] = static_cast<int8_t>(m_cDice[other] + 1);
    if (m_cDice[me] > 6) m_cDice[me] = static_cast<int8_t>(1 + game_rand() % 5);
  }
  m_pDice[me]->stopAllActions();
  m_pDice[me]->setVisible(false);
  m_pDiceRoll[me]->setVisible(true);
  m_pDiceRoll[me]->stopAllActions();
  m_pDiceRoll[me]->runAction(Sequence::create(
      {m_pDiceRollAnimate[me], CallFunc::create(this, &BoardLayer::cb_dice_anidone)}));
  if (first) sendOpeningDie();

  if (vsComputer()) {
    setBoardTouch(false);
  } else {
    // The board stays open to taps after one die, because the other may still have to be rolled
    // from this device.
    if (m_bFirstRolled[0] && m_bFirstRolled[1]) setBoardTouch(false);
    if (onlineMatch() && !first && received && m_nGameState == kOpeningRoll) return;
  }
  m_bAnimating = 1;
  startRoll();
}

// Runs once for each rolling sprite and hides it, so the visibility of the two sprites tells
// whether both rolls are over. Once the match is being left it does nothing.
void BoardLayer::cb_dice_anidone(Node* node) {
  if (m_bLeaving) return;
  node->setVisible(false);
  const bool bothDone = !m_pDiceRoll[0]->isVisible() && !m_pDiceRoll[1]->isVisible();
  if (m_nGameState != kOpeningRoll) {
    if (!bothDone) return;
    draw_dice();
    diceSettled();
    m_bAnimating = 0;
    return;
  }
  // The opening: the higher die begins with both opening dice, never a double.
  const bool resolve = vsComputer() ? bothDone
                                         : bothDone && m_bFirstRolled[0] && m_bFirstRolled[1];
  // Against the computer one dice_roll throws both dice, so bothDone is enough. With single rolls
  // bothDone is also true when only one die has been thrown, as the other sprite was never shown;
  // hence the two m_bFirstRolled flags.
  if (resolve) {
    // A tie moves the second die by one and stays within 1 to 6: 3-3 becomes 3-4 and player 2
    // begins, 4-4 becomes 4-3 and player 1 begins.
    if (vsComputer() && m_cDice[0] == m_cDice[1])
      m_cDice[1] = static_cast<int8_t>(m_cDice[0] < 4 ? m_cDice[0] + 1 : m_cDice[0] - 1);
    diceSettled();
    m_bAnimating = 0;
    if (!onlineMatch()) {
      m_cDice[2] = m_cDice[3] = 0;
      B_Set_first(m_cDice[1] < m_cDice[0] ? ex_cPlayer1 : ex_cPlayer2);
      B_Set_dice(m_cDice[0], m_cDice[1], 0, 0);
      m_pJournal->openingDecided(m_cDice[0], m_cDice[1], m_cDice[1] < m_cDice[0]);
    }
  }
  draw_dice();
}

// A tap on the dice; true when it started a roll.
bool BoardLayer::diceAreaTapped(Vec2 p) {
  const bool opening = m_nGameState == kOpeningRoll;
  // In the opening without the computer, a tap counts until both dice are thrown, whatever the
  // turn step is.
  const bool openingOpen = !vsComputer() && opening && !(m_bFirstRolled[0] && m_bFirstRolled[1]);
  if (m_nTurnStep != kWaitingForRoll && !openingOpen) return false;
  const Vec2 c = centre(0, 0);
  const Vec2 r = p - c;
  const bool rowHit = r.y > -70 && r.y < -4;
  // The position test matters as well as the tap zone: the first die must really lie on the right,
  // which is not so while the dice are on player 2's side.
  if (rowHit && r.x > 145 && r.x < 285 && m_pDice[0]->isVisible() &&
      m_pDice[0]->getPositionX() > c.x) {
    bool rolled = true;
    if (!opening || vsComputer()) {
      if (m_nTurnStep != kWaitingForRoll) return false;
      dice_roll(false);
    } else if (!m_bFirstRolled[0]) {
      dice_roll_one(true, false);
    } else {
      rolled = false;
    }
    // The finger hint is hidden by any roll from this zone, but dropped for good only when player
    // 1 is to move; the null pointer then skips this block on later rolls.
    if (rolled && m_pFinger && m_pFinger->isVisible()) {
      m_pFinger->setVisible(false);
      if (sideToMoveIsPlayer1()) {
        m_pFinger->stopAllActions();
        m_pFinger = nullptr;
      }
    }
    return rolled;
  }
  // The left zone mirrors the right one and works only with two players on one device; otherwise
  // the left dice belong to the computer or the peer.
  if (twoOnOneDevice() && rowHit && r.x > -215 && r.x < -75 && m_pDice[1]->isVisible() &&
      m_pDice[1]->getPositionX() < c.x) {
    if (!opening) {
      if (m_nTurnStep != kWaitingForRoll) return false;
      dice_roll(false);
      return true;
    }
    if (!m_bFirstRolled[1]) {
      dice_roll_one(false, false);
      return true;
    }
  }
  return false;
}
