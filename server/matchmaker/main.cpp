// bg-matchmaker: pairs seekers for online play and keeps the shared records. Run any number of instances
// against the same NATS servers (JetStream on).
#include <pthread.h>
#include <signal.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <unistd.h>

#include "matchmaker.h"
#include "records_keeper.h"

namespace {

bool readFirstLine(const std::string& path, std::string& out) {
  std::ifstream f(path);
  return f && std::getline(f, out) && !out.empty();
}

const char* kUsage =
    "Usage: bg-matchmaker [--nats URL[,URL...]] [--replicas N] [--user NAME --password-file FILE | --creds FILE]\n"
    "  --nats URL[,URL...]  the servers (default nats://127.0.0.1:4222)\n"
    "  --user NAME          the service's user on the servers; its password is the first line of\n"
    "  --password-file FILE   FILE (kept out of the command line, where anyone could read it)\n"
    "  --creds FILE         a signed user token and seed, as the deployment issued them\n"
    "  --replicas N         copies of the waiting-seeker bucket when it is created (1-5, default 1)\n";
}  // namespace

int main(int argc, char** argv) {
  matchmaker::Config config;
  for (int i = 1; i < argc; ++i) {
    std::string opt = argv[i];
    if (opt == "--help" || opt == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "bg-matchmaker: %s needs a value\n%s", opt.c_str(), kUsage);
      return 2;
    }
    std::string v = argv[++i];
    if (opt == "--nats") {
      config.servers = online::splitUrls(v);
      if (config.servers.empty()) {
        std::fprintf(stderr, "bg-matchmaker: --nats needs at least one URL\n");
        return 2;
      }
    } else if (opt == "--user" && online::isValidToken(v)) {
      config.credentials.user = v;
    } else if (opt == "--password-file") {
      if (!readFirstLine(v, config.credentials.password)) {
        std::fprintf(stderr, "bg-matchmaker: cannot read a password from %s\n", v.c_str());
        return 2;
      }
    } else if (opt == "--creds") {
      config.credentials.credsFile = v;
    } else if (opt == "--replicas" && v.size() == 1 && v[0] >= '1' && v[0] <= '5') {
      config.replicas = v[0] - '0';
    } else {
      std::fprintf(stderr, "bg-matchmaker: bad option %s %s\n%s", opt.c_str(), v.c_str(), kUsage);
      return 2;
    }
  }
  // Blocked before the client's threads start, so that they inherit the mask and
  // the signal waits for sigwait below instead of landing on one of them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  matchmaker::Matchmaker mm;
  std::string error;
  if (!mm.start(config, error)) {
    std::fprintf(stderr, "bg-matchmaker: %s\n", error.c_str());
    return 1;
  }
  // The shared records live beside the matchmaking, in the same service.
  records::RecordsKeeper keeper;
  if (!keeper.start({config.servers, config.credentials, config.replicas}, error)) {
    std::fprintf(stderr, "bg-matchmaker: records: %s\n", error.c_str());
    return 1;
  }
  std::fprintf(stderr, "bg-matchmaker: pairing on %s\n", online::seekFilter().c_str());
  int signal = 0;
  sigwait(&stopSignals, &signal);
  keeper.stop();
  mm.stop();
  return 0;
}
