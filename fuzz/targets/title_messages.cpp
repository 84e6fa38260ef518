// The title scene fed the host's pre-match messages, one 16-byte message at a
// time with a few ticks between: it never crashes, and a match it starts has
// one colour a side and a flag code of letters only.
//
// Input: chunks of 17 bytes. Byte 0: low nibble = ticks to run, bit 4 = the
// back key first; bytes 1-16: the message.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "bridge/message_queue.h"
#include "platform/director.h"
#include "platform/scene.h"
#include "platform/scene_routes.h"
#include "rules/rules.h"
#include "scenes/title_layer.h"
#include "settings/settings.h"
#include "scene_harness.h"

namespace {

bg::Scene* g_matchAsked = nullptr;

void setUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  fuzz::setUpScenes();
  // The match itself is another target's; here it only marks that one was asked for.
  bg::routes::registerScene(bg::routes::kMatch, [] {
    g_matchAsked = bg::Scene::create();
    return g_matchAsked;
  });
}

void checkMatchSettings() {
  if (ex_cPlayer1 != kBlack && ex_cPlayer1 != kWhite) abort();
  if ((ex_cPlayer1 | ex_cPlayer2) != (kBlack | kWhite)) abort();
  if (std::memchr(ex_szPlayer2Flag, 0, sizeof ex_szPlayer2Flag) == nullptr) abort();
  for (const char* c = ex_szPlayer2Flag; *c; ++c)
    if (!std::isalpha(static_cast<unsigned char>(*c))) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setUpOnce();
  auto& director = bg::Director::instance();
  messageClear();
  ex_cGooPlay = 1;
  ex_cPlayType = 1;
  ex_cPlayer1 = kBlack;
  ex_cPlayer2 = kWhite;
  std::memset(ex_szPlayer2Flag, 0, sizeof ex_szPlayer2Flag);
  g_matchAsked = nullptr;
  director.runWithScene(TitleLayer::createScene());
  director.advance(1);
  for (size_t at = 0; at + 17 <= size; at += 17) {
    if (data[at] & 0x10) director.queueKeyRelease(bg::Key::Back);
    setGooPlayMessage(reinterpret_cast<const int8_t*>(data + at + 1));
    director.advance(1 + 6 * (data[at] & 0x0F));
    if (director.isEnding()) break;
    if (g_matchAsked && director.getRunningScene() == g_matchAsked) {
      checkMatchSettings();
      break;
    }
  }
  director.replaceScene(bg::Scene::create());
  director.advance(2);
  messageClear();
  return 0;
}
