#pragma once
// The terrain of a place: the walked-on ground line (what "Ground" queries answer) and the
// ridges behind it, all shaped from the terrain look's seed.
#include <array>
#include <cstdint>

#include "presentation/place_look.h"

namespace alpenglow::presentation {

// Smooth value noise in about [-1, 1].
float RidgeNoise(uint32_t seed, float x);

class Terrain {
 public:
  static constexpr int kRidges = 6;
  struct Ridge {
    float z;          // depth
    float base;       // height of the ridge foot above the ground at x = 0
    float amplitude;  // peak height
    float wavelength;
    uint32_t seed;
  };

  Terrain() = default;
  explicit Terrain(const TerrainLook& look);

  // Height of the walked-on ground at x.
  float Ground(float x) const;
  // Top of ridge i (0 nearest) at x.
  float RidgeHeight(int i, float x) const;
  const Ridge& ridge(int i) const { return ridges_[static_cast<size_t>(i)]; }
  const TerrainLook& look() const { return look_; }

 private:
  TerrainLook look_;
  std::array<Ridge, kRidges> ridges_{};
};

}  // namespace alpenglow::presentation
