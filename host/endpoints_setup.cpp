#include "endpoints_setup.h"

#include <cstdlib>

#include "bridge/endpoints.h"
#include "cdn_server.h"

namespace host {

Endpoints::Endpoints() = default;
Endpoints::~Endpoints() = default;

bool setUpEndpoints(const Options& options, Endpoints& out, std::string& error) {
  std::string cdn = options.cdn;
  if (cdn == "local") {
    bg::test::CdnServerOptions serve;
    const char* dir = std::getenv("BG_CDN_DIR");
    serve.root = dir && *dir ? dir : BG_SAMPLE_CDN_DIR;
    out.localCdn = std::make_unique<bg::test::CdnServer>(serve);
    if (!out.localCdn->running()) {
      out.localCdn.reset();
      error = "cannot start the local CDN on 127.0.0.1";
      return false;
    }
    cdn = out.localCdn->baseUrl();
  }
  bg::endpoints::setCdnBase(cdn);
  bg::endpoints::setPolicyWeb(options.policyWeb);
  return true;
}

}  // namespace host
