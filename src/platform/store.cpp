#include "platform/store.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include <json/reader.h>
#include <json/writer.h>

#include "platform/files.h"

namespace bg {
namespace {

constexpr const char* kStoreFile = "store.json";

bool parseObject(const std::string& text, Json::Value& out) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  builder["failIfExtra"] = true;
  builder["rejectDupKeys"] = true;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  return reader->parse(text.data(), text.data() + text.size(), &out, &errors) && out.isObject();
}

}  // namespace

Store::Store(std::string path) : path_(std::move(path)), values_(std::make_unique<Json::Value>(Json::objectValue)) { load(); }

Store::~Store() {
  if (dirty_) flush();
}

Store& Store::shared() {
  static std::unique_ptr<Store> instance;
  const std::string path = files::writableDir() + kStoreFile;
  if (!instance || instance->path() != path) {
    instance.reset();  // flushes the old one first
    instance = std::make_unique<Store>(path);
  }
  return *instance;
}

void Store::load() {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;  // first start: empty
  std::string text;
  Json::Value parsed;
  if (files::readFile(path_, text) && parseObject(text, parsed)) {
    *values_ = std::move(parsed);
    return;
  }
  // Keep the damaged file for inspection instead of letting the next flush erase it.
  damaged_ = true;
  std::rename(path_.c_str(), (path_ + ".damaged").c_str());
}

int Store::getInt(const std::string& key, int fallback) const {
  std::lock_guard<std::mutex> hold(lock_);
  const Json::Value* v = values_->find(key.data(), key.data() + key.size());
  return v && v->isInt() ? v->asInt() : fallback;
}

bool Store::getBool(const std::string& key, bool fallback) const {
  std::lock_guard<std::mutex> hold(lock_);
  const Json::Value* v = values_->find(key.data(), key.data() + key.size());
  return v && v->isBool() ? v->asBool() : fallback;
}

std::string Store::getString(const std::string& key, const std::string& fallback) const {
  std::lock_guard<std::mutex> hold(lock_);
  const Json::Value* v = values_->find(key.data(), key.data() + key.size());
  return v && v->isString() ? v->asString() : fallback;
}

void Store::setInt(const std::string& key, int value) {
  std::lock_guard<std::mutex> hold(lock_);
  (*values_)[key] = value;
  dirty_ = true;
}

void Store::setBool(const std::string& key, bool value) {
  std::lock_guard<std::mutex> hold(lock_);
  (*values_)[key] = value;
  dirty_ = true;
}

void Store::setString(const std::string& key, const std::string& value) {
  std::lock_guard<std::mutex> hold(lock_);
  (*values_)[key] = value;
  dirty_ = true;
}

bool Store::flush() {
  std::lock_guard<std::mutex> hold(lock_);
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "  ";
  const std::string text = Json::writeString(builder, *values_) + "\n";
  if (!files::writeFileAtomic(path_, text)) return false;
  dirty_ = false;
  return true;
}

}  // namespace bg
