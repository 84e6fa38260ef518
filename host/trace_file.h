// The automation trace: every event of bg::trace as one line "TICK KIND DETAIL",
// TICK counting match ticks of 0.1 s on the director's clock.
#pragma once
#include <cstdio>
#include <functional>
#include <string>

namespace host {

class TraceFile {
 public:
  ~TraceFile();
  // Opens (truncates) the file and installs the trace sink; false when it cannot be opened.
  bool open(const std::string& path, std::function<long()> tick);
  // false when a line or the close failed (a full disk): the trace is not whole.
  bool close();
  // The first failure, as strerror gives it.
  const std::string& error() const { return error_; }

 private:
  void failed(int err);

  std::FILE* file_ = nullptr;
  std::string error_;
};

// One trace line, with line breaks in the detail escaped so a line stays one event.
std::string traceLine(long tick, const std::string& kind, const std::string& detail);

}  // namespace host
