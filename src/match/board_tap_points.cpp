// Where the on-screen controls are, read from the nodes themselves, so tests
// and the demo player tap exactly what a player would.
#include "match/board_layer.h"
#include "match/select_touch_sprite.h"
#include "platform/button.h"
#include "platform/menu.h"
#include "platform/nine_slice.h"
#include "platform/sprite.h"

using namespace bg;

namespace {
// Gives the centre of a node in world space. A node inside a hidden parent counts as hidden too,
// and on failure the output is left untouched.
bool at(const Node* n, Vec2* where) {
  if (!n || !n->isVisibleInTree()) return false;
  *where = n->convertToWorldSpace(
      Vec2(n->getContentSize().width * 0.5f, n->getContentSize().height * 0.5f));
  return true;
}

// A disabled menu yields null, which the visibility check above turns into false, so an item that
// would not react is not reported.
const Node* menuItem(const Menu* m, int tag) {
  if (!m || !m->isEnabled()) return nullptr;
  return m->getChildByTag(tag);
}
}  // namespace

// The index means a point number for PointButton, a board location for Marker and an item tag for
// PauseItem; the other controls ignore it.
bool BoardLayer::tapPoint(Tap what, int index, Vec2* where) const {
  switch (what) {
    case Tap::Dice1: return at(m_pDice[0], where);
    case Tap::Dice2: return at(m_pDice[1], where);
    case Tap::PointButton:
      return index >= 1 && index <= 24 && at(m_pPointBtn[index - 1], where);
    case Tap::BarButton: return at(m_pBarBtn, where);
    case Tap::Marker:
      // Hidden markers keep the location of an earlier selection, so visibility is tested before
      // the location. Locations 26 and 27 find the tray markers.
      for (int k = 0; k < 5; ++k)
        for (const CSelectTouchSprite* m : {m_pDestMarkTop[k], m_pDestMarkBottom[k]})
          if (m->isVisible() && m->location() == index) return at(m, where);
      return false;
    case Tap::DialogOk: return m_pDlgMenu->isEnabled() && at(m_pDlgOkItem, where);
    case Tap::DialogYes: return m_pDlgMenu->isEnabled() && at(m_pDlgYesItem, where);
    case Tap::DialogNo: return m_pDlgMenu->isEnabled() && at(m_pDlgNoItem, where);
    case Tap::ResultMenu: return at(menuItem(m_pResultMenu, 0), where);
    case Tap::ResultRetry: return at(menuItem(m_pResultMenu, 1), where);
    case Tap::PauseButton: return at(menuItem(m_pPauseBtnMenu, 0), where);
    case Tap::UndoButton: return at(menuItem(m_pUndoMenu, 1), where);
    case Tap::PauseItem: return at(menuItem(m_pPauseMenu, index), where);
  }
  return false;
}
