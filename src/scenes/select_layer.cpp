/*
 * Runs the setup screen, where the player picks a colour and a level before the match. Each choice
 * goes straight into the process-wide ex_ settings, so the start button has nothing to hand over
 * and only changes the scene. The buttons come from one table indexed by tag, which also gives the
 * two cursors their first places. The settings dialog is built hidden along with the rest; opening
 * it disables the menu beneath, and closing it enables that menu again.
 */
#include "scenes/select_layer.h"

#include <vector>

#include "bridge/host_bridge.h"
#include "platform/director.h"
#include "platform/menu.h"
#include "platform/nine_slice.h"
#include "platform/scene_routes.h"
#include "rules/rules.h"
#include "platform/sprite.h"
#include "scenes/scene_parts.h"
#include "settings/settings.h"

using namespace bg;
using scene_parts::item;
using scene_parts::sprite;

namespace {


struct Placed {
  const char* file;
  float dx, dy;  // from the screen centre
};
// By tag.
constexpr Placed kItems[] = {
    {"title/back.png", -363, 118},       {"title/option.png", 363, 118},     {"setting/select_b.png", -90, 20},
    {"setting/select_w.png", 10, 20},    {"setting/level01.png", -90, -80},  {"setting/level02.png", 10, -80},
    {"setting/level03.png", 110, -80},   {"setting/level04.png", 210, -80},  {"setting/start.png", 0, -186},
};
// These values index kItems, so both must change together. buildMenu runs up to kStart, which has
// to stay last, and the four levels must stay consecutive because the level is worked out from the
// tag.
enum Tag { kBack = 0, kSettings = 1, kColourBlack = 2, kColourWhite = 3, kLevel1 = 4, kLevel4 = 7, kStart = 8 };
// These overlap the numbers in Tag, which is why the dialog has a menu and a callback of its own.
enum DlgTag { kSoundOn = 0, kSoundOff = 1, kReview = 2, kFacebook = 3, kClose = 4 };

}  // namespace

Scene* SelectLayer::createScene() {
  Scene* scene = Scene::create();
  if (SelectLayer* layer = SelectLayer::create()) scene->addChild(layer);
  return scene;
}

SelectLayer* SelectLayer::create() { return createAutoreleased(new SelectLayer()); }

// The listener is bound to this layer, so it must go before the layer does.
SelectLayer::~SelectLayer() { removeKeyListener(m_pKeyListener); }

// With a visible area of 800 by 480 at origin 0, the start button's (0, -186) becomes (400, 54).
Vec2 SelectLayer::centre(float dx, float dy) const {
  return {m_visibleOrigin.x + m_visibleSize.width * 0.5f + dx, m_visibleOrigin.y + m_visibleSize.height * 0.5f + dy};
}

bool SelectLayer::init() {
  if (!Layer::init()) return false;
  // Every visit starts from black against the lowest level.
  ex_cLevel = 0;
  ex_cPlayer1 = kBlack;
  ex_cPlayer2 = kWhite;
  m_visibleSize = Director::instance().getVisibleSize();
  m_visibleOrigin = Director::instance().getVisibleOrigin();
  m_pKeyListener = bindKeyHandler();
  const struct {
    const char* file;
    float dx, dy;
  } pictures[] = {{"title/bg.png", 0, 0},
                  {"title/title.png", 0, 123},
                  {"setting/select.png", -250, 20},
                  {"setting/level00.png", -250, -80}};
  for (const auto& p : pictures) {
    Sprite* s = sprite(p.file);
    s->setPosition(centre(p.dx, p.dy));
    addChild(s, 0);
  }
  buildMenu();
  m_pColourCursor = sprite("setting/cusor.png");
  // Both cursors must start on the defaults set above, black and the lowest level, or the screen
  // would show a choice that is not the stored one.
  m_pColourCursor->setPosition(centre(kItems[kColourBlack].dx, kItems[kColourBlack].dy));
  addChild(m_pColourCursor, 0);
  m_pLevelCursor = m_pColourCursor->getTexture() ? Sprite::createWithTexture(m_pColourCursor->getTexture())
                                                 : Sprite::create();
  m_pLevelCursor->setPosition(centre(kItems[kLevel1].dx, kItems[kLevel1].dy));
  addChild(m_pLevelCursor, 0);
  // Everything here is added at order 0, so the order of adding decides what covers what: the
  // dimmer comes after the menu and cursors, the window after the dimmer.
  m_pPopBack = scene_parts::dimmer(centre(0, 0), 15);
  addChild(m_pPopBack, 0);
  buildDialog();
  return m_pDlgWindow != nullptr;
}

void SelectLayer::buildMenu() {
  const MenuCallback cb = bindMenu(this, &SelectLayer::cb_selectmenu_touched);
  std::vector<MenuItem*> items;
  for (int tag = 0; tag <= kStart; ++tag) {
    MenuItem* it = item(kItems[tag].file, tag, cb);
    it->setPosition(centre(kItems[tag].dx, kItems[tag].dy));
    items.push_back(it);
  }
  m_pSelectMenu = bg::Menu::createWithArray(items);
  m_pSelectMenu->setPosition(m_visibleOrigin);
  addChild(m_pSelectMenu, 0);
}

