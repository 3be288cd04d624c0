#pragma once
// Plays nothing, but keeps time: a source plays for its cue's length of game time.
#include "engine/audio.h"

namespace alpenglow::engine {

class SilentAudioDevice : public AudioDevice {
 public:
  bool silent() const override { return true; }
  bool Prepare(const std::string&, const PcmBuffer&) override { return true; }
  void Forget(const std::string&) override {}
  bool Play(int source, const std::string& name, const PcmBuffer& pcm, long long start_frame, bool loop, float volume) override;
  void Stop(int source) override;
  void SetVolume(int, float) override {}
  bool IsPlaying(int source) override;
  long long FramesPlayed(int source) override;
  void Advance(float seconds) override;

 private:
  struct State {
    bool playing = false;
    bool loop = false;
    double played = 0.0;  // frames
    long long left = 0;   // frames to the end (when not looping)
    int rate = 0;
  };
  State states_[Audio::kSources];
};

}  // namespace alpenglow::engine
