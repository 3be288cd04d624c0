#pragma once
// Plays cues through SDL_mixer: streamed cues (music) as the mixer's music, which honours the
// streams' LOOPSTART/LOOPLENGTH; effect and PCM cues as chunks on mixer channels, one channel
// each for the music and ambience sources and a few for the effect source's voices.
#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace alpenglow::engine {

class SdlAudioDevice : public AudioDevice {
 public:
  static constexpr int kChannels = 2 + Audio::kEffectVoices;

  SdlAudioDevice() = default;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
  ~SdlAudioDevice() override;

  // Opens the output; false (with a log line) when there is no sound device.
  bool Open(int rate = 44100);

  bool silent() const override { return false; }
  bool Prepare(const std::string& name, const DeviceCue& cue) override;
  void Forget(const std::string& name) override;
  bool Play(int source, const std::string& name, const DeviceCue& cue, long long start_frame, bool loop,
            float volume) override;
  void Stop(int source) override;
  void SetVolume(int source, float volume) override;
  bool IsPlaying(int source) override;
  long long FramesPlayed(int source) override;
  double OutputSeconds() const override;
  void Advance(float seconds) override;

 private:
  // A cue ready for a channel: bytes in the device's format, owned here or by a decoded chunk.
  struct Prepared {
    std::vector<uint8_t> bytes;
    Mix_Chunk* decoded = nullptr;
    const uint8_t* data() const;
    size_t size() const;
  };
  struct Channel {
    Mix_Chunk* view = nullptr;  // a chunk over the prepared bytes from the start frame on
    std::string cue;
    double cue_rate = 0.0;
    long long serial = 0;       // which voice started last
  };
  // The music stream: its bytes must outlive the mixer's use of them.
  struct Music {
    Mix_Music* music = nullptr;
    std::vector<uint8_t> bytes;
    int source = -1;
    int rate = 0;
    long long start = 0, last = 0, wraps = 0, wrap_length = 0;
  };
  static void CountEffect(int channel, void* stream, int length, void* user);
  static void CountOutput(void* user, uint8_t* stream, int length);
  bool PlayChunk(int channel, const std::string& name, const DeviceCue& cue, long long start_frame, bool loop,
                 float volume);
  bool PlayMusic(int source, const DeviceCue& cue, long long start_frame, bool loop, float volume);
  void StopChannel(int channel);
  void StopMusic();
  // The mixer channels of a source.
  int FirstChannel(int source) const { return source < Audio::kEffectSource ? source : Audio::kEffectSource; }
  int LastChannel(int source) const { return source < Audio::kEffectSource ? source : kChannels - 1; }
  long long MusicFrame() const;

  bool open_ = false;
  int rate_ = 0;
  int bytes_per_frame_ = 4;
  std::map<std::string, Prepared> prepared_;
  Channel channels_[kChannels];
  long long next_serial_ = 1;
  Music music_;
  // Device frames mixed per channel, and in all, counted on the audio thread.
  std::atomic<long long> mixed_[kChannels] = {};
  std::atomic<long long> output_frames_ = 0;
};

}  // namespace alpenglow::engine