void SelectLayer::buildDialog() {
  m_pDlgWindow = scene_parts::dialogWindow(Size(400, 300), centre(0, -30));
  if (!m_pDlgWindow) return;
  addChild(m_pDlgWindow, 0);
  const MenuCallback cb = bindMenu(this, &SelectLayer::cb_selectdlg_touched);
  // The sound-on button shows no grey when pressed.
  m_pSoundOnItem = scene_parts::wideItem("popup/sound_on.png", scene_parts::kSettingsRowWidth, kSoundOn, cb, false);
  // Positions in here count from the window's corner, so 200 is the middle of its 400 width. Both
  // sound buttons share one place, and openDialog shows just one of them.
  m_pSoundOnItem->setPosition(200, 230);
  m_pSoundOffItem = scene_parts::wideItem("popup/sound_off.png", scene_parts::kSettingsRowWidth, kSoundOff, cb);
  m_pSoundOffItem->setPosition(200, 230);
  MenuItem* review = item("popup/review.png", kReview, cb);
  review->setPosition(200, 150);
  MenuItem* facebook = item("popup/facebook.png", kFacebook, cb);
  facebook->setPosition(200, 70);
  MenuItem* close = item("popup/close.png", kClose, cb);
  close->setPosition(405, 304);
  m_pDlgMenu = bg::Menu::create({m_pSoundOnItem, m_pSoundOffItem, review, facebook, close});
  m_pDlgMenu->setPosition(m_visibleOrigin);
  m_pDlgWindow->addChild(m_pDlgMenu);
}

void SelectLayer::cb_selectmenu_touched(MenuItem* item) {
  playEffect("snd/cursor.ogg");
  const int tag = item->getTag();
  switch (tag) {
    case kBack: routes::replaceWith(routes::kTitle); break;  // the title music goes on
    case kSettings: openDialog(); break;
    case kColourBlack:
    case kColourWhite:
      m_pColourCursor->setPosition(item->getPosition());
      // The opponent gets the other colour in the same step, so the two sides never match.
      ex_cPlayer1 = tag == kColourBlack ? kBlack : kWhite;
      ex_cPlayer2 = tag == kColourBlack ? kWhite : kBlack;
      break;
    case kStart: routes::replaceWith(routes::kMatch); break;
    default:
      if (tag >= kLevel1 && tag <= kLevel4) {
        m_pLevelCursor->setPosition(item->getPosition());
        // The level counts from 0: the button level03.png has tag 6 and stores 2.
        ex_cLevel = static_cast<uint8_t>(tag - kLevel1);
      }
      break;
  }
}

void SelectLayer::cb_selectdlg_touched(MenuItem* item) {
  playEffect("snd/cursor.ogg");
  switch (item->getTag()) {
    case kSoundOn:
    // Each button shows the present state and a tap flips it: touching the sound-on picture
    // switches the sound off and brings up the other one.
    case kSoundOff: {
      // Only the setting: no music plays in this scene to start or stop.
      const bool on = item->getTag() == kSoundOff;
      ex_cSound = on ? 1 : 0;
      m_pSoundOnItem->setVisible(on);
      m_pSoundOffItem->setVisible(!on);
      infoWrite();
      break;
    }
    case kReview: doGameCall(kGamePackage); break;
    case kFacebook: doFacebookQuellark(); break;
    case kClose: closeDialog(); break;
    default: break;
  }
}

void SelectLayer::openDialog() {
  m_pSelectMenu->setEnabled(false);
  m_pPopBack->setVisible(true);
  m_pDlgWindow->setVisible(true);
  // Only 1 counts as on; with any other value the sound-off button shows.
  m_pSoundOnItem->setVisible(ex_cSound == 1);
  m_pSoundOffItem->setVisible(ex_cSound != 1);
}

void SelectLayer::closeDialog() {
  m_pSelectMenu->setEnabled(true);
  m_pPopBack->setVisible(false);
  m_pDlgWindow->setVisible(false);
}

// Back peels off one layer at a time: an open dialog closes first, and only the next press leaves
// for the title.
void SelectLayer::onKeyReleased(Key key) {
  if (key != Key::Back) return;
  if (m_pDlgWindow->isVisible())
    closeDialog();
  else
    routes::replaceWith(routes::kTitle);
}

bool SelectLayer::dialogOpen() const { return m_pDlgWindow->isVisible(); }
const Node* SelectLayer::dialogWindow() const { return m_pDlgWindow; }
bool SelectLayer::menuEnabled() const { return m_pSelectMenu->isEnabled(); }
Vec2 SelectLayer::colourCursor() const { return m_pColourCursor->getPosition(); }
Vec2 SelectLayer::levelCursor() const { return m_pLevelCursor->getPosition(); }

// A closed dialog gives false, since its hidden window hides the menu inside. The main menu's
// items are still found while the dialog has it disabled, so check menuEnabled() as well.
bool SelectLayer::tapPoint(bool dialog, int tag, Vec2* where) const {
  bg::Menu* m = dialog ? m_pDlgMenu : m_pSelectMenu;
  return scene_parts::itemCentre(m, tag, where);
}
