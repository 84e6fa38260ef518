// The splash: the maker's logo on near-white while the host's consent process
// runs, at least one second; then the promotion scene or the title.
#pragma once
#include "platform/geometry.h"
#include "platform/scene.h"

class LogoLayer : public bg::ColorLayer {
 public:
  static bg::Scene* createScene();
  static LogoLayer* create();
  bool init() override;

  void cb_LogoTimer(float dt);
  int ticks() const { return m_nTick; }

 private:
  bg::Size m_visibleSize;
  bg::Vec2 m_visibleOrigin;
  int m_nTick = 0;
};
