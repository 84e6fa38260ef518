/*
 * Keeps the two base addresses behind one mutex, trims trailing slashes as they are stored, and
 * gives out copies made under the lock.
 */
#include "bridge/endpoints.h"

#include <mutex>

namespace bg::endpoints {
namespace {

std::mutex lock;
std::string cdn, policy;

std::string trimmed(std::string base) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

}  // namespace

void setCdnBase(const std::string& base) {
  std::lock_guard<std::mutex> hold(lock);
  cdn = trimmed(base);
}

std::string cdnBase() {
  std::lock_guard<std::mutex> hold(lock);
  return cdn;
}

std::string cdnUrl(const std::string& path) {
  // cdnBase() takes the lock itself; holding it here too would deadlock, as std::mutex is not
  // recursive.
  std::string base = cdnBase();
  return base.empty() ? std::string() : base + path;
}

void setPolicyWeb(const std::string& base) {
  std::lock_guard<std::mutex> hold(lock);
  policy = trimmed(base);
}

std::string policyWeb() {
  std::lock_guard<std::mutex> hold(lock);
  return policy;
}

}  // namespace bg::endpoints
