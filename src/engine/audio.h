#pragma once
// Sound output: cues (named PCM buffers) played on three playback sources with a volume, a
// start time in milliseconds and a loop switch; status and play position per source. The
// device is SDL_mixer in a window and silent headless; the bookkeeping here is shared.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace alpenglow::engine {

struct PcmBuffer {
  int sample_rate = 48000;
  int channels = 2;               // 1 or 2
  std::vector<int16_t> samples;   // interleaved
  long long frames() const { return channels > 0 ? static_cast<long long>(samples.size()) / channels : 0; }
};

enum class PlaybackStatus { Stopped, Playing };

// The device side; sources are numbered 0..kSources-1.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual bool silent() const = 0;
  // Prepares a cue for playing; called once when it is registered.
  virtual bool Prepare(const std::string& name, const PcmBuffer& pcm) = 0;
  virtual void Forget(const std::string& name) = 0;
  // Plays from `start_frame` of the cue.
  virtual bool Play(int source, const std::string& name, const PcmBuffer& pcm, long long start_frame, bool loop, float volume) = 0;
  virtual void Stop(int source) = 0;
  virtual void SetVolume(int source, float volume) = 0;
  virtual bool IsPlaying(int source) = 0;
  // Frames of the cue played since Play (looping counts on past the end).
  virtual long long FramesPlayed(int source) = 0;
  // Time passing for devices without a clock of their own.
  virtual void Advance(float /*seconds*/) {}
};

class Audio {
 public:
  static constexpr int kSources = 3;

  explicit Audio(std::unique_ptr<AudioDevice> device);
  ~Audio();

  bool RegisterCue(std::string name, PcmBuffer pcm);
  // A cue from a WAV file; false with an error line when it cannot be read.
  bool RegisterCueFromWav(std::string name, const std::string& wav_path);
  bool HasCue(std::string_view name) const { return cues_.find(name) != cues_.end(); }
  void UnregisterCue(std::string_view name);

  // Unknown cues and sources log a warning and return false; nothing plays then.
  bool Play(int source, std::string_view cue, float volume = 1.0f, int start_ms = 0, bool loop = false);
  void Stop(int source);
  void StopAll();
  // Linear volume 0..1 of one source; the master volume multiplies every source.
  void SetVolume(int source, float volume);
  void SetMasterVolume(float volume);
  float master_volume() const { return master_; }

  PlaybackStatus Status(int source);
  // Play position in frames of the cue (start time included; wraps when looping).
  long long SamplesPlayed(int source);
  int SamplingRate(int source) const;
  std::string CurrentCue(int source) const;

  void Update(float seconds) { device_->Advance(seconds); }
  bool silent() const { return device_->silent(); }

 private:
  struct Source {
    std::string cue;
    long long start_frame = 0;
    bool loop = false;
    float volume = 1.0f;
  };
  bool ValidSource(int source) const { return source >= 0 && source < kSources; }

  std::unique_ptr<AudioDevice> device_;
  std::map<std::string, PcmBuffer, std::less<>> cues_;
  Source sources_[kSources];
  float master_ = 1.0f;
};

}  // namespace alpenglow::engine
