// The title scene, the hub every scene returns to: the main menu, the bottom
// bar, the slide panel, one dialog window (quit, settings, review request) and
// the waiting view of an online match the host is arranging. Built once
// (title_build.cpp); the menus' call-backs (title_controls.cpp), the panel and
// its swipe (title_slide.cpp), the dialogs (title_dialogs.cpp) and the 0.1 s
// timer with the host's pre-match messages (title_timer.cpp).
#pragma once
#include <cstdint>

#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace bg {
class KeyListener;
class Label;
class Menu;
class MenuItem;
class NineSliceSprite;
class Node;
class Sprite;
class TouchListener;
}  // namespace bg

class TitleLayer : public bg::Layer {
 public:
  static bg::Scene* createScene();
  static TitleLayer* create();
  ~TitleLayer() override;
  bool init() override;

  // Dialog kinds.
  enum { kDlgNone = 0, kDlgQuit = 1, kDlgSettings = 2, kDlgReview = 3 };

  void cb_mainmenu_touched(bg::MenuItem* item);
  void cb_bottommenu_touched(bg::MenuItem* item);
  void cb_slidemenu_touched(bg::MenuItem* item);
  void cb_dlgmenu_touched(bg::MenuItem* item);
  void viewDlg(int kind);
  void disappearDlg();
  void checkPopupProcess();
  void cb_TitleTimer(float dt);
  void cb_slidemove_done(bg::Node* node);

  bool onTouchBegan(const bg::Touch& touch) override;
  void onTouchMoved(const bg::Touch& touch) override;
  void onKeyReleased(bg::Key key) override;

  // --- state read by tests ---
  int dlgKind() const { return m_nDlgKind; }
  bool slideOpen() const;
  bool slideMoving() const { return m_nSlideMoving != 0; }
  bool waiting() const;
  int waitCounter() const { return m_nWaitCount; }
  bg::Vec2 slidePosition() const;
  const bg::Node* slidePanel() const;
  bg::Vec2 centre(float dx, float dy) const;
  // Where a player taps an item of a menu, in design coordinates; false when
  // the item does not exist or is hidden.
  enum class MenuId { Main, Bottom, Slide, Dialog };
  bool tapPoint(MenuId menu, int tag, bg::Vec2* where) const;
  const bg::Label* dialogLabel() const { return m_pDlgLabel; }
  const bg::Node* dialogWindow() const;
  const bg::Label* waitLabel() const { return m_pWaitLabel; }
  const bg::Node* spinner() const;
  bool menuEnabled(MenuId menu) const;
  bool touchEnabled() const;
  bool signedInShown() const;  // the sign-out item is the visible one

 private:
  // --- building ---
  void buildBackground();
  void buildMainMenu();
  void buildBottomMenu();
  void buildSlidePanel();
  void buildDialog();
  void buildWaitingView();
  // --- panel ---
  void openSlide();
  void closeSlide();
  void moveSlide(float dx);
  bg::Vec2 slideClosedPosition() const;
  // The dimmer behind the open panel (above the bottom bar), or over the
  // whole screen behind a dialog or the waiting view.
  void dimForPanel();
  void dimForDialog();
  // --- waiting view and messages ---
  void handleMessage();
  void takeWaitDown(bool banner);
  void showWaitingView();
  void startOnlineMatch();
  void showSignedIn(bool in);
  void moreGames();
  void setSound(bool on);
  void quitGame();
  bg::Menu* menuOf(MenuId menu) const;

  bg::Size m_visibleSize;
  bg::Vec2 m_visibleOrigin;
  bg::Menu* m_pMainMenu = nullptr;
  bg::Menu* m_pBottomMenu = nullptr;
  bg::Sprite* m_pPopBack = nullptr;
  bg::Sprite* m_pSlide = nullptr;
  bg::Menu* m_pSlideMenu = nullptr;
  bg::MenuItem* m_pSignInItem = nullptr;
  bg::MenuItem* m_pSignOutItem = nullptr;
  bg::NineSliceSprite* m_pDlgWindow = nullptr;
  bg::Menu* m_pDlgMenu = nullptr;
  bg::MenuItem* m_pYesItem = nullptr;
  bg::MenuItem* m_pNoItem = nullptr;
  bg::MenuItem* m_pCloseItem = nullptr;
  bg::MenuItem* m_pSoundOnItem = nullptr;
  bg::MenuItem* m_pSoundOffItem = nullptr;
  bg::MenuItem* m_pFacebookItem = nullptr;
  bg::MenuItem* m_pReviewItem = nullptr;
  bg::MenuItem* m_pInfoItem = nullptr;
  bg::MenuItem* m_pOkItem = nullptr;
  bg::Label* m_pDlgLabel = nullptr;
  bg::MenuItem* m_pPrivacyItem = nullptr;
  bg::Label* m_pWaitLabel = nullptr;
  bg::Sprite* m_pLoading = nullptr;
  bg::KeyListener* m_pKeyListener = nullptr;
  bg::TouchListener* m_pTouchListener = nullptr;
  int m_nSlideMoving = 0;
  int m_nDlgKind = kDlgNone;
  float m_fSwipeStartX = -1;
  int m_nWaitCount = 0;
};
