#include "platform/store.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <utility>

#include <json/reader.h>
#include <json/writer.h>

#include "platform/files.h"

namespace bg {
namespace {

constexpr const char* kStoreFile = "store.json";
// A few keys and short strings; far more is not a file we wrote.
constexpr size_t kMaxStoreBytes = 1 << 20;

bool parseObject(const std::string& text, Json::Value& out) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  builder["failIfExtra"] = true;
  builder["rejectDupKeys"] = true;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  try {
    return reader->parse(text.data(), text.data() + text.size(), &out, &errors) && out.isObject();
  } catch (const std::exception&) {  // JsonCpp throws past its nesting limit
    return false;
  }
}

std::string storeText(const Json::Value& values) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "  ";
  return Json::writeString(builder, values) + "\n";
}

// A file is ours only if what a flush writes of it reads back the same: JsonCpp writes
// bytes that are not UTF-8 as replacement characters, so two keys that differ only
// there would come back as one duplicate, and the next start would lose the store.
bool readsBackAlike(const Json::Value& values) {
  Json::Value again;
  return parseObject(storeText(values), again) && again == values;
}

}  // namespace

Store::Store(std::string path) : path_(std::move(path)), values_(std::make_unique<Json::Value>(Json::objectValue)) { load(); }

Store::~Store() {
  if (dirty_) flush();
}

Store& Store::shared() {
  static std::unique_ptr<Store> instance;
  const std::string path = files::writableDir() + kStoreFile;
  // A changed directory destroys the old store, so references from earlier calls must not be kept
  // across such a change.
  if (!instance || instance->path() != path) {
    instance.reset();  // flushes the old one first
    instance = std::make_unique<Store>(path);
  }
  return *instance;
}

void Store::load() {
  std::string text, why;
  Json::Value parsed;
  if (files::readFile(path_, text, kMaxStoreBytes, why) && parseObject(text, parsed) && readsBackAlike(parsed)) {
    *values_ = std::move(parsed);
    return;
  }
  if (why == files::kNoSuchFile) return;  // first start: empty
  // Keep the damaged file for inspection instead of letting the next flush erase
  // it; when it cannot be moved, this run writes nothing over it.
  damaged_ = true;
  keepOff_ = files::moveAside(path_).empty();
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
  if (keepOff_) return false;
  if (!files::writeFileAtomic(path_, storeText(*values_))) return false;
  dirty_ = false;
  return true;
}

}  // namespace bg
