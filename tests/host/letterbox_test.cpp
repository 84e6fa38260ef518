// The desktop host's 5:3 screen inside any window.
#include "letterbox.h"

#include <gtest/gtest.h>

TEST(HostLetterbox, TheLargestCentredBoxOfTheDesignsShape) {
  struct Case {
    int w, h;
    bg::Rect box;
  };
  const Case cases[] = {
      {800, 480, {0, 0, 800, 480}},        // exactly 5:3
      {1600, 960, {0, 0, 1600, 960}},
      {1280, 1024, {0, 128, 1280, 768}},   // taller: bars above and below
      {1920, 1080, {60, 0, 1800, 1080}},   // wider: bars left and right
      {801, 480, {0, 0, 800, 480}},        // one spare column stays on the right
      {1000, 481, {99, 0, 802, 481}},
      {0, 480, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(host::letterbox(c.w, c.h, {800, 480}), c.box);
  }
}
