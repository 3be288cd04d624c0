/*
 * Shapes the ground line and the ridges behind it from seeded one-dimensional noise, so the same
 * look gives the same land. The constructor fixes each ridge's depth, seed and size; Ground and
 * RidgeHeight then answer for an x by summing a few frequencies of the noise over a slope set by
 * the look's rise.
 */
#include "presentation/terrain.h"

#include <cmath>

namespace alpenglow::presentation {
namespace {

float Lattice(uint32_t seed, int32_t i) {
  uint32_t h = seed ^ (static_cast<uint32_t>(i) * 0x27d4eb2du);
  h ^= h >> 15;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  // The top 24 bits divided by 2^23 run from 0 to just under 2, so the result lies in [-1, 1).
  return static_cast<float>(h >> 8) / 8388608.0f - 1.0f;
}

}  // namespace

float RidgeNoise(uint32_t seed, float x) {
  // Floor, not truncation, keeps t in range left of zero: x = -0.25 gives cell -1 and t = 0.75.
  float fl = std::floor(x);
  auto i = static_cast<int32_t>(fl);
  float t = x - fl;
  // Smoothstep has zero slope at both ends, so neighbouring cells join without a kink.
  float s = t * t * (3.0f - 2.0f * t);
  return Lattice(seed, i) + (Lattice(seed, i + 1) - Lattice(seed, i)) * s;
}

Terrain::Terrain(const TerrainLook& look) : look_(look) {
  // Depths and sizes grow together so every ridge shows a similar height on screen.
  static constexpr float kDepth[kRidges] = {5.0f, 14.0f, 32.0f, 70.0f, 150.0f, 320.0f};
  for (int i = 0; i < kRidges; ++i) {
    float d = kDepth[i];
    // Depth 5 gives a scale of 1, depth 32 about 3.1.
    float k = (d + 8.0f) / 13.0f;
    Ridge& r = ridges_[static_cast<size_t>(i)];
    r.z = d;
    r.seed = look.seed * (2654435761u + static_cast<uint32_t>(i) * 40503u) + static_cast<uint32_t>(i);
    r.base = (0.4f + 0.25f * static_cast<float>(i)) * k;
    r.amplitude = (1.2f + 0.9f * look.roughness) * k * (i == kRidges - 1 ? 1.6f : 1.0f);
    r.wavelength = (3.0f + 2.0f * (1.0f - look.roughness)) * k;
  }
}

float Terrain::Ground(float x) const {
  float bumps = 0.18f * RidgeNoise(look_.seed, x * 0.45f) + 0.05f * RidgeNoise(look_.seed + 17u, x * 1.7f);
  return look_.rise * x + bumps;
}

float Terrain::RidgeHeight(int i, float x) const {
  const Ridge& r = ridges_[static_cast<size_t>(i)];
  float u = x / r.wavelength;
  float n = RidgeNoise(r.seed, u) * 0.65f + RidgeNoise(r.seed + 1u, u * 2.3f) * 0.25f * (0.5f + look_.roughness) +
            RidgeNoise(r.seed + 2u, u * 5.1f) * 0.1f * look_.roughness;
  // Ridges climb with the route too, slower the farther they are.
  float climb = look_.rise * x * (1.0f - 0.15f * static_cast<float>(i));
  return r.base + climb + r.amplitude * (0.55f + n);
}

}  // namespace alpenglow::presentation
