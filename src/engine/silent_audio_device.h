#pragma once
// Plays nothing, but keeps time: a voice plays for its cue's length of game time (for ever when
// the cue loops), so positions, loops and ends behave as with sound.
#include <vector>

#include "engine/audio.h"

namespace alpenglow::engine {

class SilentAudioDevice : public AudioDevice {
 public:
  bool silent() const override { return true; }
  bool Prepare(const std::string&, const DeviceCue&) override { return true; }
  void Forget(const std::string&) override {}
  bool Play(int source, const std::string& name, const DeviceCue& cue, long long start_frame, bool loop,
            float volume) override;
  void Stop(int source) override;
  void SetVolume(int, float) override {}
  bool IsPlaying(int source) override;
  long long FramesPlayed(int source) override;
  double OutputSeconds() const override { return clock_; }
  void Advance(float seconds) override;

 private:
  struct Voice {
    bool loops = false;
    double played = 0.0;  // frames
    long long left = 0;   // frames to the end (when not looping)
    int rate = 0;
    bool playing() const { return loops || played < static_cast<double>(left); }
  };
  std::vector<Voice> voices_[Audio::kSources];  // the newest last
  double clock_ = 0.0;
};

}  // namespace alpenglow::engine
