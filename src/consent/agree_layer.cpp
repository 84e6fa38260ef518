/*
 * Builds a one-page agreement form on a board picture scaled to fit the screen, and leads from it
 * to the splash scene. All five menu items share one callback, which picks the action by tag: flip
 * a check, open a policy page through AgreeManager, or agree. The two check flags decide whether
 * OK is enabled, so the menu reaches agree() only while both are set. Agreeing stores the result
 * first, then asks for the host's consent process, and replaces the scene last.
 */
#include "consent/agree_layer.h"

#include <algorithm>

#include "consent/agree_manager.h"
#include "consent/consent_flow.h"
#include "platform/director.h"
#include "platform/menu.h"
#include "platform/scene_routes.h"
#include "platform/sprite.h"

using namespace bg;

namespace {

constexpr Size kTouchArea{200, 70};
constexpr Color3B kDisabledTint{120, 120, 120};

// A missing picture leaves an empty sprite, so the screen still works.
Sprite* picture(const char* file) { return Sprite::createOrEmpty(file); }

// The picture, the same picture tinted grey while pressed, and optionally tinted darker while disabled.
MenuItem* pictureItem(const char* file, bool withDisabled, MenuCallback cb) {
  Sprite* normal = picture(file);
  Sprite* pressed = Sprite::createWithTexture(normal->getTexture());
  pressed->setColor(colors::kGrey);
  Sprite* disabled = nullptr;
  if (withDisabled) {
    disabled = Sprite::createWithTexture(normal->getTexture());
    disabled->setColor(kDisabledTint);
  }
  return MenuItem::create(normal, pressed, disabled, std::move(cb));
}

// An empty node with a size but no picture: it takes the touch over a check row, whose picture and
// mark are separate sprites, so it needs no pressed or disabled look.
MenuItem* touchArea(MenuCallback cb) {
  Node* area = Node::create();
  area->setContentSize(kTouchArea);
  return MenuItem::create(area, nullptr, nullptr, std::move(cb));
}

}  // namespace

Scene* AgreeLayer::scene() {
  Scene* scene = Scene::create();
  if (AgreeLayer* layer = AgreeLayer::create()) scene->addChild(layer);
  return scene;
}

AgreeLayer* AgreeLayer::create() { return createAutoreleased(new AgreeLayer()); }

bool AgreeLayer::init() {
  if (!Layer::init()) return false;
  // buildMenu measures and fills m_pBoard, so the board must be built first.
  buildBoard();
  buildMenu();
  m_pBackKey = KeyListener::create();
  m_pBackKey->onReleased = [](Key key) {
    if (key == Key::Back) Director::instance().end();
  };
  addKeyListener(m_pBackKey);
  return true;
}

void AgreeLayer::buildBoard() {
  const Size visible = Director::instance().getVisibleSize();
  const Vec2 origin = Director::instance().getVisibleOrigin();
  m_pBoard = picture("agree/Board.png");
  const Size board = m_pBoard->getContentSize();
  // The smaller ratio keeps the whole board on screen: 800x480 visible and a 400x300 board give
  // min(2, 1.6) = 1.6. A board of zero size is left unscaled, which avoids dividing by zero.
  if (board.width > 0 && board.height > 0)
    m_pBoard->setScale(std::min(visible.width / board.width, visible.height / board.height));
  m_pBoard->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
  addChild(m_pBoard);

  Sprite* heading = picture("agree/InBoard.png");
  heading->setAnchorPoint({0.5f, 1});
  heading->setPosition(board.width / 2, board.height - 15);
  m_pBoard->addChild(heading);
}

void AgreeLayer::buildMenu() {
  const Size board = m_pBoard->getContentSize();
  const float W = board.width, H = board.height;
  Sprite* service = picture("agree/CheckButton_Service.png");
  Sprite* privacy = picture("agree/CheckButton_Privacy.png");
  const float y1 = H / 2 + 75, y2 = H / 2 - 15;
  service->setPosition(W / 2, y1);
  privacy->setPosition(W / 2, y2);
  m_pBoard->addChild(service);
  m_pBoard->addChild(privacy);
  // Both rows are laid out from the width of the service picture. With W = 600 and w = 400 the
  // touch areas start at x = 100, the links end at 480 and the marks are centred at 130.
  const float w = service->getContentSize().width;

  auto cb = bindMenu(this, &AgreeLayer::cb_menu_touched);
  // The index in these three arrays is the item's tag, so their order must match enum Tag.
  MenuItem* items[5] = {touchArea(cb), touchArea(cb), pictureItem("agree/LinkButton.png", false, cb),
                        pictureItem("agree/LinkButton.png", false, cb), pictureItem("agree/OkButton.png", true, cb)};
  const Vec2 anchors[5] = {{0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0.5f, 0}};
  const Vec2 places[5] = {{(W - w) / 2, y1}, {(W - w) / 2, y2}, {(W + w) / 2 - 20, y1}, {(W + w) / 2 - 20, y2},
                          {W / 2, 10}};
  Menu* menu = Menu::create();
  menu->setPosition(0, 0);
  for (int tag = 0; tag < 5; ++tag) {
    items[tag]->setTag(tag);
    items[tag]->setAnchorPoint(anchors[tag]);
    items[tag]->setPosition(places[tag]);
    menu->addChild(items[tag]);
  }
  m_pOk = items[kTagOk];
  m_pOk->setEnabled(false);
  m_pBoard->addChild(menu);

  m_pServiceMark = picture("agree/Check.png");
  m_pPrivacyMark = picture("agree/Check.png");
  m_pServiceMark->setPosition((W - w) / 2 + 30, y1);
  m_pPrivacyMark->setPosition((W - w) / 2 + 30, y2);
  for (Sprite* mark : {m_pServiceMark, m_pPrivacyMark}) {
    mark->setVisible(false);
    m_pBoard->addChild(mark, 1);
  }
}

// check refers to one of the two member flags, so the test for OK already sees the new value;
// clearing either check disables OK again.
void AgreeLayer::toggle(bool& check, Sprite* mark) {
  check = !check;
  mark->setVisible(check);
  m_pOk->setEnabled(m_bServiceCheck && m_bPrivacyCheck);
}

void AgreeLayer::cb_menu_touched(Object* sender) {
  switch (static_cast<Node*>(sender)->getTag()) {
    case kTagServiceCheck: toggle(m_bServiceCheck, m_pServiceMark); break;
    case kTagPrivacyCheck: toggle(m_bPrivacyCheck, m_pPrivacyMark); break;
    case kTagServiceLink: AgreeManager::getInstance()->click_service_policy(); break;
    case kTagPrivacyLink: AgreeManager::getInstance()->click_personal_policy(); break;
    case kTagOk: agree(); break;
    default: break;
  }
}

void AgreeLayer::agree() {
  // Back and OK are switched off before anything else, so neither can act again while the scene is
  // being replaced.
  m_pBackKey->setEnabled(false);
  m_pOk->setEnabled(false);
  removeKeyListener(m_pBackKey);
  m_pBackKey = nullptr;
  AgreeManager::getInstance()->cdn_data_save();
  consent::requestConsentOnce();
  routes::replaceWith(routes::kSplash);
}
