#include "scenes/logo_layer.h"

#include "bridge/host_bridge.h"
#include "platform/director.h"
#include "platform/scene_routes.h"
#include "platform/sprite.h"
#include "promotion/more_manager.h"
#include "settings/settings.h"

using namespace bg;

namespace {
constexpr int kMinTicks = 10;  // one second of logo at the least
}

Scene* LogoLayer::createScene() {
  Scene* scene = Scene::create();
  if (LogoLayer* layer = LogoLayer::create()) scene->addChild(layer);
  return scene;
}

LogoLayer* LogoLayer::create() { return createAutoreleased(new LogoLayer()); }

bool LogoLayer::init() {
  const Size size = Director::instance().getVisibleSize();
  if (!ColorLayer::init(Color4B{250, 250, 250, 255}, size.width, size.height)) return false;
  m_visibleSize = size;
  m_visibleOrigin = Director::instance().getVisibleOrigin();
  if (Sprite* logo = Sprite::create("title/CI_quellark.png")) {
    logo->setPosition(m_visibleOrigin.x + m_visibleSize.width * 0.5f, m_visibleOrigin.y + m_visibleSize.height * 0.5f);
    addChild(logo);
  }
  m_nTick = 0;
  schedule(&LogoLayer::cb_LogoTimer, 0.1f);
  return true;
}

void LogoLayer::cb_LogoTimer(float) {
  ++m_nTick;
  if (!ump_getConsentProcessEnd() || m_nTick < kMinTicks) return;
  unschedule(&LogoLayer::cb_LogoTimer);
  // A game the program was killed in comes before anything else.
  if (routes::replaceWith(routes::kResume)) return;
  // The promotion scene only when no invitation waits for the title.
  if (MoreManager::getInstance()->isMoreViewOk() && ex_bInvite == 0 && routes::replaceWith(routes::kMore)) return;
  if (!routes::replaceWith(routes::kTitle)) Director::instance().end();
}
