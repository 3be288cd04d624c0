#pragma once
// Small banks made in memory for the bank tests and the fuzz seeds.
#include <cstdint>
#include <string>
#include <vector>

#include "sound/bank/sound_bank.h"

namespace alpenglow::testing {

inline SoundBank::Input FakeCue(const std::string& name, CueKind kind, uint64_t samples, uint64_t loop_start = 0,
                                uint64_t loop_length = 0, size_t bytes = 16) {
  SoundBank::Input in;
  in.cue.name = name;
  in.cue.kind = kind;
  in.cue.samples = samples;
  in.cue.loop_start = loop_start;
  in.cue.loop_length = loop_length;
  in.data.assign({'O', 'g', 'g', 'S'});
  while (in.data.size() < bytes) in.data.push_back(static_cast<uint8_t>(in.data.size() * 7));
  return in;
}

// Two cues: an effect and a looping stream.
inline std::vector<uint8_t> TwoCueBank() {
  std::vector<SoundBank::Input> cues;
  cues.push_back(FakeCue("CardPop", CueKind::Effect, 4410));
  cues.push_back(FakeCue("Woods1", CueKind::Stream, 441000, 44100, 352800, 40));
  std::vector<uint8_t> out;
  std::string error;
  SoundBank::Write(std::move(cues), out, error);
  return out;
}

}  // namespace alpenglow::testing
