/*
 * Estimates text width without a font: wide characters count one em, others half, newlines
 * nothing. At size 20, one wide and one narrow character give 30.
 */
#include "engine/text_measurer.h"
#include "core/utf8.h"

namespace alpenglow::engine {

float FixedWidthMeasurer::Width(std::string_view utf8, const TextStyle& style) {
  float em = static_cast<float>(style.size);
  float w = 0.0f;
  for (size_t pos = 0; pos < utf8.size();) {
    size_t len = 1;
    char32_t cp = DecodeUtf8At(utf8, pos, len);
    pos += len;
    if (cp == '\n') continue;
    w += IsWideCodepoint(cp) ? em : em * 0.5f;
  }
  return w;
}

}  // namespace alpenglow::engine
