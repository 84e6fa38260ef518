// The desktop game: plays the phone host's part (locale, store services, toasts,
// links) around the same native game, and runs the director in a window.
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "asset_check.h"
#include "bridge/host_bridge.h"
#include "bridge/language.h"
#include "bridge/promotion_inbox.h"
#include "cli/usage.h"
#include "cloud_data.h"
#include "consent_form.h"
#include "desktop_app.h"
#include "desktop_handlers.h"
#include "endpoints_setup.h"
#include "online/online_host.h"
#include "online/pairing.h"
#include "online_offer.h"
#include "options.h"
#include "overlay.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/http.h"
#include "settings/settings.h"
#include "scenes/app_delegate.h"
#include "run_loop.h"
#include "script.h"
#include "trace_file.h"

namespace {

int fail(const std::string& message, int code = 2) {
  std::fprintf(stderr, "backgammon: %s\n", bg::cli::printable(message).c_str());
  return code;
}

// The phone's host passes the device's language and country once at start-up.
// Returns the language passed; the country goes to `countryOut`.
std::string setLocale(const host::Options& options, std::string& countryOut) {
  std::string language, country;
  host::localeLanguageCountry(std::getenv("LC_ALL"), std::getenv("LANG"), language, country);
  if (!options.lang.empty()) language = options.lang;
  if (!options.country.empty()) country = options.country;
  auto bytes = [](const std::string& s) { return reinterpret_cast<const int8_t*>(s.data()); };
  setCountryLang(bytes(country), static_cast<int>(country.size()), bytes(language), static_cast<int>(language.size()));
  countryOut = country;
  return language;
}

// The player's name online: --name, else the login name made safe for subjects.
std::string playerName(const host::Options& options) {
  if (!options.name.empty()) return options.name;
  std::string login;
  if (const passwd* pw = getpwuid(getuid())) login = pw->pw_name;
  if (login.empty() && std::getenv("USER")) login = std::getenv("USER");
  login = online::tokenFromName(login);
  return login.empty() ? "player" : login;
}

// The matchmaker is built beside the game: <build>/server/bg-matchmaker.
std::string matchmakerPath() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "bg-matchmaker";
  return (self.parent_path().parent_path() / "server" / "bg-matchmaker").string();
}

}  // namespace

