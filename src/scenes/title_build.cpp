// Building the title scene: every node, menu and listener is made here once;
// afterwards the scene only shows, hides, moves and enables them.
#include "bridge/host_bridge.h"
#include "bridge/shared_texts.h"
#include "platform/action.h"
#include "platform/director.h"
#include "platform/input.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/nine_slice.h"
#include "platform/sprite.h"
#include "scenes/scene_parts.h"
#include "scenes/title_layer.h"
#include "settings/settings.h"

using namespace bg;
using scene_parts::item;
using scene_parts::sprite;

namespace {

// One button: its image, the tag its call-back switches on, and its offset. In kMainItems dx and
// dy count from the screen centre; buildBottomMenu() reads dx alone and takes the height from
// kBottomItemY.
struct TitleItem {
  const char* file;
  int tag;
  float dx, dy;
};

// Relative to the screen centre.
constexpr TitleItem kMainItems[] = {
    {"title/menu_single.png", 0, -260, 6},   {"title/menu_two.png", 1, 260, 6},
    {"title/menu_achieve.png", 2, -260, -120}, {"title/menu_leader.png", 3, 260, -120},
    {"title/menu_more.png", 4, 0, -120},     {"title/back.png", 5, -363, 118},
    {"title/option.png", 6, 363, 118},
};
constexpr float kBottomItemY = 29;  // above the visible origin

}  // namespace

// If no layer comes back, the scene is returned without one rather than given a null child.
Scene* TitleLayer::createScene() {
  Scene* scene = Scene::create();
  if (TitleLayer* layer = TitleLayer::create()) scene->addChild(layer);
  return scene;
}

TitleLayer* TitleLayer::create() { return createAutoreleased(new TitleLayer()); }

// The listeners and the timer call back into this layer, so they are taken off before it goes. If
// Layer::init() failed, both listener pointers are still null here.
TitleLayer::~TitleLayer() {
  removeKeyListener(m_pKeyListener);
  removeTouchListener(m_pTouchListener);
  unschedule(&TitleLayer::cb_TitleTimer);
}

// Reads m_visibleSize and m_visibleOrigin, so init() fills them before anything is placed. In an
// 800 x 480 view with origin (0, 0), centre(226, -40) gives (626, 200).
Vec2 TitleLayer::centre(float dx, float dy) const {
  return {m_visibleOrigin.x + m_visibleSize.width * 0.5f + dx, m_visibleOrigin.y + m_visibleSize.height * 0.5f + dy};
}

// The order matters: the dimmer must exist before buildDialog(), which hides it, and the panel
// before showSignedIn(), which switches two of its items. A false return leaves the layer half
// built, without waiting view or timer.
bool TitleLayer::init() {
  if (!Layer::init()) return false;
  m_nSlideMoving = 0;
  // -1 means no swipe is being followed; onTouchMoved() ignores a start that far left.
  m_fSwipeStartX = -1;
  m_nWaitCount = 0;
  // Counted before buildBottomMenu() reads its parity: a stored 4 becomes 5 here, so this visit
  // gets the video button.
  ex_nYoutube = ex_nYoutube + 1;
  m_visibleSize = Director::instance().getVisibleSize();
  m_visibleOrigin = Director::instance().getVisibleOrigin();
  m_pKeyListener = bindKeyHandler();
  m_pTouchListener = bindTouchHandlers(true);
  buildBackground();
  buildMainMenu();
  buildBottomMenu();
  m_pPopBack = scene_parts::dimmer(centre(0, 29), 13);
  addChild(m_pPopBack, 3);
  buildSlidePanel();
  buildDialog();
  // The rest of the class uses the window without a null check, so the scene can't go on without
  // it.
  if (!m_pDlgWindow) return false;
  buildWaitingView();
  showSignedIn(ex_cGooPlay == 1);
  // May open the review request at once through viewDlg(), so the menus, the touch listener and
  // the dialog must be ready by now.
  checkPopupProcess();
  // Started after buildWaitingView(), because each tick asks waiting(), which reads the wait
  // label.
  schedule(&TitleLayer::cb_TitleTimer, 0.1f);
  playBackgroundMusic("snd/titlemenu.ogg");
  return true;
}

