/*
 * Lays out the promotion screen on an 800 x 480 design area. The route asks scene() for it; init()
 * copies the catalogue's paths into the layer, then buildGrid() and buildButtons() turn them into
 * sprites and menus that share one scale. An image that fails to load ends the build, and the null
 * result makes the route fall back to the title. Icon buttons hand their package name to the host,
 * while start, close and the back key meet in leave().
 */
#include "promotion/more_layer.h"

#include "bridge/host_bridge.h"
#include "platform/action.h"
#include "platform/director.h"
#include "platform/menu.h"
#include "platform/scene_routes.h"
#include "platform/sprite.h"
#include "settings/settings.h"

using namespace bg;

namespace {

// Factors of the design width (x) and height (y), by screen value.
struct GridLayout {
  int rows, columns;
  float x0, y0, dx, dy, marginY;
};
// Indexed by m_nScreen. Rows times columns must stay 12 in both entries, because buildGrid() uses
// the product to index m_icons and m_pIcons.
constexpr GridLayout kGrid[2] = {
    {2, 6, 0.03f, 0.25f, 0.159f, 0.285f, 0.027f},
    {4, 3, 0.047f, 0.164f, 0.328f, 0.179f, 0.02f},
};
constexpr Color3B kPressedTint{125, 147, 185};
constexpr uint8_t kInstalledOpacity = 75;

// The order must match kEtcKeys in the catalogue: getIconlist() fills the paths by slot number
// alone.
enum Slot { kBackground = 0, kGotIt, kIconBack, kMore, kStart, kClose };

}  // namespace

Scene* MoreLayer::scene() {
  MoreLayer* layer = MoreLayer::create();
  if (!layer) return nullptr;
  Scene* scene = Scene::create();
  scene->addChild(layer);
  return scene;
}

MoreLayer* MoreLayer::create() { return createAutoreleased(new MoreLayer()); }

void MoreLayer::registerRoute() {
  routes::registerScene(routes::kMore, []() -> Scene* {
    if (Scene* s = MoreLayer::scene()) {
      s->setName(routes::kMore);
      return s;
    }
    // An image vanished since the check: no null sprite, the title instead.
    MoreManager::getInstance()->imagesLost();
    return routes::create(routes::kTitle);
  });
}

// Loads the file twice because the tint belongs to one sprite only. Returns null when either load
// fails, so callers test the result before using it.
MenuItem* MoreLayer::imageButton(const std::string& path, void (MoreLayer::*cb)(Node*)) {
  Sprite* normal = Sprite::create(path);
  Sprite* pressed = Sprite::create(path);
  if (!normal || !pressed) return nullptr;
  pressed->setColor(kPressedTint);
  return MenuItem::create(normal, pressed, this, cb);
}

bool MoreLayer::init() {
  if (!Layer::init()) return false;
  MoreManager* more = MoreManager::getInstance();
  // Must precede getIconlist(), which leaves its outputs untouched while the catalogue is not
  // ready.
  if (!more->isReady()) return false;
  m_visibleSize = Director::instance().getVisibleSize();
  m_visibleOrigin = Director::instance().getVisibleOrigin();
  m_nScreen = more->screen() == QUELLARK_SCREEN_ROW ? 0 : 1;
  more->getIconlist(m_icons, m_etc);

  Sprite* bg = Sprite::create(m_etc.path[kBackground]);
  if (!bg) return false;
  const Size size = bg->getContentSize();
  if (size.width <= 0 || size.height <= 0) return false;
  const float sx = 800.0f / size.width, sy = 480.0f / size.height;
  bg->setScale(sx, sy);
  bg->setPosition(m_visibleOrigin.x + m_visibleSize.width / 2, m_visibleOrigin.y + m_visibleSize.height / 2);
  addChild(bg);
  // The background may be stretched, but frames and buttons take the smaller factor to keep their
  // proportions. A 1600 x 800 background gives sx 0.5, sy 0.6 and k 0.5.
  const float k = sx < sy ? sx : sy;
  if (!buildGrid(k) || !buildButtons(k)) return false;

  // Bound last, so an init() that fails earlier leaves no listener behind.
  m_pKeyListener = bindKeyHandler();
  return true;
}

