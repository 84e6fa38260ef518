/*
 * Builds the small world that the drawing tests run in: a folder of generated pictures, an
 * off-screen director that loads from it, and helpers that read the drawn frame back. SetUp points
 * the asset root at the folder, which is made on first use and shared by later tests in the
 * process, and then opens an 800 x 480 surface. A test draws by stepping the director and then
 * asks pixelAt for colours, and TearDown shuts the director down.
 */
#include "engine_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/backend/backend.h"
#include "platform/files.h"
#include "platform/object.h"
#include "platform/renderer.h"

namespace {
bg::Image solid(int w, int h, bg::Color4B c) {
  bg::Image img;
  img.width = w;
  img.height = h;
  for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {c.r, c.g, c.b, c.a});
  return img;
}

void fill(bg::Image& img, int x0, int y0, int w, int h, bg::Color4B c) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      uint8_t* p = &img.rgba[(size_t(y) * size_t(img.width) + size_t(x)) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
}

const std::string& assetDir() {
  static const std::string dir = [] {
    std::string d = EngineTest::outDir() + "/engine-assets";
    std::filesystem::create_directories(d);
    bg::backend::writePng(solid(40, 20, {255, 0, 0, 255}), d + "/red.png");
    bg::backend::writePng(solid(40, 20, {0, 255, 0, 255}), d + "/green.png");
    bg::backend::writePng(solid(40, 20, {0, 0, 255, 255}), d + "/blue.png");
    // The sheet starts out all red, so the first cell is already there and only the other three
    // are filled in.
    bg::Image sheet = solid(40, 10, {255, 0, 0, 255});
    fill(sheet, 10, 0, 10, 10, {0, 255, 0, 255});
    fill(sheet, 20, 0, 10, 10, {0, 0, 255, 255});
    fill(sheet, 30, 0, 10, 10, {255, 255, 255, 255});
    bg::backend::writePng(sheet, d + "/sheet.png");
    bg::Image frame = solid(48, 48, {40, 40, 40, 255});
    fill(frame, 18, 18, 12, 12, {250, 240, 200, 255});
    bg::backend::writePng(frame, d + "/frame.png");
    // A 4 x 2 opaque green lossless WEBP.
    static const unsigned char kWebp[] = {0x52, 0x49, 0x46, 0x46, 0x1c, 0x00, 0x00, 0x00, 0x57, 0x45, 0x42, 0x50,
                                          0x56, 0x50, 0x38, 0x4c, 0x0f, 0x00, 0x00, 0x00, 0x2f, 0x03, 0x40, 0x00,
                                          0x00, 0x07, 0x50, 0xe4, 0x88, 0xfe, 0x07, 0x22, 0xa2, 0xff, 0x01, 0x00};
    std::ofstream(d + "/green.webp", std::ios::binary).write(reinterpret_cast<const char*>(kWebp), sizeof kWebp);
    std::ofstream(d + "/broken.png", std::ios::binary) << "not an image";
    // One picture in three sets, told apart by colour; its 3x file has a size no set can have.
    bg::backend::writePng(solid(40, 20, {255, 0, 0, 255}), d + "/sharp.png");
    bg::backend::writePng(solid(80, 40, {0, 255, 0, 255}), d + "/sharp@2x.png");
    // Three times 40 x 20 would be 120 x 60; the extra column is what makes it a misfit.
    bg::backend::writePng(solid(121, 60, {0, 0, 255, 255}), d + "/sharp@3x.png");
    return d;
  }();
  return dir;
}
}  // namespace

std::string EngineTest::outDir() {
  // An empty variable counts as unset, and the system's temporary folder is used instead.
  const char* env = std::getenv("BG_TEST_OUT");
  std::string d = env && *env ? env : std::filesystem::temp_directory_path().string() + "/bg-test-out";
  std::filesystem::create_directories(d);
  return d;
}

void EngineTest::SetUp() {
  bg::files::setAssetRoot(assetDir());
  ASSERT_TRUE(director.open(bg::WindowOptions::offscreenSurface(800, 480)));
  // Counted after the director is open, so what it made for itself is part of the baseline.
  liveAtStart = bg::Object::liveCount();
}

void EngineTest::TearDown() { director.shutdown(); }

bg::Color4B EngineTest::pixelAt(bg::Vec2 p) {
  frame = director.renderer()->readPixels();
  float sx = float(frame.width) / 800, sy = float(frame.height) / 480;
  // Design y runs up and rows run down: at 800 x 480, y = 100 is row 380. A y of 0 gives row 480,
  // outside the picture, and so the empty colour.
  int x = int(p.x * sx), y = int((480 - p.y) * sy);
  if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return {};
  const uint8_t* q = &frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4];
  return {q[0], q[1], q[2], q[3]};
}

int EngineTest::countNonBlack(const bg::Image& image) {
  // A channel has to be above 40, so the frame picture's border of exactly 40 is not counted.
  int n = 0;
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
    if (image.rgba[i] > 40 || image.rgba[i + 1] > 40 || image.rgba[i + 2] > 40) ++n;
  return n;
}
