/*
 * Turns styled runs into positioned lines. LayoutText flattens the runs into one glyph per code
 * point, splits them at newlines, and lets WrapParagraph cut each paragraph into index spans. Each
 * span then becomes a line made of one piece per stretch of equal style. Alignment comes last,
 * since without a maximum width it depends on the widest line.
 */
#include "engine/text_layout.h"

#include <algorithm>

#include "core/utf8.h"

namespace alpenglow::engine {
namespace {

// The original bytes are kept beside the code point, so text is rebuilt without encoding it again;
// style is an index into the list of distinct styles.
struct Glyph {
  char32_t cp;
  std::string utf8;
  int style;
};

bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

bool NoBreakBefore(char32_t cp) {
  static constexpr std::u32string_view kClosing =
      U"、。，．・：；？！ー…‥）」』】〕〉》’”ゝゞヽヾ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ)]},.!?:;";
  return kClosing.find(cp) != std::u32string_view::npos;
}

bool NoBreakAfter(char32_t cp) {
  static constexpr std::u32string_view kOpening = U"（「『【〔〈《‘“([{";
  return kOpening.find(cp) != std::u32string_view::npos;
}

// The order of the tests matters: a space allows a break even next to punctuation, and punctuation
// overrules the freedom around wide characters. Breaking on both sides of a space also makes each
// space a unit of its own, which WrapParagraph relies on.
bool BreakBetween(char32_t prev, char32_t cur) {
  if (IsSpace(prev) || IsSpace(cur)) return true;
  if (NoBreakBefore(cur) || NoBreakAfter(prev)) return false;
  return IsWideCodepoint(prev) || IsWideCodepoint(cur);
}

// Holds references only, so the glyphs and styles must outlive it.
class Measure {
 public:
  Measure(const std::vector<Glyph>& glyphs, const std::vector<TextStyle>& styles, TextMeasurer& m)
      : glyphs_(glyphs), styles_(styles), m_(m) {}

  // Width of glyphs [from, to), measured per stretch of one style.
  float Range(size_t from, size_t to) const {
    float w = 0.0f;
    size_t k = from;
    while (k < to) {
      int style = glyphs_[k].style;
      std::string text;
      for (; k < to && glyphs_[k].style == style; ++k) text += glyphs_[k].utf8;
      w += m_.Width(text, styles_[static_cast<size_t>(style)]);
    }
    return w;
  }

