#include "engine/audio.h"

#include <SDL_audio.h>

#include <algorithm>
#include <cstring>

#include "engine/engine_log.h"

namespace alpenglow::engine {

Audio::Audio(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

Audio::~Audio() {
  StopAll();
  for (auto& [name, pcm] : cues_) device_->Forget(name);
}

bool Audio::RegisterCue(std::string name, PcmBuffer pcm) {
  if (name.empty() || pcm.channels < 1 || pcm.channels > 2 || pcm.sample_rate <= 0 || pcm.samples.empty() ||
      pcm.samples.size() % static_cast<size_t>(pcm.channels) != 0) {
    Log::Warning("audio: cue '" + name + "' has no usable sound");
    return false;
  }
  if (HasCue(name)) UnregisterCue(name);
  if (!device_->Prepare(name, pcm)) return false;
  cues_.emplace(std::move(name), std::move(pcm));
  return true;
}

bool Audio::RegisterCueFromWav(std::string name, const std::string& wav_path) {
  SDL_AudioSpec wav;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(wav_path.c_str(), &wav, &data, &length)) {
    Log::Error("audio: cannot read " + wav_path + ": " + SDL_GetError());
    return false;
  }
  PcmBuffer pcm;
  pcm.sample_rate = wav.freq;
  pcm.channels = std::min<int>(wav.channels, 2);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, static_cast<Uint8>(pcm.channels),
                        wav.freq) < 0) {
    Log::Error("audio: cannot convert " + wav_path + ": " + SDL_GetError());
    SDL_FreeWAV(data);
    return false;
  }
  std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(buffer.data(), data, length);
  SDL_FreeWAV(data);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Error("audio: cannot convert " + wav_path + ": " + SDL_GetError());
    return false;
  }
  int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
  pcm.samples.resize(static_cast<size_t>(bytes) / sizeof(int16_t));
  std::memcpy(pcm.samples.data(), buffer.data(), pcm.samples.size() * sizeof(int16_t));
  return RegisterCue(std::move(name), std::move(pcm));
}

void Audio::UnregisterCue(std::string_view name) {
  auto it = cues_.find(name);
  if (it == cues_.end()) return;
  for (int s = 0; s < kSources; ++s) {
    if (sources_[s].cue == name) Stop(s);
  }
  device_->Forget(it->first);
  cues_.erase(it);
}

bool Audio::Play(int source, std::string_view cue, float volume, int start_ms, bool loop) {
  if (!ValidSource(source)) {
    Log::Warning("audio: no playback source " + std::to_string(source));
    return false;
  }
  auto it = cues_.find(cue);
  if (it == cues_.end()) {
    Log::Warning("audio: unknown cue '" + std::string(cue) + "'");
    return false;
  }
  const PcmBuffer& pcm = it->second;
  long long start = static_cast<long long>(std::max(0, start_ms)) * pcm.sample_rate / 1000;
  if (start >= pcm.frames()) start = loop ? start % pcm.frames() : pcm.frames();
  Source& s = sources_[source];
  device_->Stop(source);
  s = {it->first, start, loop, std::clamp(volume, 0.0f, 1.0f)};
  if (start >= pcm.frames()) return true;  // starts past its end: over at once
  return device_->Play(source, it->first, pcm, start, loop, s.volume * master_);
}

void Audio::Stop(int source) {
  if (!ValidSource(source)) return;
  device_->Stop(source);
  sources_[source].cue.clear();
}

void Audio::StopAll() {
  for (int s = 0; s < kSources; ++s) Stop(s);
}

void Audio::SetVolume(int source, float volume) {
  if (!ValidSource(source)) return;
  sources_[source].volume = std::clamp(volume, 0.0f, 1.0f);
  device_->SetVolume(source, sources_[source].volume * master_);
}

void Audio::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  for (int s = 0; s < kSources; ++s) device_->SetVolume(s, sources_[s].volume * master_);
}

PlaybackStatus Audio::Status(int source) {
  if (!ValidSource(source) || sources_[source].cue.empty()) return PlaybackStatus::Stopped;
  return device_->IsPlaying(source) ? PlaybackStatus::Playing : PlaybackStatus::Stopped;
}

long long Audio::SamplesPlayed(int source) {
  if (!ValidSource(source) || sources_[source].cue.empty()) return 0;
  const Source& s = sources_[source];
  auto it = cues_.find(s.cue);
  if (it == cues_.end()) return 0;
  long long length = it->second.frames();
  long long position = s.start_frame + device_->FramesPlayed(source);
  if (s.loop) return length > 0 ? position % length : 0;
  return std::min(position, length);
}

int Audio::SamplingRate(int source) const {
  if (!ValidSource(source) || sources_[source].cue.empty()) return 0;
  auto it = cues_.find(sources_[source].cue);
  return it == cues_.end() ? 0 : it->second.sample_rate;
}

std::string Audio::CurrentCue(int source) const { return ValidSource(source) ? sources_[source].cue : std::string(); }

}  // namespace alpenglow::engine
