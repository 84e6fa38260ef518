// A destination marker: a button that knows the location it stands for and the
// dice of the path that reaches it.
#pragma once
#include <cstdint>
#include <string>

#include "platform/button.h"

class CSelectTouchSprite : public bg::Button {
 public:
  // A button showing the image, without a pressed image or press zoom; null on failure.
  static CSelectTouchSprite* create(const std::string& file);
  ~CSelectTouchSprite() override;

  void setLocInfo(int32_t location, int8_t d1, int8_t d2, int8_t d3, int8_t d4);
  int32_t location() const { return m_nLocation; }
  const int8_t* dice() const { return m_cDice; }

 private:
  int32_t m_nLocation = -1;   // 1-24, 26 or 27
  int8_t m_cDice[4] = {0, 0, 0, 0};
};
