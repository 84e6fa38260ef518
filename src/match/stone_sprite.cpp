/*
 * Both factories build a stone in two steps, so one whose image or texture fails is deleted here
 * and the caller gets null.
 */
#include "match/stone_sprite.h"

CStoneSprite* CStoneSprite::create(const std::string& file) {
  auto* s = new CStoneSprite();
  if (s->initWithFile(file)) {
    s->autorelease();
    return s;
  }
  delete s;
  return nullptr;
}

CStoneSprite* CStoneSprite::createWithTexture(bg::Texture* texture) {
  auto* s = new CStoneSprite();
  if (texture && s->initWithTexture(texture)) {
    s->autorelease();
    return s;
  }
  delete s;
  return nullptr;
}

CStoneSprite::~CStoneSprite() = default;
