// Saved games found in the writable folder: the input is the file's body, signed
// here so the reader gets past its check line. Reading never crashes, and what it
// accepts is written back to the same text and read again to the same state.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "record/saved_match.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  bg::record::parseSavedMatch(body);  // as found, unsigned
  const std::string text = body + bg::record::savedMatchCheckLine(body);
  const auto saved = bg::record::parseSavedMatch(text);
  if (!saved) return 0;
  const std::string again = bg::record::savedMatchText(*saved);
  const auto reread = bg::record::parseSavedMatch(again);
  if (!reread || bg::record::savedMatchText(*reread) != again) abort();
  return 0;
}
