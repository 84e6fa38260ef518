// What the scene targets stand on: the private writable folder, the built
// asset tree, fresh English settings with the sound off, and an off-screen
// director that draws nothing. Made once per process.
#pragma once
#include <cstdlib>
#include <memory>

#include "fuzz_dir.h"
#include "null_renderer.h"
#include "platform/director.h"
#include "platform/files.h"
#include "platform/label.h"
#include "platform/texture.h"
#include "settings/settings.h"

namespace fuzz {

inline void setUpScenes() {
  static bool done = false;
  if (done) return;
  done = true;
  bg::files::setWritableDir(privateDir());
  if (const char* assets = std::getenv("BG_ASSET_DIR")) bg::files::setAssetRoot(assets);
  g_strInfoName.clear();
  infoRead();
  ex_cSound = 0;
  ex_cTutorial = 1;
  ex_cLanguage = 1;
  bg::setTextLanguage("en");
  if (!bg::Director::instance().open(bg::WindowOptions::offscreenSurface(800, 480))) abort();
  bg::Director::instance().setRenderer(std::make_unique<NullRenderer>());
  // The texture cache lives to the end of the process; emptied before its
  // own destructor runs, the leak check at exit sees what the scenes left.
  bg::texture_cache::size();
  std::atexit([] {
    bg::Director::instance().shutdown();
    bg::texture_cache::clear();
  });
}

}  // namespace fuzz
