/*
 * Plays named sound effects and one music track through SDL_mixer, keeping the loaded sounds in
 * shared globals. open() must succeed before the load and play calls have any effect, and close()
 * frees what was loaded and allows a later open(). Effects are loaded once under a name and then
 * played by that name, while playMusic() loads its track on demand and keeps it.
 */
#include "platform/backend/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <unordered_map>

namespace bg::audio::backend {
namespace {

bool g_open = false;
std::unordered_map<std::string, Mix_Chunk*> g_effects;
Mix_Music* g_music = nullptr;
std::string g_musicPath;

// Rounds to the nearest step of SDL_mixer's 0 to 128 range: 0.7 gives 89.6 + 0.5, cut to 90.
int mixVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

void haltChannelsOf(Mix_Chunk* chunk) {
  // An argument of -1 only asks for the channel count.
  const int channels = Mix_AllocateChannels(-1);
  for (int ch = 0; ch < channels; ++ch) {
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) Mix_HaltChannel(ch);
  }
}

}  // namespace

bool open() {
  if (g_open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(16);
  g_open = true;
  return true;
}

void close() {
  if (!g_open) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [name, chunk] : g_effects) Mix_FreeChunk(chunk);
  g_effects.clear();
  if (g_music) Mix_FreeMusic(g_music);
  g_music = nullptr;
  g_musicPath.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

bool loadEffect(const std::string& name, const std::string& path) {
  if (!g_open) return false;
  if (g_effects.count(name)) return true;
  // Needs the open device, since SDL_mixer converts the samples to its format. A name already
  // loaded keeps its first sound, even if the path differs.
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return false;
  g_effects.emplace(name, chunk);
  return true;
}

void freeEffect(const std::string& name) {
  auto found = g_effects.find(name);
  if (found == g_effects.end()) return;
  haltChannelsOf(found->second);
  Mix_FreeChunk(found->second);
  g_effects.erase(found);
}

void playEffect(const std::string& name, bool loop, float volume) {
  auto found = g_effects.find(name);
  if (!g_open || found == g_effects.end()) return;
  // When all 16 channels are busy this returns -1 and the effect is dropped. The volume belongs to
  // the channel, so it is set again for each play.
  const int channel = Mix_PlayChannel(-1, found->second, loop ? -1 : 0);
  if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void stopEffects() {
  if (g_open) Mix_HaltChannel(-1);
}

bool playMusic(const std::string& path, bool loop, float volume) {
  if (!g_open) return false;
  if (!g_music || g_musicPath != path) {
    Mix_HaltMusic();
    if (g_music) Mix_FreeMusic(g_music);
    g_music = Mix_LoadMUS(path.c_str());
    // A failed load leaves no path, so the next call tries again.
    g_musicPath = g_music ? path : std::string();
    if (!g_music) return false;
  }
  Mix_VolumeMusic(mixVolume(volume));
  return Mix_PlayMusic(g_music, loop ? -1 : 0) == 0;
}

void stopMusic() {
  if (g_open) Mix_HaltMusic();  // the track stays loaded for the next play
}

// Paused music still counts as playing.
bool musicPlaying() { return g_open && Mix_PlayingMusic() != 0; }

void setMusicVolume(float volume) {
  if (g_open) Mix_VolumeMusic(mixVolume(volume));
}

void pauseAll() {
  if (!g_open) return;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void resumeAll() {
  if (!g_open) return;
  Mix_Resume(-1);
  Mix_ResumeMusic();
}

}  // namespace bg::audio::backend
