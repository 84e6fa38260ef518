/*
 * Turns the text of an automation script into a list of steps, checking everything before any step
 * is handed over. parseScript cuts each line at '#', splits it into words and matches the first
 * word; the small parsers above it check numbers and file names. The first bad line ends the parse
 * with its number in the error.
 */
#include "script.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace host {
namespace {

// At 6 frames a tick this is 60,000,000 frames, which still fits a 32-bit long.
constexpr long kMaxWaitTicks = 10'000'000;

// A plain decimal within [0, limit]: no exponent, hex, inf or nan.
bool parseCoordinate(const std::string& s, float limit, float& out) {
  int digits = 0, points = 0;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return false;
    }
  }
  // Signs were already refused, so zero is the lower bound; "5." and ".5" pass, a lone "." does
  // not.
  if (digits == 0 || points > 1 || s.size() > 16) return false;
  out = std::strtof(s.c_str(), nullptr);
  return out <= limit;
}

bool parseTicks(const std::string& s, long& out) {
  // Nine digits at most, 999,999,999, fit a 32-bit long, so strtol cannot overflow before the
  // limit is checked.
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  out = std::strtol(s.c_str(), nullptr, 10);
  return out <= kMaxWaitTicks;
}

}  // namespace

bool isScreenshotName(const std::string& name) {
  if (name.size() < 5 || name.size() > 200 || name.compare(name.size() - 4, 4, ".png") != 0) return false;
  if (name[0] == '.' || name[0] == '-') return false;
  for (unsigned char c : name)
    if (!(std::isalnum(c) || c == '.' || c == '_' || c == '-')) return false;
  return true;
}

bool parseScript(const std::string& text, std::vector<ScriptStep>& out, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  std::vector<ScriptStep> steps;
  for (int line = 1; std::getline(in, raw); ++line) {
    // Without a '#', find gives npos and substr keeps the whole line.
    raw = raw.substr(0, raw.find('#'));
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    ScriptStep s;
    s.line = line;
    auto fail = [&](const std::string& msg) {
      error = std::to_string(line) + ": " + msg;
      return false;
    };
    // Tested before 'wait N', whose number check would refuse 'http'.
    if (w[0] == "wait" && w.size() == 2 && w[1] == "http") {
      s.kind = ScriptStep::Kind::WaitHttp;
    } else if (w[0] == "wait") {
      if (w.size() != 2 || !parseTicks(w[1], s.ticks))
        return fail("expected 'wait N' with N ticks from 0 to 10000000, or 'wait http'");
      s.kind = ScriptStep::Kind::Wait;
    } else if (w[0] == "tap") {
      if (w.size() != 3 || !parseCoordinate(w[1], 800, s.x) || !parseCoordinate(w[2], 480, s.y))
        return fail("expected 'tap X Y' with X from 0 to 800 and Y from 0 to 480");
      s.kind = ScriptStep::Kind::Tap;
    } else if (w[0] == "key") {
      if (w.size() != 2 || w[1] != "back") return fail("expected 'key back'");
      s.kind = ScriptStep::Kind::KeyBack;
    } else if (w[0] == "screenshot") {
      if (w.size() != 2 || !isScreenshotName(w[1]))
        return fail("expected 'screenshot NAME.png' with a plain file name");
      s.kind = ScriptStep::Kind::Screenshot;
      s.name = w[1];
    } else if (w[0] == "quit") {
      if (w.size() != 1) return fail("'quit' takes nothing");
      s.kind = ScriptStep::Kind::Quit;
    } else {
      return fail("unknown step '" + w[0] + "'");
    }
    steps.push_back(s);
  }
  // Reached only when every line parsed, so a failed script leaves out as it was.
  out = std::move(steps);
  return true;
}

}  // namespace host
