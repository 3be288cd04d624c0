#pragma once
// 8-bit RGBA colour.
#include <cstdint>
#include <optional>
#include <string_view>

namespace alpenglow::engine {

struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr bool operator==(const Color&) const = default;

  // The same colour with its alpha multiplied by factor (clamped to 0..1).
  constexpr Color Faded(float factor) const {
    float f = factor < 0.0f ? 0.0f : (factor > 1.0f ? 1.0f : factor);
    return {r, g, b, static_cast<uint8_t>(static_cast<float>(a) * f + 0.5f)};
  }
  // The same colour with red, green and blue multiplied by factor (rounded down, at most 255):
  // darker below 1, brighter above. Alpha is kept.
  constexpr Color Shaded(float factor) const {
    auto m = [factor](uint8_t v) {
      const float x = static_cast<float>(v) * factor;
      return static_cast<uint8_t>(x < 0.0f ? 0.0f : (x > 255.0f ? 255.0f : x));
    };
    return {m(r), m(g), m(b), a};
  }

  static constexpr Color White() { return {255, 255, 255, 255}; }
  static constexpr Color Black() { return {0, 0, 0, 255}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// "#RRGGBB" or "#RRGGBBAA" (the leading '#' is optional); nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace alpenglow::engine
