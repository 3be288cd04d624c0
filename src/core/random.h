#pragma once
// A seeded random source. Integers are uniform in the half-open range [min, max); floats in
// [0, 1); lists are shuffled by giving each element an independent key.
//
// Two streams never mix: the rules of a climb draw only from the climb's own generator
// (`ClimbContext::Rand()`, seeded by the run state at every climb reset), and everything that
// only looks or sounds (movers, flights, balloons, the stage) draws from `Looks()`. So a window
// that draws for its looks never changes the climb that a seed gives.
#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace alpenglow {

class GameContext;

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) : engine_(seed) {}

  void Seed(uint64_t seed) { engine_.seed(seed); }

  // Uniform integer in [min, max); returns min when the range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(max) - 1);
    return static_cast<int>(d(engine_));
  }

  // Uniform float in [0, 1).
  float Value() {
    // 24 random bits give every float of [0, 1) with the spacing of 2^-24; never 1.0.
    return static_cast<float>(engine_() >> 40) * (1.0f / 16777216.0f);
  }

  // Shuffle by independent random sort keys (a stable sort keeps ties in their old order).
  template <typename T>
  void ShuffleByKeys(std::vector<T>& items) {
    std::vector<std::pair<float, size_t>> keys;
    keys.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) keys.emplace_back(Value(), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> out;
    out.reserve(items.size());
    for (const auto& k : keys) out.push_back(std::move(items[k.second]));
    items = std::move(out);
  }

  uint64_t NextBits() { return engine_(); }

  // The source for looks and sounds, never for a rule: the one of the newest living context that
  // keeps its own (a game does), else the process's.
  static Random& Looks();
  // The current context keeps looks of its own from now on (a fresh stream from the usual seed);
  // they go with it.
  static void KeepOwnLooks();
  // The context whose looks `Looks()` gives: what draws from them for long lives there too.
  static GameContext& LooksContext();
  [[deprecated("rules draw from ClimbContext::Rand(), looks from Random::Looks()")]] static Random& Global() {
    return Looks();
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace alpenglow
