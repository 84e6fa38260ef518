// Sound effects and background music through SDL_mixer. Main thread only.
// File names are asset paths such as "snd/dice.ogg". Without a sound device the
// calls still keep state and the play log, and nothing is heard.
#pragma once
#include <string>
#include <vector>

namespace bg::audio {

// What was asked to play, in order: effects and music (never stops).
struct PlayRecord {
  enum class Kind { Effect, Music } kind;
  std::string file;
  bool loop;
  float volume;  // 0..1 as set for that kind when it was asked (times the gain for effects)
};

// Opens the device on first use of any call; true when sound can be heard.
bool hasDevice();
// Closes the device and frees every loaded sound (application end).
void shutdown();

void preloadEffect(const std::string& file);
void unloadEffect(const std::string& file);
void unloadAllEffects();
bool isEffectLoaded(const std::string& file);
std::vector<std::string> loadedEffects();
// Loads the file when needed; gain 0..1 scales the effects volume.
void playEffect(const std::string& file, bool loop = false, float gain = 1.0f);
void stopAllEffects();
void setEffectsVolume(float volume);  // 0..1
float effectsVolume();

// Starts `file` (replacing any track that plays).
void playMusic(const std::string& file, bool loop = true);
// Stops the track; its data stays loaded for the next play of the same file.
void stopMusic();
// True while a track plays or is paused.
bool isMusicPlaying();
std::string currentMusic();  // file of the playing track, empty when none
void setMusicVolume(float volume);  // 0..1
float musicVolume();

// Application background / foreground.
void pauseAll();
void resumeAll();
bool paused();

std::vector<PlayRecord> playLog();
void clearPlayLog();

}  // namespace bg::audio
