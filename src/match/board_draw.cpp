// Drawing the position from the rules engine's board: checkers from a fixed
// pool handed out in board order, count badges on stacks past five, the trays
// and their counts, the dice and the mini dice. Stateless: every call redraws.
#include <algorithm>
#include <cstdio>

#include "match/board_geometry.h"
#include "match/board_layer.h"
#include "match/stone_sprite.h"
#include "platform/label.h"
#include "platform/sprite.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace bg;
using namespace match;
namespace geo = board_geo;

// Colour of the side to move, or of its opponent when other is set. While the engine names no
// current player, player 1 counts as the mover.
int8_t BoardLayer::playerColour(bool other) const {
  const uint8_t mover = B_Get_currentPlayer() ? B_Get_currentPlayer() : ex_cPlayer1;
  const uint8_t c = other ? (mover == kBlack ? kWhite : kBlack) : mover;
  return static_cast<int8_t>(c);
}

// Lays out everything that depends on which colour player 1 has. Player 1's tray (board cell 26)
// is the lower one and player 2's (27) the upper, the same pairing draw_stone uses when it fills
// them.
void BoardLayer::location_init() {
  for (Node* n : {static_cast<Node*>(m_pIconMan), static_cast<Node*>(m_pIconOpp),
                  static_cast<Node*>(m_pNameLabel1), static_cast<Node*>(m_pNameLabel2),
                  static_cast<Node*>(m_pOffNumLabelB), static_cast<Node*>(m_pOffNumLabelW)})
    n->setVisible(true);
  m_pOffNumLabelB->setString("00");
  m_pOffNumLabelW->setString("00");

  const bool p1Black = ex_cPlayer1 == kBlack;
  Sprite** lower = p1Black ? m_pOffStoneB : m_pOffStoneW;
  Sprite** upper = p1Black ? m_pOffStoneW : m_pOffStoneB;
  for (int k = 0; k < 15; ++k) {
    lower[k]->setPosition(centre(geo::kTrayX, geo::trayY(26, k)));
    upper[k]->setPosition(centre(geo::kTrayX, geo::trayY(27, k)));
  }

  // Black's icon and name stand left of white's whoever plays black, so it is the players' icons
  // and labels that swap places.
  Sprite* blackIcon = p1Black ? m_pIconMan : m_pIconOpp;
  Sprite* whiteIcon = p1Black ? m_pIconOpp : m_pIconMan;
  Label* blackName = p1Black ? m_pNameLabel1 : m_pNameLabel2;
  Label* whiteName = p1Black ? m_pNameLabel2 : m_pNameLabel1;
  blackIcon->setPositionX(centre(108, 0).x);
  whiteIcon->setPositionX(centre(228, 0).x);
  blackName->setPosition(centre(160, 212));
  whiteName->setPosition(centre(280, 212));

  Label* p1Count = p1Black ? m_pOffNumLabelB : m_pOffNumLabelW;
  Label* p2Count = p1Black ? m_pOffNumLabelW : m_pOffNumLabelB;
  p1Count->setPosition(centre(geo::kTrayX, geo::kLowerTrayLabelY));
  p2Count->setPosition(centre(geo::kTrayX, geo::kUpperTrayLabelY));
}

