// SDL_mixer behind bg::audio. Paths are full file paths; effects are keyed by
// the game's name for them. Main thread only.
#pragma once
#include <string>

namespace bg::audio::backend {

bool open();   // idempotent; false when no sound device can be opened
void close();  // frees every sound and closes the device

bool loadEffect(const std::string& name, const std::string& path);
void freeEffect(const std::string& name);
void playEffect(const std::string& name, bool loop, float volume);
void stopEffects();
// How many versions of an effect plays take turns with: 1, or 3 for a short effect
// (its own pitch and copies a little lower and higher); 0 when it is not loaded.
int effectVersions(const std::string& name);

bool playMusic(const std::string& path, bool loop, float volume);
void stopMusic();
bool musicPlaying();
void setMusicVolume(float volume);

void pauseAll();
void resumeAll();

}  // namespace bg::audio::backend
