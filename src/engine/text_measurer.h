#pragma once
// How wide a piece of text is. The font back end measures with the real font; without a font
// a fixed-width estimate keeps layouts sensible.
#include <string_view>

#include "engine/rich_text.h"

namespace alpenglow::engine {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width in reference pixels of one line of plain text in this style.
  virtual float Width(std::string_view utf8, const TextStyle& style) = 0;
  // Distance between two baselines for this pixel size.
  virtual float LineHeight(int size) = 0;
  // Height from the top of a line to its baseline for this pixel size.
  virtual float Ascent(int size) { return static_cast<float>(size) * 0.8f; }
};

// Narrow characters half an em, wide (CJK, full-width) characters one em, lines 1.25 em.
class FixedWidthMeasurer : public TextMeasurer {
 public:
  float Width(std::string_view utf8, const TextStyle& style) override;
  float LineHeight(int size) override { return static_cast<float>(size) * 1.25f; }
  float Ascent(int size) override { return static_cast<float>(size) * 1.0f; }
};

}  // namespace alpenglow::engine
