// The terms-agreement screen: two checks (terms of service, collection of
// personal information), a link to each policy page, and OK once both are set.
#pragma once
#include "platform/scene.h"

namespace bg {
class MenuItem;
class Object;
class Sprite;
class KeyListener;
}  // namespace bg

class AgreeLayer : public bg::Layer {
 public:
  static bg::Scene* scene();
  static AgreeLayer* create();
  bool init() override;

  enum Tag { kTagServiceCheck = 0, kTagPrivacyCheck = 1, kTagServiceLink = 2, kTagPrivacyLink = 3, kTagOk = 4 };

  bool isServiceChecked() const { return m_bServiceCheck; }
  bool isPrivacyChecked() const { return m_bPrivacyCheck; }
  bg::MenuItem* okItem() const { return m_pOk; }
  bg::Sprite* board() const { return m_pBoard; }

 private:
  void buildBoard();
  void buildMenu();
  void cb_menu_touched(bg::Object* sender);
  void toggle(bool& check, bg::Sprite* mark);
  void agree();

  bg::Sprite* m_pBoard = nullptr;
  bg::Sprite* m_pServiceMark = nullptr;
  bg::Sprite* m_pPrivacyMark = nullptr;
  bg::MenuItem* m_pOk = nullptr;
  bg::KeyListener* m_pBackKey = nullptr;
  bool m_bServiceCheck = false;
  bool m_bPrivacyCheck = false;
};
