#pragma once
// Sound output: cues played on three playback sources with a volume, a start time in
// milliseconds and a loop switch; status, play position and samples played per source. A cue
// is PCM in memory or an Ogg Vorbis stream read when it is needed: an effect cue (decoded when
// registered) or a streamed one (music, decoded as it plays). A cue may loop by itself (its own
// loop points, as the music's LOOPSTART/LOOPLENGTH); the loop switch makes a cue without them
// loop whole. The device is SDL_mixer in a window and silent headless, where a source plays for
// its cue's length of game time; the bookkeeping here is shared.
#include <cstdint>
#include <functional>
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

struct CueInfo {
  int sample_rate = 44100;
  int channels = 2;
  long long frames = 0;
  long long loop_start = 0;   // the cue's own loop; length 0: it has none
  long long loop_length = 0;
  bool streamed = false;      // decoded as it plays rather than held decoded in memory
  bool loops_by_itself() const { return loop_length > 0; }
};

// Fetches a cue's Ogg bytes (from its bank file) when the device needs them.
using CueBytes = std::function<bool(std::vector<uint8_t>& out)>;

// What the device sees of a cue: PCM, or Ogg bytes to fetch.
struct DeviceCue {
  const CueInfo& info;
  const PcmBuffer* pcm = nullptr;
  const CueBytes* bytes = nullptr;
};

enum class PlaybackStatus { Stopped, Playing };

// The device side; sources are numbered 0..kSources-1. The effect source plays several
// voices at once; the others one.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual bool silent() const = 0;
  // Prepares a cue for playing; called once when it is registered.
  virtual bool Prepare(const std::string& name, const DeviceCue& cue) = 0;
  virtual void Forget(const std::string& name) = 0;
  // Plays from `start_frame` of the cue; on the effect source, beside what already plays.
  virtual bool Play(int source, const std::string& name, const DeviceCue& cue, long long start_frame, bool loop,
                    float volume) = 0;
  virtual void Stop(int source) = 0;
  virtual void SetVolume(int source, float volume) = 0;
  virtual bool IsPlaying(int source) = 0;
  // Frames of the newest voice played since Play, counting on through every loop.
  virtual long long FramesPlayed(int source) = 0;
  // Seconds of sound the device has put out since it opened (its own clock).
  virtual double OutputSeconds() const { return 0.0; }
  // Once a frame; time passing for devices without a clock of their own.
  virtual void Advance(float /*seconds*/) {}
};

class Audio {
 public:
  static constexpr int kSources = 3;
  static constexpr int kEffectSource = 2;  // the one source with several voices
  static constexpr int kEffectVoices = 8;

  explicit Audio(std::unique_ptr<AudioDevice> device);
  ~Audio();

  bool RegisterCue(std::string name, PcmBuffer pcm);
  // A cue from a WAV file; false with an error line when it cannot be read.
  bool RegisterCueFromWav(std::string name, const std::string& wav_path);
  // A cue of Ogg Vorbis data described by `info`, fetched through `bytes` when needed.
  bool RegisterOggCue(std::string name, const CueInfo& info, CueBytes bytes);
  bool HasCue(std::string_view name) const { return cues_.find(name) != cues_.end(); }
  const CueInfo* Info(std::string_view name) const;
  void UnregisterCue(std::string_view name);

  // Unknown cues and sources log a warning and return false; nothing plays then.
  bool Play(int source, std::string_view cue, float volume = 1.0f, int start_ms = 0, bool loop = false);
  void Stop(int source);
  void StopAll();
  // Linear volume 0..1 of one source; the master volume multiplies every source.
  void SetVolume(int source, float volume);
  float Volume(int source) const;
  void SetMasterVolume(float volume);
  float master_volume() const { return master_; }

  PlaybackStatus Status(int source);
  // Where in the cue the source plays now, in frames: the start time included, brought back
  // into the loop when the cue loops.
  long long Position(int source);
  // Frames played since the start of the cue, the start time included; never wraps, so it
  // tells how long a looping cue has sounded.
  long long SamplesPlayed(int source);
  int SamplingRate(int source) const;
  std::string CurrentCue(int source) const;
  double OutputSeconds() const { return device_->OutputSeconds(); }

  void Update(float seconds) { device_->Advance(seconds); }
  bool silent() const { return device_->silent(); }

 private:
  struct Cue {
    CueInfo info;
    PcmBuffer pcm;  // empty for Ogg cues
    CueBytes bytes;
    DeviceCue Device() const { return {info, bytes ? nullptr : &pcm, bytes ? &bytes : nullptr}; }
  };
  struct Source {
    std::string cue;
    long long start_frame = 0;
    bool loop = false;
    float volume = 1.0f;
  };
  bool ValidSource(int source) const { return source >= 0 && source < kSources; }
  bool Register(std::string name, Cue cue);
  const Cue* Playing(int source) const;

  std::unique_ptr<AudioDevice> device_;
  std::map<std::string, Cue, std::less<>> cues_;
  Source sources_[kSources];
  float master_ = 1.0f;
};

}  // namespace alpenglow::engine
