// libcurl transport behind bg::http: one worker thread drives every transfer
// through a curl multi handle.
#pragma once
#include "platform/http.h"

namespace bg::http::backend {

// The URL has been checked. caFile "" trusts the system's authorities.
// Completions go to bg::postToMain.
void start(const Request& request, const std::string& caFile, Callback done);
int inFlight();
void shutdown();

}  // namespace bg::http::backend
