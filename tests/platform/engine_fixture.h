// Off-screen director at 800 x 480 with a few generated test images as the
// asset tree: solid 40 x 20 "red.png", "green.png", "blue.png", a 40 x 10
// "sheet.png" of four 10 x 10 cells (red, green, blue, white), and a 48 x 48
// "frame.png" with a dark border for nine-slice tests, a 4 x 2 green (0, 200, 0)
// "green.webp", "broken.png" that is no image, and "sharp.png" (40 x 20 red)
// with "sharp@2x.png" (80 x 40 green) and a misfit "sharp@3x.png" (121 x 60 blue).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/director.h"
#include "platform/geometry.h"
#include "platform/texture.h"

class EngineTest : public ::testing::Test {
 public:
  // $BG_TEST_OUT (set by the test runner), created if needed.
  static std::string outDir();

 protected:
  void SetUp() override;
  void TearDown() override;

  // Pixel of the last drawn frame at a design point.
  bg::Color4B pixelAt(bg::Vec2 design);
  // Pixels of the last frame that differ from the clear colour (black).
  static int countNonBlack(const bg::Image& image);

  bg::Director& director = bg::Director::instance();
  bg::Image frame;  // filled by pixelAt's read
  int liveAtStart = 0;
};

inline bool isRed(bg::Color4B c) { return c.r > 200 && c.g < 60 && c.b < 60; }
inline bool isGreen(bg::Color4B c) { return c.g > 200 && c.r < 60 && c.b < 60; }
inline bool isBlue(bg::Color4B c) { return c.b > 200 && c.r < 60 && c.g < 60; }
