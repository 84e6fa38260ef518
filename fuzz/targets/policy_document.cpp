// The CDN's policy document: reading never throws or crashes, and a document
// that is read never holds a zero version or a period of zero days or fewer.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "consent/policy_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  consent::PolicyDocument doc;
  if (consent::readPolicyDocument(text, doc) && (doc.version == 0 || doc.checkDays <= 0)) abort();
  return 0;
}
