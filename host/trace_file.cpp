/*
 * Writes trace events to a file, one line each, stamped with the tick. open installs a sink that
 * holds this object's pointer and close takes it out again, so the object must stay in place while
 * open. The first write error is kept, stops further writing and makes close return false.
 */
#include "trace_file.h"

#include <cerrno>
#include <cstring>

#include "platform/trace.h"

namespace host {

std::string traceLine(long tick, const std::string& kind, const std::string& detail) {
  std::string line = std::to_string(tick) + " " + kind;
  if (!detail.empty()) line += " ";
  for (char c : detail) {
    // Line breaks are written as two characters, keeping one event to one line.
    if (c == '\n') line += "\\n";
    else if (c == '\r') line += "\\r";
    else line += c;
  }
  line += '\n';
  return line;
}

TraceFile::~TraceFile() { close(); }

bool TraceFile::open(const std::string& path, std::function<long()> tick) {
  close();
  error_.clear();
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) return false;
  bg::trace::setSink([this, tick = std::move(tick)](const std::string& kind, const std::string& detail) {
    if (!error_.empty()) return;  // the trace is already not whole
    std::string line = traceLine(tick(), kind, detail);
    // Flushed each line: a crash still leaves every event before it.
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) failed(errno);
  });
  return true;
}

void TraceFile::failed(int err) {
  if (error_.empty()) error_ = std::strerror(err ? err : EIO);
}

bool TraceFile::close() {
  if (!file_) return error_.empty();
  // The sink goes first, since it writes through file_.
  bg::trace::setSink({});
  if (std::fclose(file_) != 0) failed(errno);
  file_ = nullptr;
  return error_.empty();
}

}  // namespace host
