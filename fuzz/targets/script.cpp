// Automation scripts: parsing never crashes, an accepted script only holds steps
// the game can run, and a script with an error names its line.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<host::ScriptStep> steps;
  std::string error;
  if (!host::parseScript(text, steps, error)) {
    if (error.empty()) abort();
    return 0;
  }
  for (const auto& step : steps) {
    if (step.kind == host::ScriptStep::Kind::Wait && step.ticks < 0) abort();
    if (step.kind == host::ScriptStep::Kind::Tap && (!std::isfinite(step.x) || !std::isfinite(step.y))) abort();
    if (step.kind == host::ScriptStep::Kind::Screenshot && !host::isScreenshotName(step.name)) abort();
  }
  return 0;
}
