// libcurl transport behind bg::http: one worker thread drives every transfer
// through a curl multi handle.
#pragma once
#include "platform/http.h"

namespace bg::http::backend {

// The URL's scheme has been checked. Completions go to bg::postToMain.
void start(const Request& request, Callback done);
int inFlight();
void shutdown();

}  // namespace bg::http::backend
