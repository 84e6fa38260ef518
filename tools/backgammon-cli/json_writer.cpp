/*
 * Builds JSON text in one growing string, with a stack of flags that remembers for each open
 * container whether it is still empty. Every key, value and opening bracket first passes through
 * separate(), which decides on the comma. Callers must balance the brackets and put a value after
 * each key, since nothing here checks it.
 */
#include "backgammon-cli/json_writer.h"

#include <cmath>
#include <cstdio>

std::string json_escape(const std::string& text) {
  std::string out = "\"";
  // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and mistaken for control
  // characters.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

// A value right after its key takes no comma. In {"a":1,"b":2} the key "a" clears the empty flag,
// 1 skips the comma, and "b" then gets one.
void JsonWriter::separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) out_ += ",";
    first_.back() = false;
  }
}

JsonWriter& JsonWriter::open(char bracket) {
  separate();
  out_ += bracket;
  // Pushed after separate(), because the comma before a bracket belongs to the enclosing
  // container.
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::close(char bracket) {
  out_ += bracket;
  first_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::key(const std::string& name) {
  separate();
  out_ += json_escape(name) + ":";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::value(const std::string& text) {
  separate();
  out_ += json_escape(text);
  return *this;
}

JsonWriter& JsonWriter::value(long long number) {
  separate();
  out_ += std::to_string(number);
  return *this;
}

JsonWriter& JsonWriter::value(double number) {
  separate();
  // JSON has no form for NaN or infinity.
  if (!std::isfinite(number)) {
    out_ += "null";
    return *this;
  }
  char buf[32];
  // Six significant digits are kept, so 1234567.0 is written as 1.23457e+06.
  std::snprintf(buf, sizeof buf, "%.6g", number);
  out_ += buf;
  return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
  separate();
  out_ += flag ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::int_array(const int8_t* values, int count) {
  begin_array();
  for (int i = 0; i < count; ++i) value(static_cast<int>(values[i]));
  return end_array();
}
