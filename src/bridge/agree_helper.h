// The host's terms-agreement helper class: the device language, the package
// name and opening a page. A method the host lacks answers "" / does nothing.
#pragma once
#include <string>

namespace bg {
inline constexpr const char* kAgreeHelperClass = "com/quellark/util/AgreeManager";
}

// agm_getLanguage: "ko", "en", ... as the device reports it.
std::string agm_getDeviceLanguage();
// agm_getPackage: the application's package name.
std::string agm_getPackageName();
void agm_openUrl(const std::string& url);
