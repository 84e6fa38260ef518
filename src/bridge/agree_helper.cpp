/*
 * Each function pairs a method name with its JNI signature on the helper class and makes one host
 * call; the URL's characters stay owned by the caller's string.
 */
#include "bridge/agree_helper.h"

#include "platform/host_call.h"

namespace {

bg::HostMethod helper(const char* name, const char* sig) { return {bg::kAgreeHelperClass, name, sig}; }

}  // namespace

std::string agm_getDeviceLanguage() { return bg::hostCallString(helper("agm_getLanguage", "()Ljava/lang/String;")); }

std::string agm_getPackageName() { return bg::hostCallString(helper("agm_getPackage", "()Ljava/lang/String;")); }

void agm_openUrl(const std::string& url) {
  bg::hostCallVoid(helper("agm_openUrl", "(Ljava/lang/String;)V"), {bg::HostArg::ofString(url.c_str())});
}
