#pragma once
// Plays cues through SDL_mixer, one mixer channel per playback source.
#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"

struct Mix_Chunk;

namespace alpenglow::engine {

class SdlAudioDevice : public AudioDevice {
 public:
  SdlAudioDevice() = default;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
  ~SdlAudioDevice() override;

  // Opens the output; false (with a log line) when there is no sound device.
  bool Open(int rate = 48000);

  bool silent() const override { return false; }
  bool Prepare(const std::string& name, const PcmBuffer& pcm) override;
  void Forget(const std::string& name) override;
  bool Play(int source, const std::string& name, const PcmBuffer& pcm, long long start_frame, bool loop, float volume) override;
  void Stop(int source) override;
  void SetVolume(int source, float volume) override;
  bool IsPlaying(int source) override;
  long long FramesPlayed(int source) override;

 private:
  struct Prepared {
    std::vector<uint8_t> bytes;  // in the device's format
    long long frames = 0;
  };
  static void CountEffect(int channel, void* stream, int length, void* user);

  bool open_ = false;
  int rate_ = 0;
  int bytes_per_frame_ = 4;
  std::map<std::string, Prepared> prepared_;
  Mix_Chunk* chunks_[Audio::kSources] = {};
  // Device frames mixed per source, counted on the audio thread.
  std::atomic<long long> mixed_[Audio::kSources] = {};
  double cue_rate_[Audio::kSources] = {};
};

}  // namespace alpenglow::engine
