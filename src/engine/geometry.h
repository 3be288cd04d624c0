/*
 * Float vector and rectangle arithmetic, passed around by value. A rectangle is stored as a corner
 * and a size, so its right and bottom edges are worked out as x + w and y + h on each use.
 */
#pragma once
// Plain 2D value types. Positions are in the 1920x1080 reference layout, x right, y down.
#include <algorithm>
#include <cmath>

namespace alpenglow::engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float ix, float iy) : x(ix), y(iy) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;

  // Component-wise product (scales).
  constexpr Vec2 Scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
// t is not clamped, so values outside 0..1 extrapolate: Lerp(10, 20, 1.5) gives 25.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  constexpr bool operator==(const Rect&) const = default;
  // Left and top edges are inside, right and bottom are not: with x = 0 and w = 10, p.x = 10 is
  // outside and belongs to a neighbour starting there.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr bool Empty() const { return w <= 0.0f || h <= 0.0f; }
  // The overlap of two rectangles (empty when they do not meet).
  Rect Intersect(const Rect& o) const {
    float left = std::max(x, o.x), top = std::max(y, o.y);
    float right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
    // Spans 0..10 and 15..20 give left 15 and right 10; the -5 is clamped to 0, so Empty() holds.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
  }
};

}  // namespace alpenglow::engine