// Refreshes m_cBoard from the engine, then redraws from it; getStoneSprite reads that copy, so it
// is only as current as the last call here. Cells 1 to 24 hold a colour and a count together,
// while 0 and 25 to 27 are plain counts whose owner is fixed: 0 and 26 player 1, 25 and 27 player
// 2.
void BoardLayer::draw_stone() {
  B_Get_Board(m_cBoard);
  const bool p1Black = ex_cPlayer1 == kBlack;
  Sprite** p1Off = p1Black ? m_pOffStoneB : m_pOffStoneW;
  Sprite** p2Off = p1Black ? m_pOffStoneW : m_pOffStoneB;
  for (int k = 0; k < 15; ++k) {
    p1Off[k]->setVisible(k < m_cBoard[26]);
    p2Off[k]->setVisible(k < m_cBoard[27]);
  }

  int sprite[2] = {0, 0};  // [0] white, [1] black
  int badge[2] = {0, 0};
  // Takes the next free sprites of the colour's pool for one stack. The limit of 15 keeps the
  // index inside the pool, and stack positions count from 1, as getStoneSprite expects.
  auto place = [&](int8_t colour, int loc, int n) {
    const int side = colour == static_cast<int8_t>(kBlack) ? 1 : 0;
    CStoneSprite** pool = side ? m_pStoneB : m_pStoneW;
    const float x = geo::pointX(loc);
    // The count is centred on the fifth checker, index 4.
    if (n >= 6) badge[side] = draw_stoneNum(colour, badge[side], n, loc, x, geo::stackY(loc, 4));
    for (int j = 0; j < n && sprite[side] < 15; ++j) {
      CStoneSprite* s = pool[sprite[side]++];
      s->setVisible(true);
      s->setPosition(centre(x, geo::stackY(loc, j)));
      s->setLocation(loc);
      s->setStackPos(j + 1);
    }
  };
  for (int p = 1; p <= 24; ++p) {
    const int8_t cell = m_cBoard[p];
    if (geo::countOf(cell) == 0) continue;
    place(static_cast<int8_t>((cell & kBlack) ? kBlack : kWhite), p, geo::countOf(cell));
  }
  const int8_t p1 = static_cast<int8_t>(ex_cPlayer1), p2 = static_cast<int8_t>(ex_cPlayer2);
  if (m_cBoard[0] > 0) place(p1, 0, m_cBoard[0]);
  if (m_cBoard[25] > 0) place(p2, 25, m_cBoard[25]);

  char text[8];
  const int blackOff = p1Black ? m_cBoard[26] : m_cBoard[27];
  const int whiteOff = p1Black ? m_cBoard[27] : m_cBoard[26];
  // The precision pads to two digits, so 3 shows as 03, matching the 00 set by location_init.
  std::snprintf(text, sizeof text, "%.2d", blackOff);
  m_pOffNumLabelB->setString(text);
  std::snprintf(text, sizeof text, "%.2d", whiteOff);
  m_pOffNumLabelW->setString(text);

  for (int side = 0; side < 2; ++side) {
    CStoneSprite** pool = side ? m_pStoneB : m_pStoneW;
    // Sprites not handed out this time may still carry a place from an earlier draw; hiding them
    // and setting location -1 keeps getStoneSprite from finding them.
    for (int k = sprite[side]; k < 15; ++k) {
      pool[k]->setVisible(false);
      pool[k]->setLocation(-1);
    }
    CStoneSprite** badges = side ? m_pStoneNumW : m_pStoneNumB;  // black stacks use the _w digits
    for (int k = badge[side]; k < 3; ++k) badges[k]->setVisible(false);
  }
}

// Black stacks use the digits of objectnum_w (8 wide), white ones those of objectnum_b (9 wide).
int BoardLayer::draw_stoneNum(int8_t colour, int badge, int count, int location, float x, float y) {
  // Returns the next free badge index, unchanged when nothing is drawn. Three badges a colour
  // suffice for 15 checkers: two stacks of six or more take one digit each, and a stack of ten or
  // more leaves too few for another badge.
  if (badge > 2) return badge;
  const bool black = colour == static_cast<int8_t>(kBlack);
  CStoneSprite** badges = black ? m_pStoneNumW : m_pStoneNumB;
  const float w = black ? 8.0f : 9.0f;
  auto show = [&](int idx, int digit, float dx) {
    CStoneSprite* b = badges[idx];
    b->setTextureRect(Rect(w * digit, 0, w, 12));
    b->setPosition(centre(x + dx, y));
    b->setVisible(true);
    b->setLocation(location);
  };
  if (count >= 6 && count <= 9) {
    show(badge, count, 0);
    return badge + 1;
  }
  if (count >= 10 && count <= 15 && badge + 1 <= 2) {
    // Two digits take two badges: a stack of 12 shows 1 at 5 left of the centre and 2 at 3 right
    // of it.
    show(badge, 1, -5);
    show(badge + 1, count % 10, 3);
    return badge + 2;
  }
  return badge;
}

