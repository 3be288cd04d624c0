/*
 * Keeps the registered cues and what each source was last told to play, while the device makes the
 * sound. Registration checks a cue, lets the device prepare it and then stores it; Play turns the
 * start time into a frame, records it in the source and passes it on. Play positions are that
 * start frame plus the frames the device has counted since. Sources refer to cues by name, so a
 * cue is taken off its sources before it goes. Source volumes are stored without the master
 * volume, which is multiplied in on the way to the device.
 */
#include "engine/audio.h"

#include <SDL_audio.h>

#include <algorithm>
#include <cstring>

#include "engine/engine_log.h"

namespace alpenglow::engine {

Audio::Audio(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

Audio::~Audio() {
  // Playback ends before the device is told to forget the cues it was using.
  StopAll();
  for (auto& [name, pcm] : cues_) device_->Forget(name);
}

bool Audio::Register(std::string name, Cue cue) {
  // The old cue goes first, which also stops sources playing it. If Prepare then fails, the name
  // is left without a cue.
  if (HasCue(name)) UnregisterCue(name);
  // The DeviceCue points into this local cue, which is moved into the map afterwards, so its
  // pointers hold only during the call.
  if (!device_->Prepare(name, cue.Device())) return false;
  cues_.emplace(std::move(name), std::move(cue));
  return true;
}

bool Audio::RegisterCue(std::string name, PcmBuffer pcm) {
  // The samples must make whole frames: five samples in stereo are refused. Together with the
  // empty test this guarantees at least one frame, which the modulo in Position relies on.
  if (name.empty() || pcm.channels < 1 || pcm.channels > 2 || pcm.sample_rate <= 0 || pcm.samples.empty() ||
      pcm.samples.size() % static_cast<size_t>(pcm.channels) != 0) {
    Log::Warning("audio: cue '" + name + "' has no usable sound");
    return false;
  }
  Cue cue;
  // Filled in before the move below, since frames() counts samples that the move takes away.
  cue.info = {pcm.sample_rate, pcm.channels, pcm.frames(), 0, 0, false};
  cue.pcm = std::move(pcm);
  return Register(std::move(name), std::move(cue));
}

bool Audio::RegisterOggCue(std::string name, const CueInfo& info, CueBytes bytes) {
  // Without a loop length the start must be 0 too. With 1000 frames and a loop start of 400, a
  // length of up to 600 fits.
  const bool loop_ok = info.loop_length == 0 ? info.loop_start == 0
                                             : info.loop_start >= 0 && info.loop_length <= info.frames - info.loop_start;
  if (name.empty() || !bytes || info.channels < 1 || info.channels > 2 || info.sample_rate <= 0 || info.frames <= 0 ||
      !loop_ok) {
    Log::Warning("audio: cue '" + name + "' has no usable sound");
    return false;
  }
  Cue cue;
  cue.info = info;
  cue.bytes = std::move(bytes);
  return Register(std::move(name), std::move(cue));
}

// The pointer leads into the map and stays valid until the cue is unregistered or its name
// registered again.
const CueInfo* Audio::Info(std::string_view name) const {
  auto it = cues_.find(name);
  return it == cues_.end() ? nullptr : &it->second.info;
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
  // Files with more channels are mixed down to two, the most RegisterCue accepts. The sample rate
  // is kept.
  pcm.channels = std::min<int>(wav.channels, 2);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, static_cast<Uint8>(pcm.channels),
                        wav.freq) < 0) {
    Log::Error("audio: cannot convert " + wav_path + ": " + SDL_GetError());
    SDL_FreeWAV(data);
    return false;
  }
  // SDL converts in place, so the buffer needs room for the largest intermediate size: going from
  // 8 to 16 bits alone doubles the data.
  std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(buffer.data(), data, length);
  SDL_FreeWAV(data);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Error("audio: cannot convert " + wav_path + ": " + SDL_GetError());
    return false;
  }
  // len_cvt is set only by a conversion; otherwise the loaded length already is the final one.
  int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
  pcm.samples.resize(static_cast<size_t>(bytes) / sizeof(int16_t));
  std::memcpy(pcm.samples.data(), buffer.data(), pcm.samples.size() * sizeof(int16_t));
  return RegisterCue(std::move(name), std::move(pcm));
}

