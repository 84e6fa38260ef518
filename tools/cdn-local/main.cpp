// cdn-local: serves a CDN tree (the repository's sample by default) on 127.0.0.1
// until interrupted, and prints its base URL for --cdn.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cdn_server.h"

namespace {

// Requested help goes to stdout and a usage error to stderr. The code is handed back so that main
// can return it directly.
int usage(int code) {
  std::fputs("Usage: cdn-local [--root DIR] [--port N] [--https --cert-dir DIR]\n"
             "Serves DIR (default: the repository's cdn/) on 127.0.0.1; port 0 or none = a free port.\n"
             "With --https a certificate and key are made in the cert folder (cdn-cert.pem is what clients trust).\n",
             code == 0 ? stdout : stderr);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  bg::test::CdnServerOptions options;
  options.root = BG_SAMPLE_CDN_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string opt = argv[i];
    // An option that lacks its value matches none of the branches below and ends in the usage
    // error.
    const bool hasValue = i + 1 < argc;
    if (opt == "--help" || opt == "-h") return usage(0);
    if (opt == "--https") {
      options.https = true;
    } else if (opt == "--root" && hasValue) {
      options.root = argv[++i];
    } else if (opt == "--cert-dir" && hasValue) {
      options.certDir = argv[++i];
    } else if (opt == "--port" && hasValue) {
      char* end = nullptr;
      long port = std::strtol(argv[++i], &end, 10);
      // strtol stops at the first character it cannot use, so "80x" leaves end on the x and is
      // refused.
      if (*end != '\0' || port < 0 || port > 65535) return usage(2);
      options.port = static_cast<int>(port);
    } else {
      return usage(2);
    }
  }
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  // Blocking has to come before the server is created. A thread with these signals unblocked could
  // receive one, which would end the process at once instead of waking sigwait.
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);  // the server's threads inherit the mask

  bg::test::CdnServer server(options);
  if (!server.running()) {
    std::fprintf(stderr, "cdn-local: cannot serve on 127.0.0.1%s\n", options.https ? " with https" : "");
    return 1;
  }
  std::printf("%s\n", server.baseUrl().c_str());
  if (options.https) std::printf("certificate: %s\n", server.caFile().c_str());
  // stdout is buffered when piped, and main is about to block, so without the flush a waiting
  // script would not see the URL.
  std::fflush(stdout);
  int signal = 0;
  // Sleeps until SIGINT or SIGTERM arrives. Returning normally then runs the server's destructor.
  sigwait(&stop, &signal);
  return 0;
}
