// Automation scripts: one step per line, '#' starts a comment.
//   wait N                N match ticks of 0.1 s
//   wait http             until every HTTP request so far is answered (30 s at most)
//   tap X Y               a tap at design coordinates (800 x 480, y up)
//   key back              the back key
//   screenshot NAME.png   the last drawn frame, written under the output directory
//   quit
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace host {

// Scripts are typed or generated steps; a larger file is a mistake.
constexpr size_t kMaxScriptBytes = 1 << 20;

struct ScriptStep {
  enum class Kind { Wait, WaitHttp, Tap, KeyBack, Screenshot, Quit };
  Kind kind = Kind::Wait;
  long ticks = 0;
  float x = 0, y = 0;
  std::string name;
  int line = 0;
};

// false with "LINE: message" in error; nothing is run from a script with an error.
bool parseScript(const std::string& text, std::vector<ScriptStep>& out, std::string& error);
// A screenshot name is a plain file name ending in ".png": no directories.
bool isScreenshotName(const std::string& name);

}  // namespace host
