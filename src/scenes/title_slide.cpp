// The slide panel: in from the right with the bottom bar's button, out again
// with any bottom-bar tap, the back key or a swipe to the right.
#include "platform/action.h"
#include "platform/input.h"
#include "platform/menu.h"
#include "platform/sprite.h"
#include "scenes/title_layer.h"

using namespace bg;

namespace {
constexpr float kTravel = 625;
constexpr float kMoveSeconds = 0.4f;
constexpr float kSettleSeconds = 0.1f;
// A swipe counts above the bottom bar and right of the panel's left edge.
constexpr float kSwipeMinX = 170;
constexpr float kSwipeMinY = 83;
constexpr float kSwipeDistance = 120;
}  // namespace

bool TitleLayer::slideOpen() const { return m_pSlide->getPositionX() < m_visibleSize.width; }

Vec2 TitleLayer::slidePosition() const { return m_pSlide->getPosition(); }

void TitleLayer::dimForPanel() {
  m_pPopBack->setPosition(centre(0, 29));
  m_pPopBack->setScale(25, 13);
  m_pPopBack->setVisible(true);
  if (m_pPopBack->getLocalZOrder() != 3) m_pPopBack->setLocalZOrder(3);
}

void TitleLayer::dimForDialog() {
  m_pPopBack->setPosition(centre(0, 0));
  m_pPopBack->setScale(25, 15);
  m_pPopBack->setVisible(true);
  m_pPopBack->setLocalZOrder(5);
}

void TitleLayer::moveSlide(float dx) {
  m_nSlideMoving = 1;
  m_pSlideMenu->setEnabled(false);
  const Vec2 to(m_pSlide->getPositionX() + dx, m_pSlide->getPositionY());
  m_pSlide->runAction(Sequence::create({MoveTo::create(kMoveSeconds, to), DelayTime::create(kSettleSeconds),
                                        CallFunc::create(this, &TitleLayer::cb_slidemove_done)}));
}

void TitleLayer::openSlide() {
  if (m_nSlideMoving || slideOpen()) return;
  dimForPanel();
  m_pMainMenu->setEnabled(false);
  m_pBottomMenu->setEnabled(false);
  moveSlide(-kTravel);
}

void TitleLayer::closeSlide() {
  if (m_nSlideMoving || !slideOpen()) return;
  moveSlide(kTravel);
}

void TitleLayer::cb_slidemove_done(Node*) {
  m_nSlideMoving = 0;
  m_fSwipeStartX = -1;
  // The waiting view came up during the move: it keeps every control off.
  if (waiting()) {
    if (!slideOpen()) m_pSlide->setPosition(slideClosedPosition());
    return;
  }
  if (!slideOpen()) {
    m_pPopBack->setVisible(false);
    m_pSlide->setPosition(slideClosedPosition());
    m_pMainMenu->setEnabled(true);
  } else {
    m_pTouchListener->setEnabled(true);
    m_pSlideMenu->setEnabled(true);
  }
  m_pBottomMenu->setEnabled(true);
}

bool TitleLayer::onTouchBegan(const Touch& touch) {
  if (m_nSlideMoving || !slideOpen()) return false;
  const Vec2 p = touch.getLocation();
  m_fSwipeStartX = p.x > kSwipeMinX && p.y > kSwipeMinY ? p.x : -1;
  return true;
}

void TitleLayer::onTouchMoved(const Touch& touch) {
  if (m_nSlideMoving || m_fSwipeStartX <= kSwipeMinX || !slideOpen()) return;
  const Vec2 p = touch.getLocation();
  if (p.x > kSwipeMinX && p.y > kSwipeMinY && p.x - m_fSwipeStartX > kSwipeDistance) {
    m_pTouchListener->setEnabled(false);
    closeSlide();
  }
}
