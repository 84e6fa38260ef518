/*
 * Parses a JSON document and reads typed members from it. A missing or mistyped member gives a
 * fallback or a shared null value, which the readers accept as input in turn, so nested lookups
 * need no checks between steps.
 */
#include "promotion/catalogue_json.h"

#include <json/reader.h>

#include <cmath>
#include <memory>

namespace promotion {
namespace {

// Static, so the references handed out for absent members stay valid; other results point into the
// caller's document and live only as long as it does.
const Json::Value& nullValue() {
  static const Json::Value none;
  return none;
}

const Json::Value* memberOf(const Json::Value& obj, const char* key) {
  if (!obj.isObject()) return nullptr;
  return obj.find(key, key + std::char_traits<char>::length(key));
}

}  // namespace

bool parseDocument(const std::string& body, Json::Value& out) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  builder["stackLimit"] = 64;  // our documents are three levels deep
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  try {
    return reader->parse(body.data(), body.data() + body.size(), &out, &errors);
  } catch (...) {  // JsonCpp throws past its stack limit
    return false;
  }
}

std::string textOf(const Json::Value& obj, const char* key, const std::string& fallback) {
  const Json::Value* v = memberOf(obj, key);
  return v && v->isString() ? v->asString() : fallback;
}

const Json::Value& objectOf(const Json::Value& obj, const char* key) {
  const Json::Value* v = memberOf(obj, key);
  return v && v->isObject() ? *v : nullValue();
}

const Json::Value& arrayOf(const Json::Value& obj, const char* key) {
  const Json::Value* v = memberOf(obj, key);
  return v && v->isArray() ? *v : nullValue();
}

int clampedIntOf(const Json::Value& obj, const char* key, int fallback, int lo, int hi) {
  const Json::Value* v = memberOf(obj, key);
  if (!v || !v->isNumeric() || v->isBool()) return fallback;
  // Compared as a double before the cast, since converting an out-of-range double to int is
  // undefined. With limits 0 and 10, 1e12 gives 10 and 3.9 gives 3.
  const double d = v->asDouble();
  if (std::isnan(d)) return fallback;
  if (d <= lo) return lo;
  if (d >= hi) return hi;
  return static_cast<int>(d);
}

}  // namespace promotion
