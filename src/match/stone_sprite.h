// A checker on the board that remembers where it stands, so the selection can
// find the checker on top of a stack without searching the scene.
#pragma once
#include <cstdint>
#include <string>

#include "platform/sprite.h"

class CStoneSprite : public bg::Sprite {
 public:
  // Null when the image cannot be loaded.
  static CStoneSprite* create(const std::string& file);
  // Copies share the already loaded texture.
  static CStoneSprite* createWithTexture(bg::Texture* texture);
  ~CStoneSprite() override;

  int32_t location() const { return m_nLocation; }
  int32_t stackPos() const { return m_nStackPos; }
  void setLocation(int32_t loc) { m_nLocation = loc; }
  void setStackPos(int32_t pos) { m_nStackPos = pos; }

 private:
  int32_t m_nLocation = -1;  // 0-25 on the board, -1 off it
  int32_t m_nStackPos = -1;  // 1-based height in its stack as drawn
};
