/*
 * Plays effects and one music track through the mixer backend, and keeps its own record of what is
 * loaded, playing and how loud, so the queries still work without a sound device. All calls share
 * one state object. The device is opened by the first call that needs it, and the result of that
 * attempt stands until shutdown() clears the state. Plays enter the log and the trace before the
 * file is looked up, so a missing file is recorded too.
 */
#include "platform/audio.h"

#include <algorithm>
#include <set>

#include "platform/backend/mixer_audio.h"
#include "platform/files.h"
#include "platform/trace.h"

namespace bg::audio {
namespace {

// Kept here rather than asked of the mixer so a silent run behaves the same.
struct State {
  // Tells "not tried yet" from "tried and failed", so a failed open is not repeated on every play.
  bool tried = false;
  bool device = false;
  std::set<std::string> effects;
  std::string music;
  bool musicOn = false;  // asked to play and not stopped (used when silent)
  float effectsVolume = 1.0f;
  float musicVolume = 1.0f;
  bool paused = false;
  std::vector<PlayRecord> log;
};

State& state() {
  static State s;
  return s;
}

bool device() {
  State& s = state();
  if (!s.tried) {
    s.tried = true;
    s.device = backend::open();
  }
  return s.device;
}

// Loads on demand, as a play of a name that was never preloaded does.
bool ensureEffect(const std::string& file) {
  State& s = state();
  if (s.effects.count(file)) return true;
  const std::string path = files::assetPath(file);
  if (path.empty()) return false;
  // Without a device the name still counts as loaded once its asset path is found.
  if (device() && !backend::loadEffect(file, path)) return false;
  s.effects.insert(file);
  return true;
}

}  // namespace

bool hasDevice() { return device(); }

void shutdown() {
  backend::close();
  // Volumes, pause flag and log go back to their defaults too, and a later call may open the
  // device again.
  state() = State{};
}

void preloadEffect(const std::string& file) { ensureEffect(file); }

void unloadEffect(const std::string& file) {
  backend::freeEffect(file);
  state().effects.erase(file);
}

void unloadAllEffects() {
  // Loops over a copy, because unloadEffect() erases from the set itself.
  for (const std::string& file : loadedEffects()) unloadEffect(file);
}

bool isEffectLoaded(const std::string& file) { return state().effects.count(file) != 0; }

std::vector<std::string> loadedEffects() {
  const auto& effects = state().effects;
  return {effects.begin(), effects.end()};
}

void playEffect(const std::string& file, bool loop, float gain) {
  State& s = state();
  // An effects volume of 0.5 with gain 0.8 plays and logs 0.4; a gain above 1 counts as 1, so it
  // can only lower the volume.
  const float volume = s.effectsVolume * std::clamp(gain, 0.0f, 1.0f);
  s.log.push_back({PlayRecord::Kind::Effect, file, loop, volume});
  trace::emit("sound", file);
  if (ensureEffect(file)) backend::playEffect(file, loop, volume);
}

void stopAllEffects() { backend::stopEffects(); }

void setEffectsVolume(float volume) { state().effectsVolume = std::clamp(volume, 0.0f, 1.0f); }

float effectsVolume() { return state().effectsVolume; }

void playMusic(const std::string& file, bool loop) {
  State& s = state();
  s.log.push_back({PlayRecord::Kind::Music, file, loop, s.musicVolume});
  trace::emit("music", file);
  // Kept even when the start fails; currentMusic() then still answers empty, as musicOn is false.
  s.music = file;
  const std::string path = files::assetPath(file);
  if (!device()) {
    s.musicOn = !path.empty();  // silently "playing" from here on
    return;
  }
  s.musicOn = !path.empty() && backend::playMusic(path, loop, s.musicVolume);
  // A track started while paused is held at once and waits for resumeAll().
  if (s.musicOn && s.paused) backend::pauseAll();
}

void stopMusic() {
  State& s = state();
  if (!s.music.empty()) trace::emit("music", "stop");
  backend::stopMusic();
  s.music.clear();
  s.musicOn = false;
}

// This query also updates the state: it notices that a track has ended and forgets its name, so a
// later stopMusic() emits no trace.
bool isMusicPlaying() {
  State& s = state();
  if (!s.musicOn) return false;
  // A track played once ends by itself.
  if (s.device && !backend::musicPlaying()) {
    s.musicOn = false;
    s.music.clear();
  }
  return s.musicOn;
}

std::string currentMusic() { return isMusicPlaying() ? state().music : std::string(); }

// Reaches the playing track at once, whereas setEffectsVolume() only affects effects started
// later.
void setMusicVolume(float volume) {
  state().musicVolume = std::clamp(volume, 0.0f, 1.0f);
  backend::setMusicVolume(state().musicVolume);
}

float musicVolume() { return state().musicVolume; }

void pauseAll() {
  state().paused = true;
  backend::pauseAll();
}

void resumeAll() {
  state().paused = false;
  backend::resumeAll();
}

bool paused() { return state().paused; }

std::vector<PlayRecord> playLog() { return state().log; }

void clearPlayLog() { state().log.clear(); }

}  // namespace bg::audio