 private:
  const std::vector<Glyph>& glyphs_;
  const std::vector<TextStyle>& styles_;
  TextMeasurer& m_;
};

struct LineSpan {
  size_t from;
  size_t to;
};

// Greedy filling of one paragraph [from, to) into lines.
void WrapParagraph(const std::vector<Glyph>& g, size_t from, size_t to, float max_width, const Measure& measure,
                   std::vector<LineSpan>& lines) {
  // Summed float widths can drift a little, and this margin keeps text that just fits from
  // wrapping.
  constexpr float kSlack = 0.01f;
  // Units: stretches between break opportunities.
  std::vector<LineSpan> units;
  size_t start = from;
  for (size_t k = from + 1; k < to; ++k) {
    if (BreakBetween(g[k - 1].cp, g[k].cp)) {
      units.push_back({start, k});
      start = k;
    }
  }
  if (start < to) units.push_back({start, to});
  // An empty paragraph still yields one empty span, so a blank line keeps its place.
  if (units.empty() || max_width <= 0.0f) {
    lines.push_back({from, to});
    return;
  }
  size_t line_from = from, line_to = from;
  float line_w = 0.0f;
  bool wrapped = false;  // the current line was started by wrapping
  // Closes the current line and leaves its start at the old, untrimmed end; callers then set both
  // marks to where the next line begins.
  auto finish = [&] {
    // Spaces at the end of a wrapped line do not count.
    size_t end = line_to;
    while (end > line_from && IsSpace(g[end - 1].cp)) --end;
    lines.push_back({line_from, end});
    line_from = line_to;
    line_w = 0.0f;
    wrapped = true;
  };
  for (const LineSpan& u : units) {
    bool space = IsSpace(g[u.from].cp);
    if (space && wrapped && line_to == line_from) {
      // No spaces at the start of a wrapped line.
      line_from = line_to = u.to;
      continue;
    }
    float w = measure.Range(u.from, u.to);
    // With one unit of width per character and a maximum of 4, "aaa bb" takes "aaa" and the space,
    // then "bb" would reach 6. The line closes as "aaa" and "bb" starts the next.
    if (line_w + w <= max_width + kSlack) {
      line_to = u.to;
      line_w += w;
      continue;
    }
    // A space that does not fit ends the line and is dropped, belonging to neither line.
    if (space) {
      line_to = u.from;
      finish();
      line_from = line_to = u.to;
      continue;
    }
    if (line_to > line_from) {
      finish();
      line_from = line_to = u.from;
    }
    if (w <= max_width + kSlack) {
      line_to = u.to;
      line_w = w;
      continue;
    }
    // Wider than a whole line: break between characters.
    for (size_t k = u.from; k < u.to; ++k) {
      float cw = measure.Range(k, k + 1);
      // Requiring a non-empty line puts at least one character on each, even when a single one is
      // wider than the maximum. At width 4, "abcdef" becomes "abcd" and "ef", and later units may
      // still join "ef".
      if (line_to > line_from && line_w + cw > max_width + kSlack) {
        finish();
        line_from = line_to = k;
      }
      line_to = k + 1;
      line_w += cw;
    }
  }
  // When the last unit was a dropped space nothing is left over, and no empty line is added.
  if (line_to > line_from || !wrapped) {
    size_t end = line_to;
    lines.push_back({line_from, end});
  }
}

}  // namespace

std::string LayoutLine::PlainText() const {
  std::string out;
  for (const LayoutPiece& p : pieces) out += p.text;
  return out;
}

TextLayout LayoutText(const std::vector<TextRun>& runs, const TextStyle& base, TextMeasurer& measurer,
                      const TextLayoutOptions& options) {
  std::vector<TextStyle> styles;
  std::vector<Glyph> glyphs;
  for (const TextRun& run : runs) {
    // Equal styles share one index, so neighbouring runs of the same style merge into one piece.
    auto it = std::find(styles.begin(), styles.end(), run.style);
    int style = static_cast<int>(it - styles.begin());
    if (it == styles.end()) styles.push_back(run.style);
    for (size_t pos = 0; pos < run.text.size();) {
      size_t len = 1;
      char32_t cp = DecodeUtf8At(run.text, pos, len);
      // Dropping carriage returns makes CR LF count as a single line break.
      if (cp != '\r') glyphs.push_back({cp, run.text.substr(pos, len), style});
      pos += len;
    }
  }
  Measure measure(glyphs, styles, measurer);

  std::vector<LineSpan> spans;
  size_t para = 0;
  // Runs one step past the end so that the last paragraph is closed too: "a\n" gives two lines,
  // and empty text gives one.
  for (size_t k = 0; k <= glyphs.size(); ++k) {
    if (k == glyphs.size() || glyphs[k].cp == '\n') {
      WrapParagraph(glyphs, para, k, options.max_width, measure, spans);
      para = k + 1;
    }
  }

  TextLayout layout;
  float y = 0.0f;
  for (const LineSpan& span : spans) {
    LayoutLine line;
    line.y = y;
    float x = 0.0f;
    float height = 0.0f;
    size_t k = span.from;
    while (k < span.to) {
      int style = glyphs[k].style;
      LayoutPiece piece;
      piece.style = styles[static_cast<size_t>(style)];
      for (; k < span.to && glyphs[k].style == style; ++k) piece.text += glyphs[k].utf8;
      piece.x = x;
      piece.width = measurer.Width(piece.text, piece.style);
      x += piece.width;
      height = std::max(height, measurer.LineHeight(piece.style.size));
      line.baseline = std::max(line.baseline, measurer.Ascent(piece.style.size));
      line.pieces.push_back(std::move(piece));
    }
    // Pieces with a smaller ascent move down to the shared baseline: beside an ascent of 16, one
    // of 8 gets y = 8.
    for (LayoutPiece& p : line.pieces) p.y = line.baseline - measurer.Ascent(p.style.size);
    // A blank line has no piece to take a size from, so the base style supplies its height.
    if (line.pieces.empty()) {
      height = measurer.LineHeight(base.size);
      line.baseline = measurer.Ascent(base.size);
    }
    line.width = x;
    line.height = height * options.line_spacing;
    y += line.height;
    layout.width = std::max(layout.width, line.width);
    layout.lines.push_back(std::move(line));
  }
  layout.height = y;

  if (options.align != TextAlign::Left) {
    float box = options.max_width > 0.0f ? options.max_width : layout.width;
    for (LayoutLine& line : layout.lines) {
      // In a box of 100, a line of 60 moves by 40 to the right edge, or by 20 when centred. Only
      // the pieces move; the line's width stays as measured.
      float shift = box - line.width;
      if (options.align == TextAlign::Center) shift *= 0.5f;
      for (LayoutPiece& p : line.pieces) p.x += shift;
    }
  }
  return layout;
}

}  // namespace alpenglow::engine
