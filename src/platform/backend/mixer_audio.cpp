/*
 * Keeps loaded effects by name and one music track, and plays them through SDL_mixer. Loading a
 * short effect also builds pitch-shifted copies, which non-looping plays then rotate through. The
 * state lives in file-level variables without a lock, and open() must succeed before a load or
 * play does anything; until then those calls return without touching the mixer. The original
 * chunks belong to the effects table, the copies to the variants table.
 */
#include "platform/backend/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace bg::audio::backend {
namespace {

bool g_open = false;
std::unordered_map<std::string, Mix_Chunk*> g_effects;

// Short effects played again and again (a checker set down, a button) get two copies a
// little lower and higher in pitch; plays take them in turn, so no two in a row are alike.
constexpr float kVariantRates[] = {0.96f, 1.04f};
constexpr Uint32 kVariedUpToMs = 400;
struct Varied {
  std::vector<Mix_Chunk*> chunks;  // the original first
  size_t next = 0;
};
std::unordered_map<std::string, Varied> g_variants;
Mix_Music* g_music = nullptr;
std::string g_musicPath;

// Rounds to the nearest of SDL_mixer's steps, 0 to 128: 0.3 gives 38.4 + 0.5, so 38.
int mixVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

// Mix_GetChunk also returns the last chunk of a channel that has finished, so Mix_Playing is asked
// too.
void haltChannelsOf(Mix_Chunk* chunk) {
  const int channels = Mix_AllocateChannels(-1);
  for (int ch = 0; ch < channels; ++ch) {
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) Mix_HaltChannel(ch);
  }
}

// The chunk resampled by rate (above 1: shorter and higher), linear between samples;
// null unless the device takes 16-bit samples.
Mix_Chunk* resampled(const Mix_Chunk* in, float rate) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&freq, &format, &channels) || format != AUDIO_S16SYS || channels <= 0) return nullptr;
  const auto* src = reinterpret_cast<const Sint16*>(in->abuf);
  const size_t frames = in->alen / (sizeof(Sint16) * size_t(channels));
  const size_t outFrames = size_t(float(frames) / rate);
  if (frames < 2 || outFrames < 2) return nullptr;
  const Uint32 bytes = Uint32(outFrames * size_t(channels) * sizeof(Sint16));
  auto* out = static_cast<Sint16*>(SDL_malloc(bytes));
  if (!out) return nullptr;
  for (size_t f = 0; f < outFrames; ++f) {
    const float at = float(f) * rate;
    // At a rate of 0.96, 960 frames become 1000, and the last one reads position 959.04. There i
    // is held at 958 so that i + 1 stays inside the source, and t is cut from 1.04 to 1, which
    // gives the last source frame.
    const size_t i = std::min(size_t(at), frames - 2);
    const float t = std::min(at - float(i), 1.0f);
    for (int c = 0; c < channels; ++c) {
      const float a = src[i * channels + c], b = src[(i + 1) * channels + c];
      out[f * channels + c] = Sint16(a + (b - a) * t);
    }
  }
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  if (!chunk) {
    SDL_free(out);
    return nullptr;
  }
  chunk->allocated = 1;  // Mix_FreeChunk frees the samples too
  chunk->abuf = reinterpret_cast<Uint8*>(out);
  chunk->alen = bytes;
  chunk->volume = in->volume;
  return chunk;
}

void makeVariants(const std::string& name, Mix_Chunk* chunk) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return;
  // Measured in the device's format, to which the loader has converted the samples. At 44100 Hz,
  // 16-bit stereo, 70560 bytes are exactly 400 ms and still get copies.
  const Uint32 ms = Uint32(1000.0 * chunk->alen / (double(freq) * channels * SDL_AUDIO_BITSIZE(format) / 8));
  if (ms > kVariedUpToMs) return;
  Varied v;
  v.chunks.push_back(chunk);
  for (float rate : kVariantRates)
    if (Mix_Chunk* c = resampled(chunk, rate)) v.chunks.push_back(c);
  if (v.chunks.size() > 1) g_variants.emplace(name, std::move(v));
}

void freeVariants(const std::string& name) {
  auto found = g_variants.find(name);
  if (found == g_variants.end()) return;
  // Starts at 1: entry 0 is the original, which g_effects owns and the caller frees.
  for (size_t i = 1; i < found->second.chunks.size(); ++i) {
    haltChannelsOf(found->second.chunks[i]);
    Mix_FreeChunk(found->second.chunks[i]);
  }
  g_variants.erase(found);
}

}  // namespace

bool open() {
  if (g_open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Undoes the steps that worked, so a later call can try again from the start.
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
  for (auto& [name, chunk] : g_effects) {
    freeVariants(name);
    Mix_FreeChunk(chunk);
  }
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
  // A name already loaded keeps its sound, even when path differs.
  if (g_effects.count(name)) return true;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return false;
  g_effects.emplace(name, chunk);
  makeVariants(name, chunk);
  return true;
}

void freeEffect(const std::string& name) {
  auto found = g_effects.find(name);
  if (found == g_effects.end()) return;
  freeVariants(name);
  haltChannelsOf(found->second);
  Mix_FreeChunk(found->second);
  g_effects.erase(found);
}

void playEffect(const std::string& name, bool loop, float volume) {
  auto found = g_effects.find(name);
  if (!g_open || found == g_effects.end()) return;
  Mix_Chunk* chunk = found->second;
  if (auto v = g_variants.find(name); v != g_variants.end() && !loop) {
    // 1, 0.96, 1, 1.04, ...: the sound's own pitch every other play
    const size_t k = v->second.next++ % 4;
    chunk = v->second.chunks[k % 2 == 0 ? 0 : std::min(k / 2 + 1, v->second.chunks.size() - 1)];
  }
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  // With no free channel the result is -1 and the sound is dropped. Passing -1 on to Mix_Volume
  // would change the volume of all channels.
  if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

int effectVersions(const std::string& name) {
  if (!g_effects.count(name)) return 0;
  auto v = g_variants.find(name);
  return v == g_variants.end() ? 1 : int(v->second.chunks.size());
}

void stopEffects() {
  if (g_open) Mix_HaltChannel(-1);
}

bool playMusic(const std::string& path, bool loop, float volume) {
  if (!g_open) return false;
  // A failed load leaves no track and an empty path, so the next call tries again. The same path
  // skips the load and starts the track from the beginning.
  if (!g_music || g_musicPath != path) {
    Mix_HaltMusic();
    if (g_music) Mix_FreeMusic(g_music);
    g_music = Mix_LoadMUS(path.c_str());
    g_musicPath = g_music ? path : std::string();
    if (!g_music) return false;
  }
  Mix_VolumeMusic(mixVolume(volume));
  return Mix_PlayMusic(g_music, loop ? -1 : 0) == 0;
}

void stopMusic() {
  if (g_open) Mix_HaltMusic();  // the track stays loaded for the next play
}

// Mix_PlayingMusic also counts a paused track as playing.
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
