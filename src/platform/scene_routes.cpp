/*
 * Keeps a table from names to scene factories and builds a scene, or swaps the running one, by
 * looking its name up.
 */
#include "platform/scene_routes.h"

#include <map>

#include "platform/director.h"

namespace bg::routes {
namespace {

std::map<std::string, Factory>& table() {
  static std::map<std::string, Factory> factories;
  return factories;
}

}  // namespace

void registerScene(const std::string& name, Factory factory) { table()[name] = std::move(factory); }

bool has(const std::string& name) { return table().count(name) != 0; }

Scene* create(const std::string& name) {
  auto it = table().find(name);
  // An empty factory counts as unregistered here, although has() finds its name.
  if (it == table().end() || !it->second) return nullptr;
  return it->second();
}

bool replaceWith(const std::string& name) {
  Scene* scene = create(name);
  // The scene is built first, so a failure never reaches the director.
  if (!scene) return false;
  Director::instance().replaceScene(scene);
  return true;
}

void clear() { table().clear(); }

}  // namespace bg::routes
