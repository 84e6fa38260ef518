// The demo: player 1's turns played by the computer through the same taps a
// player makes. The desktop host calls these three from its loop.
#pragma once

namespace host {

// After the match scene runs, with the level as shown to players (1-4); or,
// waiting for a match, before it. false when the demo cannot run (the host
// then exits with an error).
bool startDemo(int level, bool waitForMatch = false);
// Once per frame, before the director's step: queue the taps of this frame.
void demoFrame();
// True once the match has reached its result; the host then exits 0.
bool demoFinished();

}  // namespace host
