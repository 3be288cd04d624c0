/*
 * Imitates playback by counting frames. Play records a voice under its source, Advance moves the
 * voices on by the time given, and the queries read those counts, so nothing progresses between
 * calls to Advance.
 */
#include "engine/silent_audio_device.h"

#include <algorithm>

namespace alpenglow::engine {

bool SilentAudioDevice::Play(int source, const std::string&, const DeviceCue& cue, long long start_frame, bool loop,
                             float) {
  if (source < 0 || source >= Audio::kSources) return false;
  std::vector<Voice>& v = voices_[source];
  // Only the effect source layers voices; elsewhere a new cue replaces the old one.
  if (source != Audio::kEffectSource) v.clear();
  // Ended voices go first, so the limit below drops the oldest voice only when all the places are
  // still playing.
  std::erase_if(v, [](const Voice& x) { return !x.playing(); });
  if (static_cast<int>(v.size()) >= Audio::kEffectVoices) v.erase(v.begin());
  // Counting restarts at zero from start_frame: 48000 frames begun at 12000 leave 36000 to play.
  v.push_back({loop || cue.info.loops_by_itself(), 0.0, cue.info.frames - start_frame, cue.info.sample_rate});
  return true;
}

void SilentAudioDevice::Stop(int source) {
  if (source >= 0 && source < Audio::kSources) voices_[source].clear();
}

bool SilentAudioDevice::IsPlaying(int source) {
  if (source < 0 || source >= Audio::kSources) return false;
  const std::vector<Voice>& v = voices_[source];
  return std::any_of(v.begin(), v.end(), [](const Voice& x) { return x.playing(); });
}

long long SilentAudioDevice::FramesPlayed(int source) {
  if (source < 0 || source >= Audio::kSources || voices_[source].empty()) return 0;
  return static_cast<long long>(voices_[source].back().played);
}

void SilentAudioDevice::Advance(float seconds) {
  clock_ += seconds;
  for (std::vector<Voice>& v : voices_) {
    for (Voice& x : v) {
      if (!x.playing()) continue;
      x.played += static_cast<double>(seconds) * x.rate;
      // A finished voice stops exactly at its end, while a looping one counts on past its length.
      if (!x.loops) x.played = std::min(x.played, static_cast<double>(x.left));
    }
  }
}

}  // namespace alpenglow::engine
