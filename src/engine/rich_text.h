#pragma once
// Rich text: <color=#RRGGBB>…</color> (or #RRGGBBAA), <size=N>…</size>, <b>…</b>, <i>…</i>.
// Tags nest; a tag left open runs to the end of the text; anything that is not a well-formed
// tag (unknown names, bad values, a closing tag with nothing open) stays as plain text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"

namespace alpenglow::engine {

struct TextStyle {
  Color color = Color::White();
  int size = 32;  // pixel size in the reference layout
  bool bold = false;
  bool italic = false;
  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::string text;
  TextStyle style;
  bool operator==(const TextRun&) const = default;
};

// Adjacent runs of the same style are merged; empty runs are dropped.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);
// The text without its tags.
std::string StripRichText(std::string_view text);

}  // namespace alpenglow::engine