void Audio::UnregisterCue(std::string_view name) {
  auto it = cues_.find(name);
  if (it == cues_.end()) return;
  // Stop clears the cue name, so no source is left naming the erased cue.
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
  const CueInfo& info = it->second.info;
  // 1500 ms at 44100 Hz is frame 66150. The cast comes before the multiplication, which could
  // overflow an int; a negative start counts as 0.
  long long start = static_cast<long long>(std::max(0, start_ms)) * info.sample_rate / 1000;
  // A start past the end comes back into the loop, or is the end.
  if (start >= info.frames) {
    if (info.loops_by_itself()) {
      // With 1000 frames and a loop of 600 from 400, start 1300 becomes 400 + 900 % 600 = 700.
      start = info.loop_start + (start - info.loop_start) % info.loop_length;
    } else {
      start = loop ? start % info.frames : info.frames;
    }
  }
  Source& s = sources_[source];
  // The effect source is left running because its new voice sounds beside the earlier ones.
  if (source != kEffectSource) device_->Stop(source);
  s = {it->first, start, loop, std::clamp(volume, 0.0f, 1.0f)};
  if (start >= info.frames) return true;  // starts past its end: over at once
  return device_->Play(source, it->first, it->second.Device(), start, loop, s.volume * master_);
}

void Audio::Stop(int source) {
  if (!ValidSource(source)) return;
  device_->Stop(source);
  // An empty cue name marks the source as idle; its volume stays as it was.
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

float Audio::Volume(int source) const { return ValidSource(source) ? sources_[source].volume : 0.0f; }

void Audio::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  // Device volumes are worked out afresh from the stored ones: a source at 0.5 under a master of
  // 0.5 is sent 0.25.
  for (int s = 0; s < kSources; ++s) device_->SetVolume(s, sources_[s].volume * master_);
}

// The cue last started here and not stopped since. One that ran to its end still counts, so Status
// asks the device as well.
const Audio::Cue* Audio::Playing(int source) const {
  if (!ValidSource(source) || sources_[source].cue.empty()) return nullptr;
  auto it = cues_.find(sources_[source].cue);
  return it == cues_.end() ? nullptr : &it->second;
}

PlaybackStatus Audio::Status(int source) {
  if (Playing(source) == nullptr) return PlaybackStatus::Stopped;
  return device_->IsPlaying(source) ? PlaybackStatus::Playing : PlaybackStatus::Stopped;
}

long long Audio::SamplesPlayed(int source) {
  const Cue* cue = Playing(source);
  if (cue == nullptr) return 0;
  const Source& s = sources_[source];
  const long long played = s.start_frame + device_->FramesPlayed(source);
  const bool loops = cue->info.loops_by_itself() || s.loop;
  // Without a loop the count is held at the cue's end, however far the device counts.
  return loops ? played : std::min(played, cue->info.frames);
}

long long Audio::Position(int source) {
  const Cue* cue = Playing(source);
  if (cue == nullptr) return 0;
  const CueInfo& info = cue->info;
  const long long played = sources_[source].start_frame + device_->FramesPlayed(source);
  if (info.loops_by_itself()) {
    const long long end = info.loop_start + info.loop_length;
    // The part before the loop plays once. With a loop of 600 from 400, played 2300 gives 400 +
    // 1900 % 600 = 500.
    return played < end ? played : info.loop_start + (played - info.loop_start) % info.loop_length;
  }
  if (sources_[source].loop) return played % info.frames;
  return std::min(played, info.frames);
}

int Audio::SamplingRate(int source) const {
  const Cue* cue = Playing(source);
  // An idle source gives 0, so check before dividing frames by the rate.
  return cue == nullptr ? 0 : cue->info.sample_rate;
}

// The name stays after a cue runs out, until Stop or the next Play.
std::string Audio::CurrentCue(int source) const { return ValidSource(source) ? sources_[source].cue : std::string(); }

}  // namespace alpenglow::engine