// Starts the scene's stacking: picture 0, title and bar 1, both menus 2, dimmer 3, panel 4, dialog
// window 7, waiting view 11 and 12. dimForDialog() lifts the dimmer to 5, so that it covers the
// panel too but stays under the window.
void TitleLayer::buildBackground() {
  Sprite* bg = sprite("title/bg.png");
  bg->setPosition(centre(0, 0));
  addChild(bg, 0);
  Sprite* title = sprite("title/title.png");
  title->setPosition(centre(0, 123));
  addChild(title, 1);
  Sprite* bar = sprite("title/bottom_bar.png");
  bar->setPosition(centre(0, 0).x, m_visibleOrigin.y + 41.5f);
  addChild(bar, 1);
}

// The tags in kMainItems are the case numbers of cb_mainmenu_touched(); change the two together.
void TitleLayer::buildMainMenu() {
  const MenuCallback cb = bindMenu(this, &TitleLayer::cb_mainmenu_touched);
  std::vector<MenuItem*> items;
  for (const TitleItem& p : kMainItems) {
    MenuItem* it = item(p.file, p.tag, cb);
    it->setPosition(centre(p.dx, p.dy));
    items.push_back(it);
  }
  m_pMainMenu = bg::Menu::createWithArray(items);
  m_pMainMenu->setPosition(m_visibleOrigin);
  addChild(m_pMainMenu, 2);
}

void TitleLayer::buildBottomMenu() {
  const MenuCallback cb = bindMenu(this, &TitleLayer::cb_bottommenu_touched);
  const float y = m_visibleOrigin.y + kBottomItemY;
  // Visits alternate between the video channel (odd) and the social page (even).
  const bool video = ex_nYoutube % 2 != 0;
  // Tags 2 and 3 share one place, and just one of them is built per visit, so a tap opens the link
  // whose picture is shown.
  const TitleItem places[] = {
      {"title/bottommore.webp", 0, -340, 0},
      {"title/bottom_share.png", 1, 150, 0},
      {video ? "title/bottomyoutube.webp" : "title/bottom_face.png", video ? 3 : 2, 250, 0},
      {"title/bottom_control.png", 4, 350, 0},
  };
  std::vector<MenuItem*> items;
  for (const TitleItem& p : places) {
    MenuItem* it = item(p.file, p.tag, cb);
    it->setPosition(centre(p.dx, 0).x, y);
    items.push_back(it);
  }
  m_pBottomMenu = bg::Menu::createWithArray(items);
  m_pBottomMenu->setPosition(m_visibleOrigin);
  addChild(m_pBottomMenu, 2);
}

// slideOpen() judges by x alone, so this spot must lie at or beyond the visible width. With a 600
// wide panel in an 800 wide view at origin 0, x is 600 + 400 + 87.5 = 1087.5; opening moves it 625
// left to 462.5, which counts as open.
Vec2 TitleLayer::slideClosedPosition() const {
  return {m_pSlide->getContentSize().width + centre(0, 0).x + 87.5f, centre(0, 29.5f).y};
}

// The menu is a child of the panel and its items are placed from the panel's own size, so they
// travel with it when moveSlide() runs.
void TitleLayer::buildSlidePanel() {
  m_pSlide = sprite("title/slide.png");
  m_pSlide->setPosition(slideClosedPosition());
  addChild(m_pSlide, 4);
  const Size ps = m_pSlide->getContentSize();
  const MenuCallback cb = bindMenu(this, &TitleLayer::cb_slidemenu_touched);
  MenuItem* leader = item("title/slide_leader.png", 0, cb);
  leader->setPosition(ps.width / 2 + 150, ps.height / 2 + 50);
  MenuItem* achieve = item("title/slide_achieve.png", 1, cb);
  achieve->setPosition(ps.width / 2 - 150, ps.height / 2 + 50);
  // Sign-in and sign-out lie on the same spot; showSignedIn() keeps exactly one of them visible.
  m_pSignInItem = item("title/slide_signin.png", 2, cb);
  m_pSignInItem->setPosition(ps.width / 2 + 150, ps.height / 2 - 140);
  m_pSignOutItem = item("title/slide_signout.png", 3, cb);
  m_pSignOutItem->setPosition(ps.width / 2 + 150, ps.height / 2 - 140);
  m_pSlideMenu = bg::Menu::create({leader, achieve, m_pSignInItem, m_pSignOutItem});
  m_pSlideMenu->setPosition(m_visibleOrigin);
  m_pSlide->addChild(m_pSlideMenu);
}

