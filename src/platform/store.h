// Key-value store: integer, boolean and string values by key, kept in one JSON
// object in the writable directory. Values live in memory; flush() replaces the
// file atomically (temporary file + rename), so a crash leaves the old or the new
// file whole. A damaged or unreadable file reads as empty and is moved aside to
// "<file>.damaged" (or "-2" and on, never over an earlier copy) before anything
// can overwrite it.
#pragma once
#include <memory>
#include <mutex>
#include <string>

namespace Json {
class Value;
}

namespace bg {

class Store {
 public:
  // Reads `path` at once (a missing file is an empty store).
  explicit Store(std::string path);
  ~Store();  // flushes values that were set but not yet flushed
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // The game's store: "store.json" in bg::files::writableDir(). Main thread.
  // Re-opened when the writable directory changed (tests set their own).
  static Store& shared();

  // A key holding another type reads as the default.
  int getInt(const std::string& key, int fallback = 0) const;
  bool getBool(const std::string& key, bool fallback = false) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;

  void setInt(const std::string& key, int value);
  void setBool(const std::string& key, bool value);
  void setString(const std::string& key, const std::string& value);

  // Writes the file; false when it could not be written (values stay in memory).
  bool flush();

  const std::string& path() const { return path_; }
  // True when the file found at load time was damaged and moved aside.
  bool damagedOnLoad() const { return damaged_; }

 private:
  void load();

  std::string path_;
  mutable std::mutex lock_;
  std::unique_ptr<Json::Value> values_;  // an object
  bool dirty_ = false;
  bool damaged_ = false;
  bool keepOff_ = false;  // a damaged file that could not be moved aside
};

}  // namespace bg
