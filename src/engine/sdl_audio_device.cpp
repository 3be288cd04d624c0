#include "engine/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/engine_log.h"

namespace alpenglow::engine {
namespace {
SdlAudioDevice* g_device = nullptr;  // the mixer has one device; effects find it here
}

SdlAudioDevice::~SdlAudioDevice() {
  if (!open_) return;
  for (int s = 0; s < Audio::kSources; ++s) Stop(s);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_device = nullptr;
}

bool SdlAudioDevice::Open(int rate) {
  if (open_) return true;
  if (g_device) {
    Log::Error("audio: a sound device is open already");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("audio: no sound system: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(rate, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Warning(std::string("audio: no sound device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  rate_ = freq;
  bytes_per_frame_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  Mix_AllocateChannels(Audio::kSources);
  open_ = true;
  g_device = this;
  return true;
}

bool SdlAudioDevice::Prepare(const std::string& name, const PcmBuffer& pcm) {
  if (!open_) return true;  // nothing to prepare for; Play will fail quietly
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(pcm.channels), pcm.sample_rate, format,
                        static_cast<Uint8>(channels), freq) < 0) {
    Log::Error("audio: cannot convert cue " + name + ": " + SDL_GetError());
    return false;
  }
  size_t in_bytes = pcm.samples.size() * sizeof(int16_t);
  Prepared p;
  p.bytes.resize(in_bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(p.bytes.data(), pcm.samples.data(), in_bytes);
  cvt.buf = p.bytes.data();
  cvt.len = static_cast<int>(in_bytes);
  if (cvt.needed) {
    if (SDL_ConvertAudio(&cvt) != 0) {
      Log::Error("audio: cannot convert cue " + name + ": " + SDL_GetError());
      return false;
    }
    p.bytes.resize(static_cast<size_t>(cvt.len_cvt));
  } else {
    p.bytes.resize(in_bytes);
  }
  p.frames = static_cast<long long>(p.bytes.size()) / bytes_per_frame_;
  prepared_[name] = std::move(p);
  return true;
}

void SdlAudioDevice::Forget(const std::string& name) { prepared_.erase(name); }

void SdlAudioDevice::CountEffect(int channel, void*, int length, void* user) {
  auto* self = static_cast<SdlAudioDevice*>(user);
  if (channel >= 0 && channel < Audio::kSources) self->mixed_[channel] += length / self->bytes_per_frame_;
}

bool SdlAudioDevice::Play(int source, const std::string& name, const PcmBuffer& pcm, long long start_frame, bool loop,
                          float volume) {
  if (!open_) return false;
  auto it = prepared_.find(name);
  if (it == prepared_.end()) return false;
  Stop(source);
  // The start time in device frames; the chunk views the prepared bytes from there.
  long long device_start = start_frame * rate_ / std::max(1, pcm.sample_rate);
  if (device_start >= it->second.frames) return false;
  size_t offset = static_cast<size_t>(device_start) * static_cast<size_t>(bytes_per_frame_);
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(it->second.bytes.data() + offset, static_cast<Uint32>(it->second.bytes.size() - offset));
  if (!chunk) {
    Log::Error(std::string("audio: ") + Mix_GetError());
    return false;
  }
  chunks_[source] = chunk;
  mixed_[source] = 0;
  cue_rate_[source] = pcm.sample_rate;
  Mix_Volume(source, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
  Mix_RegisterEffect(source, &SdlAudioDevice::CountEffect, nullptr, this);
  if (Mix_PlayChannel(source, chunk, loop ? -1 : 0) < 0) {
    Log::Error(std::string("audio: ") + Mix_GetError());
    return false;
  }
  return true;
}

void SdlAudioDevice::Stop(int source) {
  if (!open_ || source < 0 || source >= Audio::kSources) return;
  Mix_HaltChannel(source);
  if (chunks_[source]) {
    // Quick-loaded chunks do not own their bytes; this frees the chunk only.
    Mix_FreeChunk(chunks_[source]);
    chunks_[source] = nullptr;
  }
}

void SdlAudioDevice::SetVolume(int source, float volume) {
  if (!open_ || source < 0 || source >= Audio::kSources) return;
  Mix_Volume(source, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

bool SdlAudioDevice::IsPlaying(int source) {
  return open_ && source >= 0 && source < Audio::kSources && Mix_Playing(source) != 0;
}

long long SdlAudioDevice::FramesPlayed(int source) {
  if (source < 0 || source >= Audio::kSources || rate_ <= 0) return 0;
  return static_cast<long long>(static_cast<double>(mixed_[source].load()) * cue_rate_[source] / rate_);
}

}  // namespace alpenglow::engine
