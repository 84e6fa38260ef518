#include "match/select_touch_sprite.h"

CSelectTouchSprite* CSelectTouchSprite::create(const std::string& file) {
  auto* s = new CSelectTouchSprite();
  // A missing image gives a blank marker: it draws nothing and takes no tap.
  if (s->init(file, "", "") || s->initBlank()) {
    s->setPressZoom(0);
    s->autorelease();
    return s;
  }
  delete s;
  return nullptr;
}

CSelectTouchSprite::~CSelectTouchSprite() = default;

void CSelectTouchSprite::setLocInfo(int32_t location, int8_t d1, int8_t d2, int8_t d3, int8_t d4) {
  m_nLocation = location;
  m_cDice[0] = d1;
  m_cDice[1] = d2;
  m_cDice[2] = d3;
  m_cDice[3] = d4;
}
