#include "consent/policy_document.h"

#include <json/reader.h>
#include <json/value.h>

#include <exception>
#include <memory>

namespace consent {
namespace {

// Integral and within int; anything else (a string, 3.5, an array) is absent.
bool intMember(const Json::Value& doc, const char* name, int& out) {
  const Json::Value* v = doc.find(name, name + std::char_traits<char>::length(name));
  if (!v || !v->isInt()) return false;
  out = v->asInt();
  return true;
}

}  // namespace

bool readPolicyDocument(const std::string& text, PolicyDocument& out) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  builder["stackLimit"] = 64;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value doc;
  try {
    // Nesting past the stack limit is reported by throwing.
    if (!reader->parse(text.data(), text.data() + text.size(), &doc, nullptr)) return false;
  } catch (const std::exception&) {
    return false;
  }
  if (!doc.isObject()) return false;
  PolicyDocument read;
  if (!intMember(doc, "version", read.version) || read.version == 0) return false;
  int days = 7;
  if (intMember(doc, "chkday", days) && days <= 0) return false;
  read.checkDays = days;
  out = read;
  return true;
}

}  // namespace consent