// Shows m_cDice in one of three layouts: the opening's two dice where they lie, four small ones
// for a double, or two large ones on the mover's side. Faces are 65 wide in the texture, so a 3
// starts at x 130.
void BoardLayer::draw_dice() {
  auto face = [](int8_t v) { return Rect(65.0f * (v - 1), 0, 65, 68); };
  if (m_nGameState == kOpeningRoll) {
    for (int i = 0; i < 2; ++i) {
      m_pDice[i]->setScale(1.0f);
      m_pDice[i]->setVisible(true);
      // A die not yet thrown may hold no value from 1 to 6; it then keeps its present face instead
      // of a crop outside the six.
      if (m_cDice[i] >= 1 && m_cDice[i] <= 6) m_pDice[i]->setTextureRect(face(m_cDice[i]));
    }
    return;
  }
  const bool p1 = sideToMoveIsPlayer1();
  // A filled fourth die marks a double. The half-size dice stand 35 apart, at 260, 225, 190 and
  // 155 for player 1 and from -100 to -205 for player 2.
  if (m_nGameState == kPlaying && m_cDice[3] > 0) {
    for (int i = 0; i < 4; ++i) {
      m_pDice[i]->setScale(0.5f);
      m_pDice[i]->setVisible(true);
      m_pDice[i]->setTextureRect(face(m_cDice[i]));
      m_pDice[i]->setPosition(centre((p1 ? 260.0f : -100.0f) - 35.0f * i, -42));
    }
    return;
  }
  for (int i = 0; i < 2; ++i) {
    m_pDice[i]->setScale(1.0f);
    m_pDice[i]->setVisible(true);
    if (m_cDice[i] >= 1 && m_cDice[i] <= 6) m_pDice[i]->setTextureRect(face(m_cDice[i]));
    // Gives 250 and 180, or -110 and -180: the same places as the first two offsets in
    // board_dice.cpp, so the dice do not jump when the roll ends.
    m_pDice[i]->setPosition(centre((p1 ? 250.0f : -110.0f) - 70.0f * i, -42));
  }
  m_pDice[2]->setVisible(false);
  m_pDice[3]->setVisible(false);
}

// Draws the non-zero values from slot index on and returns the next free slot, so calls can be
// chained over the pool of ten; values beyond the pool are dropped.
int BoardLayer::draw_minidice(int index, float x, float y, int8_t d1, int8_t d2, int8_t d3, int8_t d4) {
  int n = 0;
  for (int8_t d : {d1, d2, d3, d4}) {
    if (d == 0 || index + n >= 10) continue;
    Sprite* s = m_pMiniDice[index + n];
    s->setTextureRect(Rect(12.0f * (d - 1), 0, 12, 12));
    s->setVisible(true);
    ++n;
  }
  // Placed in a second pass because centring needs the final n: two dice stand at x - 6.5 and x +
  // 6.5, four run from x - 19.5 to x + 19.5.
  for (int k = 0; k < n; ++k)
    m_pMiniDice[index + k]->setPosition(centre(x - 6.5f * (n - 1) + 13.0f * k, y));
  return index + n;
}

// Finds the sprite for the top of a stack, taking the fifth checker for taller ones: a stack of 7
// gives stack position 5. The result is null for a location outside 0 to 25, an empty one, or one
// held by the other colour.
CStoneSprite* BoardLayer::getStoneSprite(int location, bool other) {
  if (location < 0 || location > 25) return nullptr;
  const int s = std::min(geo::countOf(m_cBoard[location]), 5);
  CStoneSprite** pool = playerColour(other) == static_cast<int8_t>(kBlack) ? m_pStoneB : m_pStoneW;
  for (int k = 0; k < 15; ++k) {
    CStoneSprite* st = pool[k];
    if (st->isVisible() && st->location() == location && st->stackPos() == s) return st;
  }
  return nullptr;
}
