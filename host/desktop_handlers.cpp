#include "desktop_handlers.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "bridge/agree_helper.h"
#include "bridge/host_bridge.h"
#include "bridge/message_queue.h"
#include "bridge/online_protocol.h"
#include "cloud_data.h"
#include "consent_form.h"
#include "links.h"
#include "overlay.h"
#include "platform/files.h"
#include "host_methods.h"
#include "platform/host_call.h"

namespace host {
namespace {

using bg::HostArgs;
using bg::HostResult;

constexpr auto on = &host::onHostCall;

constexpr const char* kAgreeClass = bg::kAgreeHelperClass;

// The signature ()Z means no arguments and a boolean result. fn is run at each call, so the answer
// can change over time.
void answer(const char* name, std::function<bool()> fn) {
  bg::registerHostMethod({bg::kHostClass, name, "()Z"},
                         [fn = std::move(fn)](const HostArgs&) { return HostResult{fn(), {}}; });
}

// Registers an empty handler, so the call is still found in the registry and simply has no effect.
void nothing(const char* name, const char* sig) {
  on(name, sig, [](const HostArgs&) {});
}

// What a host does when online services are asked for while nobody is signed in.
void reportSignedOut() {
  const int8_t msg[2] = {GOO_SIGNIN, 0};
  setGooPlayMessage(msg, 2);
}

using Toast = std::function<void(const std::string&)>;
using Link = std::function<void(const std::string& url, const std::string& what)>;

Toast toaster(const DesktopHost& host) {
  Overlay* overlay = host.overlay;
  return [overlay](const std::string& text) {
    if (overlay) overlay->toast(text);
  };
}

// A link opens in the browser, or shows as a toast when links are off or fail.
Link linker(const DesktopHost& host) {
  return [toast = toaster(host), open = host.openLinks](const std::string& url, const std::string& what) {
    if (!(open && openInBrowser(url))) toast(what);
  };
}

void registerPageHandlers(const DesktopHost& host) {
  Toast toast = toaster(host);
  Link link = linker(host);
  on("doToastMessage", "(Ljava/lang/String;)V", [toast](const HostArgs& a) { toast(a[0].str); });
  on("doRecommand", "()V", [link](const HostArgs&) {
    link(storePageUrl(bg::kGamePackage), "The phone would open the game's store page to rate it.");
  });
  on("doGameCall", "(Ljava/lang/String;)V", [link](const HostArgs& a) {
    std::string url = storePageUrl(a[0].str);
    link(url, url.empty() ? "The phone cannot open that app." : "The phone would open " + a[0].str + ".");
  });
  // The maker's pages: the configured page, or what the phone would open.
  struct Page {
    const char* method;
    const char* name;
    const char* otherwise;
  };
  static constexpr Page kPages[] = {
      {"doEtcLink", "share", "The phone would offer to share the game."},
      {"doFacebookQuellark", "facebook", "The phone would open the maker's Facebook page."},
      {"doYoutubeQuellark", "youtube", "The phone would open the maker's YouTube channel."},
      {"doInfo", "info", "The phone would show the game's information page."},
  };
  for (const Page& p : kPages) {
    auto it = host.pages.find(p.name);
    const std::string url = it == host.pages.end() ? "" : it->second;
    const std::string what = url.empty() ? p.otherwise : "The phone would open " + url;
    on(p.method, "()V", [link, url, what](const HostArgs&) { link(url, what); });
  }
}

// Online services: nobody is signed in on the desktop.
void registerOnlineHandlers(const DesktopHost& host) {
  Toast toast = toaster(host);
  on("doGooPlayLogin", "()V", [toast](const HostArgs&) {
    toast("Not signed in: Google Play Games is only on the phone.");
    reportSignedOut();
  });
  on("doGooPlayLogout", "()V", [](const HostArgs&) { reportSignedOut(); });
  on("doMultiPlayStart", "()V", [toast](const HostArgs&) { toast("Not signed in: online play is only on the phone."); });
  for (const char* name : {"doMultiPlayEnd", "doPlayRetry"}) nothing(name, "()V");
  nothing("doFirstSelect", "(IIII)V");
  nothing("doDice", "(IIII)V");
  nothing("doMove", "([BI)V");
}

// The statistics and achievements, kept where a phone keeps its cloud data.
void registerStatisticsHandlers(const DesktopHost& host) {
  on("doPlayResult", "(II[B)V", [file = host.cloudDataFile, tell = host.statisticsChanged](const HostArgs& a) {
    CloudData d;
    d.wins = a[0].i;
    d.losses = a[1].i;
    for (size_t k = 0; k < 6 && k < a[2].bytes.size(); ++k) d.achievements[k] = a[2].bytes[k];
    saveCloudData(file, d);  // a failed write keeps the last good file
    if (tell) tell(d);
  });
}

// Advertisements and analytics: nothing to show or send.
void registerAdHandlers() {
  nothing("doBannerAdView", "(I)V");
  nothing("doMiddleAdView", "(I)V");
  nothing("doFullAdView", "()V");
  nothing("doAlladOff", "()V");
  nothing("doGooanalytics", "(Ljava/lang/String;)V");
}

// Consent: the desktop's own platform, with its form where consent applies.
void registerConsentHandlers(const DesktopHost& host) {
  Toast toast = toaster(host);
  auto consent = std::make_shared<ConsentPlatform>(host.consentRequired, host.consentChoiceFile, host.overlay);
  on("ump_consentRequest", "()V", [consent](const HostArgs&) { consent->request(); });
  answer("ump_getConsentProcessEnd", [consent] { return consent->processEnded(); });
  answer("ump_getConsentOn", [consent] { return consent->consentOn(); });
  on("ump_showPrivacyOptions", "()V", [consent, toast](const HostArgs&) {
    if (consent->consentOn())
      consent->showPrivacyOptions();
    else
      toast("Consent does not apply here: there are no privacy options to show.");
  });
}

// The terms-agreement helper asks for the device language and package, and opens the policy pages.
void registerAgreeHandlers(const DesktopHost& host) {
  auto agree = [](const char* name, const char* sig, bg::HostHandler fn) {
    bg::registerHostMethod({kAgreeClass, name, sig}, std::move(fn));
  };
  agree("agm_getLanguage", "()Ljava/lang/String;",
        [language = host.language](const HostArgs&) { return HostResult{false, language}; });
  agree("agm_getPackage", "()Ljava/lang/String;",
        [](const HostArgs&) { return HostResult{false, bg::kGamePackage}; });
  agree("agm_openUrl", "(Ljava/lang/String;)V", [link = linker(host)](const HostArgs& a) {
    link(a[0].str, "The phone would open " + a[0].str);
    return HostResult{};
  });
}

}  // namespace

void registerDesktopHandlers(const DesktopHost& host) {
  registerPageHandlers(host);
  registerOnlineHandlers(host);
  registerStatisticsHandlers(host);
  registerAdHandlers();
  registerConsentHandlers(host);
  registerAgreeHandlers(host);
  registerTitleServices(host);
}

bool restoreCloudData(const std::string& cloudDataFile) {
  CloudData d;
  if (!loadCloudData(cloudDataFile, d)) {
    // The next result would write over a file we cannot read: keep it for inspection.
    std::error_code ec;
    if (std::filesystem::symlink_status(cloudDataFile, ec).type() != std::filesystem::file_type::not_found && !ec)
      bg::files::moveAside(cloudDataFile);
    return false;
  }
  setGooPlayCloudData(d.wins, d.losses, d.achievements, 6);
  return true;
}

}  // namespace host
