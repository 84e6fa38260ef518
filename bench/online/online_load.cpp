// online_load: simulated players through a three-node cluster on loopback,
// at full speed and at a human pace, with one node killed half-way through
// each run. Prints pairing time, move round trip, messages lost, and each
// server's CPU time and peak memory.
//   online_load [--matches N[,N...]] [--pace full|human|both] [--seconds S] [--no-kill]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "load_run.h"
#include "online/nats_client.h"

namespace {

// Works on its own copy, so the caller's order is kept. The index is q times the size, rounded
// down and held to the last element: 50 values at 0.99 give 49.5, so element 49. An empty list
// gives 0.
double percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(q * v.size()))];
}

// A run that failed to start prints its error in place of the figures. CPU time is summed over the
// processes of a kind, while memory is the largest single process. 30 s of CPU over 20 s of wall
// time shows as 150% of a core.
void report(const char* pace, const load::RunConfig& c, const load::RunResult& r) {
  if (!r.error.empty()) {
    std::printf("%-5s %5d matches: %s\n", pace, c.matches, r.error.c_str());
    return;
  }
  double nodeCpu = 0, mmCpu = 0;
  long nodeRss = 0, mmRss = 0;
  for (auto& u : r.nodes) nodeCpu += u.cpuSeconds, nodeRss = std::max(nodeRss, u.peakRssKb);
  for (auto& u : r.matchmakers) mmCpu += u.cpuSeconds, mmRss = std::max(mmRss, u.peakRssKb);
  std::printf(
      "%-5s %5d matches %4d/%4d paired  pairing p50 %7.1f p99 %7.1f ms  round trip p50 %6.2f p99 %7.2f ms  "
      "moves %8ld lost %ld disorder %ld dropped %ld (pairing %ld)  longest %6.0f ms  servers cpu %6.1f s (%.0f%% of a core) rss max %5ld MB  "
      "matchmakers cpu %5.1f s rss %4ld MB\n",
      pace, c.matches, r.matched, c.matches * 2, percentile(r.pairingMs, 0.5), percentile(r.pairingMs, 0.99),
      percentile(r.roundTripMs, 0.5), percentile(r.roundTripMs, 0.99), r.movesSent, r.lost(), r.outOfOrder, r.droppedMatches, r.droppedWhilePairing,
      r.longestWaitMs, nodeCpu, 100.0 * nodeCpu / std::max(1.0, r.wallSeconds), nodeRss / 1024, mmCpu, mmRss / 1024);
  std::fflush(stdout);
}

}  // namespace

// Returns 0 when every run kept all its moves in order and its matches alive, 1 when one did not,
// and 2 for a bad argument.
int main(int argc, char** argv) {
  std::vector<int> sizes = {50, 500};
  std::string pace = "both";
  int seconds = 20;
  bool kill = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--matches" && hasValue) {
      sizes.clear();
      // atoi gives 0 for text that is not a number, which the lower bound turns into 1 match.
      for (const auto& s : online::splitUrls(argv[++i])) sizes.push_back(std::max(1, std::min(5000, std::atoi(s.c_str()))));
    } else if (a == "--pace" && hasValue) {
      pace = argv[++i];
    } else if (a == "--seconds" && hasValue) {
      seconds = std::max(4, std::min(600, std::atoi(argv[++i])));
    } else if (a == "--no-kill") {
      kill = false;
    } else {
      std::fprintf(stderr, "usage: online_load [--matches N[,N...]] [--pace full|human|both] [--seconds S] [--no-kill]\n");
      return 2;
    }
  }
  bool lostAny = false;
  for (int n : sizes)
    for (const char* p : {"full", "human"}) {
      if (pace != "both" && pace != p) continue;
      load::RunConfig c;
      c.matches = n;
      c.seconds = seconds;
      c.killNode = kill;
      // The full pace keeps the zero defaults, which make each answer due at once.
      if (std::string(p) == "human") c.thinkMinMs = 1000, c.thinkMaxMs = 4000;
      const load::RunResult r = load::run(c);
      report(p, c, r);
      // Later runs still go ahead after a failure. Drops while pairing are printed but do not
      // affect the exit status.
      lostAny = lostAny || r.lost() != 0 || r.outOfOrder != 0 || r.droppedMatches != 0 || !r.error.empty();
    }
  return lostAny ? 1 : 0;
}
