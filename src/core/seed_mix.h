#pragma once
// Spreading a seed's bits: seeds that differ in one bit (1, 2, 3, ... or the clock's close
// nanoseconds) give unrelated generators. The last step of splitmix64.
#include <cstdint>

namespace alpenglow {

// The odd step splitmix64 adds before it mixes (2^64 over the golden ratio).
inline constexpr uint64_t kSeedStep = 0x9e3779b97f4a7c15ull;

constexpr uint64_t MixSeedBits(uint64_t x) {
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

constexpr uint64_t SplitMix64(uint64_t x) { return MixSeedBits(x + kSeedStep); }

}  // namespace alpenglow
