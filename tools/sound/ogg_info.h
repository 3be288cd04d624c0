#pragma once
// What a bank records of an Ogg Vorbis stream: channels, rate, exact sample count, and the
// loop points from its LOOPSTART/LOOPLENGTH comments (in samples).
#include <cstdint>
#include <span>
#include <string>

namespace alpenglow {

struct OggInfo {
  int channels = 0;
  int sample_rate = 0;
  uint64_t samples = 0;
  uint64_t loop_start = 0;
  uint64_t loop_length = 0;
};

bool ReadOggInfo(std::span<const uint8_t> bytes, OggInfo& out, std::string& error);

}  // namespace alpenglow
