/*
 * Formats trace events as text lines and writes them to a file through a sink that stays installed
 * from open until close.
 */
#include "trace_file.h"

#include "platform/trace.h"

namespace host {

std::string traceLine(long tick, const std::string& kind, const std::string& detail) {
  std::string line = std::to_string(tick) + " " + kind;
  if (!detail.empty()) line += " ";
  for (char c : detail) {
    if (c == '\n') line += "\\n";
    else if (c == '\r') line += "\\r";
    else line += c;
  }
  line += '\n';
  return line;
}

TraceFile::~TraceFile() { close(); }

bool TraceFile::open(const std::string& path, std::function<long()> tick) {
  // Opening again first ends the earlier trace.
  close();
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) return false;
  // The sink holds the FILE pointer itself, not this object, so it must be removed before the file
  // is closed, as close does.
  std::FILE* f = file_;
  bg::trace::setSink([f, tick = std::move(tick)](const std::string& kind, const std::string& detail) {
    std::string line = traceLine(tick(), kind, detail);
    std::fwrite(line.data(), 1, line.size(), f);
    std::fflush(f);  // a crash still leaves every event before it
  });
  return true;
}

void TraceFile::close() {
  if (!file_) return;
  bg::trace::setSink({});
  std::fclose(file_);
  file_ = nullptr;
}

}  // namespace host
