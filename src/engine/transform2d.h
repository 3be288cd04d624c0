#pragma once
// A 2D affine transform: scale, then rotate (degrees, clockwise on screen because y points down),
// then translate.
#include <cmath>
#include <numbers>

#include "engine/geometry.h"

namespace alpenglow::engine {

struct Transform2D {
  // Row-major 2x3 matrix [a b tx; c d ty].
  float a = 1, b = 0, tx = 0;
  float c = 0, d = 1, ty = 0;

  static Transform2D Make(Vec2 position, Vec2 scale, float rotation_degrees) {
    float r = rotation_degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, -sn * scale.y, position.x, sn * scale.x, cs * scale.y, position.y};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }

  // this ∘ o: apply o first, then this.
  Transform2D operator*(const Transform2D& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, a * o.tx + b * o.ty + tx,
            c * o.a + d * o.c, c * o.b + d * o.d, c * o.tx + d * o.ty + ty};
  }

  Transform2D Inverse() const {
    float det = a * d - b * c;
    if (det == 0.0f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, -(ia * tx + ib * ty), ic, id, -(ic * tx + id * ty)};
  }

  Vec2 Position() const { return {tx, ty}; }
  Vec2 Scale() const { return {std::sqrt(a * a + c * c), std::sqrt(b * b + d * d)}; }
  float RotationDegrees() const { return std::atan2(c, a) * 180.0f / std::numbers::pi_v<float>; }
};

}  // namespace alpenglow::engine