// Makes the items of the three dialogs in one window. viewDlg() later picks which are visible and
// sets the window's size and place; the buttons, except the close one, keep the positions given
// here.
void TitleLayer::buildDialog() {
  m_pDlgWindow = scene_parts::dialogWindow(Size(330, 260), centre(226, -40));
  if (!m_pDlgWindow) return;
  addChild(m_pDlgWindow, 7);
  m_pDlgLabel = Label::create("", "Arial", 24, Size(0, 0), HAlign::Left, VAlign::Top);
  m_pDlgLabel->setTextColor(colors::kBlack);
  m_pDlgLabel->setPosition(165, 130);
  m_pDlgWindow->addChild(m_pDlgLabel);

  const MenuCallback cb = bindMenu(this, &TitleLayer::cb_dlgmenu_touched);
  m_pYesItem = item("popup/yes.png", 0, cb);
  m_pYesItem->setScale(0.8f);
  m_pYesItem->setPosition(240, 50);
  m_pNoItem = item("popup/no.png", 1, cb);
  m_pNoItem->setScale(0.8f);
  m_pNoItem->setPosition(90, 50);

  // The settings layout: four items centred in the window, or, with the
  // privacy options button below them, the four 30 higher (65 apart, as the
  // buttons are 60 high, so none overlaps the next).
  m_pDlgWindow->setPreferredSize(Size(400, 340));
  m_pDlgWindow->setPosition(centre(0, -30));
  // Asked once per build: a later change of consent adds or removes the button when the scene is
  // next built.
  const bool privacy = ump_getConsentOn();
  // Without the privacy button the rows lie at 282, 217, 152 and 87, whose middle, 184.5, is about
  // half of the 370 height viewDlg() gives the settings window. With it they start at 312 and end
  // at 52.
  const float lower = privacy ? 0 : 30;
  m_pSoundOnItem = scene_parts::wideItem("popup/sound_on.png", scene_parts::kSettingsRowWidth, 3, cb);
  m_pSoundOnItem->setPosition(200, 312 - lower);
  m_pSoundOffItem = scene_parts::wideItem("popup/sound_off.png", scene_parts::kSettingsRowWidth, 4, cb);
  m_pSoundOffItem->setPosition(200, 312 - lower);
  m_pReviewItem = item("popup/review.png", 5, cb);
  m_pReviewItem->setPosition(200, 247 - lower);
  m_pFacebookItem = item("popup/facebook.png", 7, cb);
  m_pFacebookItem->setPosition(200, 182 - lower);
  m_pInfoItem = item("popup/info.png", 8, cb);
  m_pInfoItem->setPosition(200, 117 - lower);
  if (privacy) {
    m_pPrivacyItem = item("popup/bt_option_gdpr.webp", 9, cb);
    m_pPrivacyItem->setPosition(200, 52);
  }
  // Shares tag 1 with the No button, so cb_dlgmenu_touched() closes the dialog for either.
  m_pCloseItem = item("popup/close.png", 1, cb);
  m_pCloseItem->setPosition(405, 344);
  m_pOkItem = item("popup/ok.png", 6, cb);
  m_pOkItem->setPosition(200, 70);

  std::vector<MenuItem*> items = {m_pYesItem,     m_pNoItem,       m_pCloseItem, m_pSoundOnItem, m_pSoundOffItem,
                                  m_pFacebookItem, m_pInfoItem,    m_pReviewItem, m_pOkItem};
  // Stays null when no privacy button was built, so each use has to test it.
  if (m_pPrivacyItem) items.push_back(m_pPrivacyItem);
  m_pDlgMenu = bg::Menu::createWithArray(items);
  m_pDlgMenu->setPosition(m_visibleOrigin);
  m_pDlgWindow->addChild(m_pDlgMenu);

  m_pDlgWindow->setVisible(false);
  m_pPopBack->setVisible(false);
  m_nDlgKind = kDlgNone;
  m_pPopBack->setLocalZOrder(3);
}

// Built hidden. The label's visibility is itself the waiting state that waiting() reports, so
// showing or hiding it also switches the time-out count and the back key.
void TitleLayer::buildWaitingView() {
  m_pWaitLabel = Label::create(bg::texts::kPleaseWait.get(ex_cLanguage), "Arial", 24);
  m_pWaitLabel->setPosition(centre(-30, 0));
  m_pWaitLabel->setVisible(false);
  addChild(m_pWaitLabel, 11);
  m_pLoading = sprite("title/loading.png");
  m_pLoading->setPosition(centre(160, 0));
  m_pLoading->setScale(0.7f);
  m_pLoading->setVisible(false);
  addChild(m_pLoading, 12);
  // One turn in 3 seconds, started once here; showWaitingView() has nothing to do but show the
  // sprite.
  m_pLoading->runAction(RepeatForever::create(RotateBy::create(3.0f, 360)));
}
