// The desktop host's frame loop: real time at 60 frames a second for players;
// fixed 1/60 s steps for scripts and demos, paced or (--fast) as fast as possible.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/director.h"
#include "script.h"

namespace bg {
class Application;
}

namespace host {

class Overlay;

struct LoopConfig {
  bool fixedStep = false;   // 1/60 s per frame whatever the wall clock says
  bool paced = true;        // wait for the next frame (false = --fast)
  double speed = 1;         // paced frames come this many times as often (--speed)
  const std::vector<ScriptStep>* script = nullptr;  // ends the run when done
  std::string outDir = ".";
  int demoLevel = 0;
  bool demoWaitsForMatch = false;  // online: the match begins when an opponent is found
  Overlay* overlay = nullptr;
  std::function<void()> everyFrame;  // host services that follow the scenes (the online offer)
};

// Opens the window (or, without a display, an off-screen surface when the run
// is automated), launches the app and runs until the end. Returns the exit code.
int runLoop(bg::Application& app, const bg::WindowOptions& window, const LoopConfig& config);

// The match tick of the director's clock, for the trace.
long currentTick();

}  // namespace host
