/*
 * Builds and removes the surroundings of the agreement tests and plays a launch decision for them.
 * Language, package and time are kept in variables that the host methods and the clock read at
 * each call, so a test can change them midway. open() comes first and close() last; in between,
 * decide() makes a new manager, asks it, and lets settle() finish the HTTP work.
 */
#include "consent_env.h"

#include <gtest/gtest.h>

#include "bridge/agree_helper.h"
#include "bridge/endpoints.h"
#include "consent/agree_manager.h"
#include "consent/consent_flow.h"
#include "match_scene_env.h"
#include "platform/director.h"
#include "platform/host_call.h"
#include "platform/http.h"
#include "platform/main_queue.h"
#include "platform/scene_routes.h"
#include "pump.h"

namespace consent_env {
namespace {

std::string g_language = "ko";
std::string g_package = "com.quellark.backgammon";
int64_t g_now = kNow;

int64_t fakeClock() { return g_now; }

void helper(const char* name, const char* sig, bg::HostHandler fn) {
  bg::registerHostMethod({bg::kAgreeHelperClass, name, sig}, std::move(fn));
}

}  // namespace

Env open(const char* prefix, bool pictures, bool withCdn) {
  Env env;
  env.dir = match_env::open(prefix, pictures);
  setLanguage("ko");
  setPackage("com.quellark.backgammon");
  helper("agm_getLanguage", "()Ljava/lang/String;", [](const bg::HostArgs&) { return bg::HostResult{false, g_language}; });
  helper("agm_getPackage", "()Ljava/lang/String;", [](const bg::HostArgs&) { return bg::HostResult{false, g_package}; });
  setNow(kNow);
  AgreeManager::setClock(&fakeClock);
  // Drops a manager left by an earlier test, so the next one is created with this clock and these
  // host methods in place.
  AgreeManager::closeInstance();
  consent::beginLaunch();
  bg::endpoints::setCdnBase("");
  bg::endpoints::setPolicyWeb("https://policy.example.org");
  if (withCdn) {
    bg::test::CdnServerOptions serve;
    serve.root = BG_SAMPLE_CDN_DIR;
    env.cdn = std::make_unique<bg::test::CdnServer>(serve);
    EXPECT_TRUE(env.cdn->running());
    bg::endpoints::setCdnBase(env.cdn->baseUrl());
  }
  return env;
}

void close(Env& env) {
  // HTTP stops before the manager and the server go, so no request is still running when they are
  // taken down.
  bg::http::shutdown();
  AgreeManager::closeInstance();
  AgreeManager::setClock(nullptr);
  bg::endpoints::setCdnBase("");
  bg::endpoints::setPolicyWeb("");
  bg::clearHostMethods();
  bg::routes::clear();
  env.cdn.reset();
  match_env::close(env.dir);
}

void setLanguage(const std::string& language) { g_language = language; }
void setPackage(const std::string& package) { g_package = package; }
void setNow(int64_t now) { g_now = now; }

void settle() {
  EXPECT_TRUE(bg::test::pumpUntil([] { return bg::http::inFlight() == 0; }));
  // Runs what the last answers may have left in the main queue after the count of requests reached
  // zero.
  bg::runMainQueue();
}

int decide() {
  AgreeManager::closeInstance();
  int shown = AgreeManager::getInstance()->is_AgreeSceneView();
  settle();
  return shown;
}

}  // namespace consent_env
