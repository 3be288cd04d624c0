#pragma once
// Lays rich text out in lines: explicit line breaks, and wrapping to a width at spaces or
// between any two CJK characters (Japanese has no spaces). A word wider than the whole width
// is broken between characters. Closing punctuation never starts a line and opening brackets
// never end one.
#include <string>
#include <vector>

#include "engine/rich_text.h"
#include "engine/text_measurer.h"

namespace alpenglow::engine {

enum class TextAlign { Left, Center, Right };

struct TextLayoutOptions {
  float max_width = 0.0f;     // 0 or less: no wrapping
  TextAlign align = TextAlign::Left;
  float line_spacing = 1.0f;  // multiplies each line's height
  bool operator==(const TextLayoutOptions&) const = default;
};

struct LayoutPiece {
  std::string text;
  TextStyle style;
  float x = 0.0f;  // from the left edge of the block
  float y = 0.0f;  // top of the piece below the top of its line (pieces share a baseline)
  float width = 0.0f;
};

struct LayoutLine {
  std::vector<LayoutPiece> pieces;
  float y = 0.0f;  // top of the line from the top of the block
  float width = 0.0f;
  float height = 0.0f;
  float baseline = 0.0f;  // below the top of the line
  // The line's text without styles (tests, debugging).
  std::string PlainText() const;
};

struct TextLayout {
  std::vector<LayoutLine> lines;
  float width = 0.0f;   // widest line
  float height = 0.0f;  // sum of line heights
};

TextLayout LayoutText(const std::vector<TextRun>& runs, const TextStyle& base, TextMeasurer& measurer,
                      const TextLayoutOptions& options);

}  // namespace alpenglow::engine
