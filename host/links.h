// Opening pages in the system browser. The URL goes to xdg-open as one argument
// of its own (fork and exec, no shell), so nothing in it is ever interpreted.
#pragma once
#include <string>

namespace host {

// https URLs made only of URL characters; anything else is refused.
bool isSafeUrl(const std::string& url);
// An Android package name: dot-separated parts of letters, digits and '_'.
bool isPackageName(const std::string& name);
// The store page of a package ("" when the name is not a package name).
std::string storePageUrl(const std::string& packageName);
// Starts xdg-open without waiting for it; false when the URL is refused or the
// process cannot be started.
bool openInBrowser(const std::string& url);

}  // namespace host
