/*
 * Puts ex_cSound between the game and the audio layer: music and effects start only when it is
 * exactly 1, while stopping and releasing ignore it, so sound can still be silenced after the
 * setting goes off.
 */
#include "platform/audio.h"
#include "settings/settings.h"

namespace {

constexpr float kVolume = 0.5f;

// Named by the quit path; start-up preloads the ".ogg" effects, released below too.
constexpr const char* kQuitEffects[] = {"snd/cursor.wav", "snd/win.wav",    "snd/defeat.wav",
                                        "snd/dice.wav",   "snd/move.wav",   "snd/start.wav",
                                        "snd/myturn.wav", "snd/time.wav"};

}  // namespace

void playBackgroundMusic(const char* name) {
  if (ex_cSound != 1 || !name) return;
  // Set before the playing check, so a track that is already running gets this volume too.
  bg::audio::setMusicVolume(kVolume);
  if (bg::audio::isMusicPlaying()) return;  // the current track goes on
  bg::audio::playMusic(name, true);
}

void stopBackgroundMusic() {
  if (bg::audio::isMusicPlaying()) bg::audio::stopMusic();
}

void playEffect(const char* name) {
  if (ex_cSound != 1 || !name) return;
  bg::audio::setEffectsVolume(kVolume);
  bg::audio::playEffect(name, false, 1.0f);
}

void releaseAllEffect() {
  for (const char* name : kQuitEffects) bg::audio::unloadEffect(name);
  bg::audio::unloadAllEffects();
}
