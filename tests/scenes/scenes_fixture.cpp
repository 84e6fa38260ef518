/*
 * Gives the front-end tests a controlled environment and short ways to drive and inspect the
 * running scene. SetUp opens the match environment, resets the globals that steer the front end
 * and installs host answers that read the fixture's consent flags at each call; TearDown undoes
 * this. Scenes are built through the registered routes, input goes through the match environment,
 * and results are read from the running scene, the recorded host calls and the save file.
 */
#include "scenes_fixture.h"

#include <fstream>
#include <sstream>

#include "bridge/host_bridge.h"
#include "bridge/message_queue.h"
#include "match/board_layer.h"
#include "match_scene_env.h"
#include "platform/director.h"
#include "platform/host_call.h"
#include "platform/scene.h"
#include "platform/scene_routes.h"
#include "scenes/app_delegate.h"
#include "scenes/logo_layer.h"
#include "scenes/select_layer.h"
#include "scenes/title_layer.h"
#include "settings/settings.h"

using namespace bg;

namespace {
// Finds the first direct child of the running scene that has type T. The result is null when no
// scene runs or the scene has no such layer, so title() is null while the setup scene is shown.
template <class T>
T* layerOf() {
  Scene* s = Director::instance().getRunningScene();
  if (!s) return nullptr;
  for (Node* n : s->getChildren())
    if (auto* l = dynamic_cast<T*>(n)) return l;
  return nullptr;
}
}  // namespace

void ScenesTest::SetUp() {
  dir_ = match_env::open("scenes", pictures());
  BoardLayer::setLeaveHandler(nullptr);  // leaving a match goes to the title
  messageClear();
  ex_nYoutube = 0;
  ex_cReviewPopup = 0;
  ex_cGooPlay = 0;
  ex_bInvite = 0;
  ex_bCall = 0;
  registerHostMethod({kHostClass, "ump_getConsentProcessEnd", "()Z"},
                     [this](const HostArgs&) { return HostResult{consentEnded_, {}}; });
  registerHostMethod({kHostClass, "ump_getConsentOn", "()Z"},
                     [this](const HostArgs&) { return HostResult{consentOn_, {}}; });
  registerSceneRoutes();
}

void ScenesTest::TearDown() {
  match_env::close(dir_);
  // The registered lambdas hold `this`, so they must be gone before the fixture is destroyed.
  clearHostMethods();
  routes::clear();
  messageClear();
}

void ScenesTest::run(const char* route) {
  Scene* s = routes::create(route);
  ASSERT_NE(s, nullptr) << route;
  Director::instance().runWithScene(s);
  match_env::frames(1);
}

std::string ScenesTest::scene() const {
  Scene* s = Director::instance().getRunningScene();
  return s ? s->getName() : "";
}

TitleLayer* ScenesTest::title() const { return layerOf<TitleLayer>(); }
SelectLayer* ScenesTest::setup() const { return layerOf<SelectLayer>(); }
LogoLayer* ScenesTest::splash() const { return layerOf<LogoLayer>(); }

// A tick of 0.1 s is six frames.
void ScenesTest::ticks(int n) const { match_env::frames(6 * n); }
void ScenesTest::tap(Vec2 design) const { match_env::tapAt(design); }
void ScenesTest::back() const { match_env::backKey(); }

int ScenesTest::calls(const std::string& method) const {
  int n = 0;
  for (const HostCallRecord& r : recordedHostCalls()) n += r.method.name == method;
  return n;
}

std::vector<std::string> ScenesTest::toasts() const {
  std::vector<std::string> out;
  for (const HostCallRecord& r : recordedHostCalls())
    if (r.method.name == "doToastMessage") out.push_back(r.args.at(0).str);
  return out;
}

void ScenesTest::clearCalls() const { clearRecordedHostCalls(); }

void ScenesTest::message(std::vector<int> bytes) const {
  int8_t m[kGooMsgSize] = {};
  // Short messages are padded with zeros and bytes beyond kGooMsgSize are dropped.
  for (size_t k = 0; k < bytes.size() && k < kGooMsgSize; ++k) m[k] = static_cast<int8_t>(bytes[k]);
  setGooPlayMessage(m, kGooMsgSize);
}

std::string ScenesTest::saveFile() const {
  // A missing file yields an empty string, not a failure.
  std::ifstream in(g_strInfoName, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
