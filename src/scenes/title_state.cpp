// What tests and the automation read of the title scene.
#include "platform/input.h"
#include "platform/menu.h"
#include "platform/nine_slice.h"
#include "platform/sprite.h"
#include "scenes/scene_parts.h"
#include "scenes/title_layer.h"

using namespace bg;

// The return after the switch serves a value outside the enum.
bg::Menu* TitleLayer::menuOf(MenuId menu) const {
  switch (menu) {
    case MenuId::Main: return m_pMainMenu;
    case MenuId::Bottom: return m_pBottomMenu;
    case MenuId::Slide: return m_pSlideMenu;
    case MenuId::Dialog: return m_pDlgMenu;
  }
  return nullptr;
}

bool TitleLayer::tapPoint(MenuId menu, int tag, Vec2* where) const {
  bg::Menu* m = menuOf(menu);
  return scene_parts::itemCentre(m, tag, where);
}

// Defined here, not in the header, because the header merely forward-declares Menu.
bool TitleLayer::menuEnabled(MenuId menu) const { return menuOf(menu)->isEnabled(); }

bool TitleLayer::touchEnabled() const { return m_pTouchListener->isEnabled(); }

// Reads what showSignedIn() last set, not ex_cGooPlay.
bool TitleLayer::signedInShown() const { return m_pSignOutItem->isVisible(); }

// These nodes stay in place while hidden or off screen, so a pointer alone doesn't say they can be
// seen. Returning them as Node needs the full sprite types included above.
const Node* TitleLayer::dialogWindow() const { return m_pDlgWindow; }
const Node* TitleLayer::slidePanel() const { return m_pSlide; }
const Node* TitleLayer::spinner() const { return m_pLoading; }
