/*
 * Checks the certificate file, starts the local CDN server if asked, and then hands both base
 * addresses to the game. The bases are set last, so a failure returns with an error message and
 * leaves them untouched.
 */
#include "endpoints_setup.h"

#include <cstdlib>

#include "bridge/endpoints.h"
#include "cdn_server.h"
#include "cli/command_line.h"
#include "platform/files.h"

namespace host {
namespace {

// Certificates curl cannot use would fail every https fetch without a word: say so at start.
bool caFileProblem(const std::string& path, std::string& error) {
  // 4 << 20 is 4 MiB, the limit given to the read.
  constexpr size_t kMaxPemBytes = 4 << 20;
  std::string text, why;
  if (!bg::files::readFile(path, text, kMaxPemBytes, why))
    error = "--ca-file: cannot read " + path + ": " + why;
  else if (text.find("-----BEGIN CERTIFICATE-----") == std::string::npos)
    error = "--ca-file: " + path + " holds no PEM certificate";
  else
    return false;
  error = bg::cli::printable(error);
  return true;
}

}  // namespace

// Defined here, where CdnServer is a complete type, because unique_ptr needs that to delete it.
Endpoints::Endpoints() = default;
Endpoints::~Endpoints() = default;

bool setUpEndpoints(const Options& options, Endpoints& out, std::string& error) {
  if (!options.caFile.empty() && caFileProblem(options.caFile, error)) return false;
  std::string cdn = options.cdn;
  if (cdn == "local") {
    bg::test::CdnServerOptions serve;
    const char* dir = std::getenv("BG_CDN_DIR");
    // An empty BG_CDN_DIR counts as unset.
    serve.root = dir && *dir ? dir : BG_SAMPLE_CDN_DIR;
    out.localCdn = std::make_unique<bg::test::CdnServer>(serve);
    if (!out.localCdn->running()) {
      out.localCdn.reset();
      error = "cannot start the local CDN on 127.0.0.1";
      return false;
    }
    // From here the word "local" is replaced by the server's real address.
    cdn = out.localCdn->baseUrl();
  }
  bg::endpoints::setCdnBase(cdn);
  bg::endpoints::setPolicyWeb(options.policyWeb);
  return true;
}

}  // namespace host
