// One load run: a fresh three-node cluster with two matchmaker processes, and
// many simulated players, each a real online session, pairing up and then
// trading moves over the envelope until the run ends. One node can be killed
// half-way through.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace load {

struct RunConfig {
  int matches = 50;
  int seconds = 20;             // of play after the last player started seeking
  int thinkMinMs = 0;           // 0, 0: full speed
  int thinkMaxMs = 0;
  int seeksPerSecond = 50;     // how fast players arrive
  bool killNode = true;
};

struct ProcessUse {
  double cpuSeconds = 0;
  long peakRssKb = 0;
};

struct RunResult {
  int matched = 0;              // players that found an opponent
  std::vector<double> pairingMs;
  std::vector<double> roundTripMs;
  long movesSent = 0;
  long movesReceived = 0;
  long outOfOrder = 0;          // repeated or out of turn: none may be
  long droppedMatches = 0;      // sides whose match ended during play
  long droppedWhilePairing = 0; // sides matched to a peer that never heard of it
  long lost() const { return movesSent - movesReceived; }
  double longestWaitMs = 0;     // the longest one move took to arrive
  double wallSeconds = 0;       // from the cluster's start to the last figure
  std::vector<ProcessUse> nodes;
  std::vector<ProcessUse> matchmakers;
  std::string error;
};

RunResult run(const RunConfig& config);

}  // namespace load
