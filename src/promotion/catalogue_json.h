// Reading the CDN's promotion documents without trusting their shape: a value
// of the wrong type reads as absent, so a hostile document cannot throw.
#pragma once
#include <json/value.h>

#include <string>

namespace promotion {

// false for broken JSON, or JSON nested beyond what we read.
bool parseDocument(const std::string& body, Json::Value& out);
// obj[key] when obj is an object and the value is a string, else fallback.
std::string textOf(const Json::Value& obj, const char* key, const std::string& fallback);
// obj[key] when obj is an object and the value has the type asked for, else a null value.
const Json::Value& objectOf(const Json::Value& obj, const char* key);
const Json::Value& arrayOf(const Json::Value& obj, const char* key);
// A number, clamped to [lo, hi]; fallback when absent or not a number.
int clampedIntOf(const Json::Value& obj, const char* key, int fallback, int lo, int hi);

}  // namespace promotion
