// The game setup scene: the player's colour and the computer's level, a small
// settings dialog, then the match against the computer.
#pragma once
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace bg {
class KeyListener;
class Menu;
class MenuItem;
class NineSliceSprite;
class Node;
class Sprite;
}  // namespace bg

class SelectLayer : public bg::Layer {
 public:
  static bg::Scene* createScene();
  static SelectLayer* create();
  ~SelectLayer() override;
  bool init() override;

  void cb_selectmenu_touched(bg::MenuItem* item);
  void cb_selectdlg_touched(bg::MenuItem* item);
  void onKeyReleased(bg::Key key) override;

  // --- read by tests ---
  bool dialogOpen() const;
  bool menuEnabled() const;
  bg::Vec2 colourCursor() const;
  bg::Vec2 levelCursor() const;
  // Where a player taps an item (false when it is hidden or missing).
  bool tapPoint(bool dialog, int tag, bg::Vec2* where) const;
  const bg::Node* dialogWindow() const;

 private:
  void buildMenu();
  void buildDialog();
  void openDialog();
  void closeDialog();
  bg::Vec2 centre(float dx, float dy) const;

  bg::Size m_visibleSize;
  bg::Vec2 m_visibleOrigin;
  bg::Menu* m_pSelectMenu = nullptr;
  bg::Sprite* m_pPopBack = nullptr;
  bg::Sprite* m_pColourCursor = nullptr;
  bg::Sprite* m_pLevelCursor = nullptr;
  bg::NineSliceSprite* m_pDlgWindow = nullptr;
  bg::Menu* m_pDlgMenu = nullptr;
  bg::MenuItem* m_pSoundOnItem = nullptr;
  bg::MenuItem* m_pSoundOffItem = nullptr;
  bg::KeyListener* m_pKeyListener = nullptr;
};
