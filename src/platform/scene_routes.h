// Named scene factories, registered at start-up. A scene goes on to "the title"
// or "the splash" through here, so no scene folder includes another.
#pragma once
#include <functional>
#include <string>

namespace bg {
class Scene;
}

namespace bg::routes {

inline constexpr const char* kSplash = "splash";
inline constexpr const char* kTitle = "title";
inline constexpr const char* kSetup = "setup";
inline constexpr const char* kMatch = "match";
inline constexpr const char* kAgree = "agree";
inline constexpr const char* kMore = "more";
// The match scene carrying on the game saved at its last turn start; none when no game was saved.
inline constexpr const char* kResume = "resume";

// Builds a new scene, or returns null when it cannot be built.
using Factory = std::function<Scene*()>;

// A second registration under a name replaces the first.
void registerScene(const std::string& name, Factory factory);
bool has(const std::string& name);
// A new scene from the named factory; null if none is registered or it fails.
Scene* create(const std::string& name);
// Replaces the running scene (between frames) with a new named scene.
// false, and nothing changes, when no such scene can be built.
bool replaceWith(const std::string& name);
// Forgets every factory (tests).
void clear();

}  // namespace bg::routes