int main(int argc, char** argv) {
  host::Options options;
  std::string error;
  if (!host::parseOptions(argc, argv, options, error)) return fail(error + " (see --help)");
  if (options.help) {
    std::fputs(host::usageText().c_str(), stdout);
    return 0;
  }
  if (!host::applyEnvironment(options, std::getenv("BG_CDN"), std::getenv("BG_POLICY_WEB"), error)) return fail(error);
  // Files first: nothing below may start on a tree or a data folder it cannot use.
  if (const std::string problem = bg::files::writableDirProblem(); !problem.empty()) return fail(problem, 1);
  if (const std::string problem = host::assetTreeProblem(bg::files::assetRoot()); !problem.empty())
    return fail(problem, 1);
  bg::files::removeStaleTemporaries(bg::files::writableDir(), {"zavriInfo.dat", "store.json", "cloud_data.txt"});
  host::Endpoints endpoints;
  if (!host::setUpEndpoints(options, endpoints, error)) return fail(error, 1);

  std::vector<host::ScriptStep> script;
  if (!options.script.empty()) {
    std::string text, why;
    if (!bg::files::readFile(options.script, text, host::kMaxScriptBytes, why))
      return fail("cannot read the script " + options.script + ": " + why);
    if (!host::parseScript(text, script, error)) return fail(options.script + ":" + error);
  }
  if (!script.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.outDir, ec);
    if (ec) return fail("cannot create the output directory " + options.outDir + ": " + ec.message());
  }
  host::TraceFile trace;
  if (!options.traceFile.empty() && !trace.open(options.traceFile, host::currentTick))
    return fail("cannot write the trace " + options.traceFile);

  host::Overlay overlay;
  host::DesktopHost desktop;
  desktop.overlay = &overlay;
  desktop.cloudDataFile = host::cloudDataPath();
  desktop.consentRequired = options.consentRequired;
  desktop.consentChoiceFile = host::consentChoicePath();
  desktop.openLinks = !options.noBrowser && options.script.empty() && options.demoLevel == 0;
  std::string country;
  desktop.language = setLocale(options, country);
  if (!options.caFile.empty()) bg::http::setDefaultCaFile(options.caFile);
  // The phone's promotion helper starts the catalogue the same way; a desktop
  // has no other games installed, so no package is reported.
  MoreManager_NativeMoreSet("AOS_PACKAGE", "webp", country.c_str(), bg::kGamePackage, "", options.promoScreen,
                            options.promoSkipFirst ? 1 : 0);
  desktop.pages = options.pages;
  online::OnlineHost onlineHost;
  if (options.online) {
    // The shared records take part once the session is up.
    desktop.playerName = playerName(options);
    desktop.sharedTopTen = [&onlineHost]() -> std::optional<std::vector<host::LeaderEntry>> {
      auto top = onlineHost.topTen();
      if (!top) return std::nullopt;
      std::vector<host::LeaderEntry> rows;
      for (const auto& r : *top) rows.push_back({r.name, r.wins});
      return rows;
    };
    desktop.statisticsChanged = [&onlineHost](const host::CloudData& d) {
      online::Statistics s{d.wins, d.losses, {}};
      std::copy(d.achievements, d.achievements + 6, s.achievements.begin());
      onlineHost.statisticsChanged(s);
    };
  }
  host::registerDesktopHandlers(desktop);
  host::restoreCloudData(desktop.cloudDataFile);

  if (options.online) {
    online::HostConfig oc;
    oc.servers = online::splitUrls(options.nats);
    oc.name = playerName(options);
    // The port of the server started here when nothing answers (as scripts/online-server's).
    if (const char* port = std::getenv("BG_ONLINE_PORT")) {
      const std::string p = port;
      const bool digits = !p.empty() && p.size() <= 5 && std::all_of(p.begin(), p.end(), [](char c) { return c >= '0' && c <= '9'; });
      if (!digits || std::stoi(p) < 1 || std::stoi(p) > 65535) return fail("BG_ONLINE_PORT is not a port: " + p);
      oc.localPort = std::stoi(p);
    }
    oc.credentials.credsFile = options.natsCreds;
    if (!options.natsPasswordFile.empty()) {
      oc.credentials.user = oc.name;
      std::ifstream pw(options.natsPasswordFile);
      if (!std::getline(pw, oc.credentials.password) || oc.credentials.password.empty())
        return fail("online play: no password in " + options.natsPasswordFile);
    }
    oc.country = ex_szPlayer1Flag;
    oc.seekAtOnce = !options.script.empty() || options.demoLevel > 0;
    oc.dataDir = std::filesystem::path(desktop.cloudDataFile).parent_path().string() + "/nats";
    oc.matchmakerPath = matchmakerPath();
    oc.say = [&overlay](const std::string& text) {
      std::fprintf(stderr, "backgammon: %s\n", text.c_str());
      overlay.toast(text);
    };
    if (!onlineHost.start(oc, error)) return fail("online play: " + error, 1);
  }

  bg::WindowOptions window;
  window.fullscreen = options.fullscreen;
  window.width = options.width;
  window.height = options.height;
  host::LoopConfig loop;
  loop.fixedStep = options.fast || options.speed > 0 || !options.script.empty() || options.demoLevel > 0;
  loop.paced = !options.fast || options.speed > 0;
  if (options.speed > 0) loop.speed = options.speed;
  loop.demoWaitsForMatch = options.online;
  // A player looks for an opponent from the host's offer on the title; automation at once.
  std::optional<host::OnlineOffer> offer;
  if (options.online && options.script.empty() && options.demoLevel == 0) {
    offer.emplace(overlay, *onlineHost.session());
    loop.everyFrame = [&offer] { offer->frame(); };
  }
  loop.script = options.script.empty() ? nullptr : &script;
  loop.outDir = options.outDir;
  loop.demoLevel = options.demoLevel;
  loop.overlay = &overlay;

  int code = host::runLoop(host::startApplication(options), window, loop);
  onlineHost.stop();  // a peer hears that we left
  appShutdown();  // the save file and the store written, the application object gone
  if (!trace.close()) {
    fail("cannot write the trace " + options.traceFile + ": " + trace.error());
    if (code == 0) code = 1;
  }
  bg::http::shutdown();
  bg::audio::shutdown();
  return code;
}
