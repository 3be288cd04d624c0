#include "engine/silent_audio_device.h"

namespace alpenglow::engine {

bool SilentAudioDevice::Play(int source, const std::string&, const PcmBuffer& pcm, long long start_frame, bool loop, float) {
  if (source < 0 || source >= Audio::kSources) return false;
  states_[source] = {true, loop, 0.0, pcm.frames() - start_frame, pcm.sample_rate};
  return true;
}

void SilentAudioDevice::Stop(int source) {
  if (source >= 0 && source < Audio::kSources) states_[source] = {};
}

bool SilentAudioDevice::IsPlaying(int source) {
  return source >= 0 && source < Audio::kSources && states_[source].playing;
}

long long SilentAudioDevice::FramesPlayed(int source) {
  if (source < 0 || source >= Audio::kSources) return 0;
  return static_cast<long long>(states_[source].played);
}

void SilentAudioDevice::Advance(float seconds) {
  for (State& s : states_) {
    if (!s.playing) continue;
    s.played += static_cast<double>(seconds) * s.rate;
    if (!s.loop && s.played >= static_cast<double>(s.left)) {
      s.played = static_cast<double>(s.left);
      s.playing = false;
    }
  }
}

}  // namespace alpenglow::engine
