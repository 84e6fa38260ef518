// The promotion scene: twelve of the maker's other games in a grid (6 x 2 or
// 3 x 4), each opening its store page; a more-games button for the host's own
// page; start, close and the back key go on to the title scene. Built only
// from images the catalogue has checked.
#pragma once
#include "platform/geometry.h"
#include "platform/scene.h"
#include "promotion/more_manager.h"

namespace bg {
class KeyListener;
class MenuItem;
class Node;
class Sprite;
}  // namespace bg

class MoreLayer : public bg::Layer {
 public:
  // A new scene holding a new MoreLayer; null when the catalogue is not ready
  // or one of its images cannot be loaded.
  static bg::Scene* scene();
  static MoreLayer* create();
  bool init() override;
  void onEnter() override;
  void onKeyReleased(bg::Key key) override;

  void menuItemsCallback(bg::Node* sender);
  void menuStartCallback(bg::Node* sender);
  void menuMoreCallback(bg::Node* sender);

  // Registers the scene under bg::routes::kMore (named so in the trace): when it
  // cannot be built the route gives the title scene instead.
  static void registerRoute();

  // --- read by tests ---
  const _IconInfo& icon(int i) const { return m_icons[i]; }
  int screenValue() const { return m_nScreen; }
  // The icon buttons in record order, and the three buttons.
  bg::MenuItem* iconItem(int i) const { return m_pIcons[i]; }
  bg::MenuItem* startItem() const { return m_pStart; }
  bg::MenuItem* closeItem() const { return m_pClose; }
  bg::MenuItem* moreItem() const { return m_pMore; }

 private:
  bool buildGrid(float k);
  bool buildButtons(float k);
  bg::MenuItem* imageButton(const std::string& path, void (MoreLayer::*cb)(bg::Node*));
  void leave();

  bg::Size m_visibleSize;
  bg::Vec2 m_visibleOrigin;
  _IconInfo m_icons[kMoreIconCount];
  _MoreEtcImgInfo m_etc;
  int m_nScreen = 1;
  bg::KeyListener* m_pKeyListener = nullptr;
  bg::MenuItem* m_pIcons[kMoreIconCount] = {};
  bg::MenuItem* m_pStart = nullptr;
  bg::MenuItem* m_pClose = nullptr;
  bg::MenuItem* m_pMore = nullptr;
};