bool MoreLayer::buildGrid(float k) {
  const GridLayout& g = kGrid[m_nScreen];
  const Vec2 o = m_visibleOrigin;
  for (int r = 0; r < g.rows; ++r) {
    for (int c = 0; c < g.columns; ++c) {
      const int i = r * g.columns + c;
      Sprite* frame = Sprite::create(m_etc.path[kIconBack]);
      MenuItem* item = imageButton(m_icons[i].image, &MoreLayer::menuItemsCallback);
      if (!frame || !item) return false;
      const Size fs = frame->getContentSize();
      frame->setScale(k);
      // Half the scaled frame is added because the position is the frame's centre. In the 4 x 3
      // grid, column 2 has its left edge at 37.6 + 2 * 262.4 = 562.4.
      frame->setPosition(o.x + g.x0 * 800 + g.dx * 800 * c + k * fs.width / 2,
                         o.y + g.y0 * 480 + g.dy * 480 * r + k * fs.height / 2);
      addChild(frame);
      item->setAnchorPoint({0.5f, 1.0f});
      // Unscaled frame units: the item is a child of the frame and inherits its scale k.
      item->setPosition(fs.width / 2, fs.height);
      // Points into the layer's own array, so m_icons must not be refilled while the buttons
      // exist.
      item->setUserData(&m_icons[i]);
      Menu* menu = Menu::create({item});
      menu->setPosition(0, 0);
      frame->addChild(menu);
      m_pIcons[i] = item;
      if (m_icons[i].state != 1) continue;
      item->getNormalImage()->setOpacity(kInstalledOpacity);
      Sprite* badge = Sprite::create(m_etc.path[kGotIt]);
      if (!badge) return false;
      badge->setAnchorPoint({0.5f, 0.0f});
      badge->setPosition(item->getContentSize().width / 2, 0);
      item->addChild(badge);
    }
  }
  return true;
}

bool MoreLayer::buildButtons(float k) {
  const GridLayout& g = kGrid[m_nScreen];
  const Vec2 o = m_visibleOrigin;
  const float x0 = g.x0 * 800, marginY = g.marginY * 480;
  m_pClose = imageButton(m_etc.path[kClose], &MoreLayer::menuStartCallback);
  m_pMore = imageButton(m_etc.path[kMore], &MoreLayer::menuMoreCallback);
  m_pStart = imageButton(m_etc.path[kStart], &MoreLayer::menuStartCallback);
  if (!m_pClose || !m_pMore || !m_pStart) return false;

  m_pClose->setAnchorPoint({1, 1});
  m_pClose->setPosition(o.x + m_visibleSize.width, o.y + m_visibleSize.height);
  m_pMore->setAnchorPoint({0, 0});
  m_pMore->setPosition(o.x + x0, o.y + marginY);
  const Size ss = m_pStart->getContentSize();
  m_pStart->setAnchorPoint({0.5f, 0.5f});
  // Centred so that the pulse grows evenly on both sides. The scaled half width brings the right
  // edge to 800 - x0, which is 776 with the 6 x 2 grid.
  m_pStart->setPosition(o.x + 800 - x0 - k * ss.width / 2, o.y + marginY + k * ss.height / 2);
  for (MenuItem* item : {m_pClose, m_pMore, m_pStart}) item->setScale(k);
  // ScaleTo targets are absolute, so both carry k; with k 0.5 the button swings between 0.5 and
  // 0.515.
  m_pStart->runAction(RepeatForever::create(Sequence::create(
      {ScaleTo::create(0.35f, k * 1.03f), DelayTime::create(0.01f), ScaleTo::create(0.35f, k)})));

  Menu* menu = Menu::create({m_pClose, m_pMore, m_pStart});
  menu->setPosition(0, 0);
  addChild(menu);
  return true;
}

void MoreLayer::onEnter() {
  Layer::onEnter();
  doAlladOff();
}

void MoreLayer::menuItemsCallback(Node* sender) {
  const auto* info = static_cast<const _IconInfo*>(sender->getUserData());
  playEffect("snd/cursor.wav");
  if (info) doGameCall(info->package.c_str());
}

void MoreLayer::menuMoreCallback(Node*) {
  playEffect("snd/cursor.wav");
  doRecommand();
}

void MoreLayer::menuStartCallback(Node*) { leave(); }

void MoreLayer::onKeyReleased(Key key) {
  if (key == Key::Back) leave();
}

void MoreLayer::leave() {
  // Unbinds before the scene is replaced; the cleared pointer keeps a repeated call from removing
  // the listener twice.
  if (m_pKeyListener) removeKeyListener(m_pKeyListener);
  m_pKeyListener = nullptr;
  routes::replaceWith(routes::kTitle);
}
