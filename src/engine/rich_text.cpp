/*
 * Splits marked-up text into runs of a single style. ParseRichText looks for angle brackets and
 * hands what is between them to ParseTag; open colours and sizes sit on stacks, bold and italic
 * are counted, and the style of the next piece is worked out from these. A tag that cannot be used
 * stays in the output as plain text. StripRichText runs the same parse and joins the pieces.
 */
#include "engine/rich_text.h"

#include <charconv>
#include <optional>

namespace alpenglow::engine {
namespace {

constexpr int kMaxTextSize = 512;

enum class TagKind { Color, Size, Bold, Italic };

struct Tag {
  TagKind kind;
  bool closing = false;
  Color color;
  int size = 0;
};

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

// The tag inside '<' and '>' (exclusive), or nothing when it is not one of ours.
std::optional<Tag> ParseTag(std::string_view body) {
  Tag tag{TagKind::Color};
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  std::string_view name = body, value;
  bool has_value = false;
  if (size_t eq = body.find('='); eq != std::string_view::npos) {
    name = body.substr(0, eq);
    value = Unquote(body.substr(eq + 1));
    has_value = true;
  }
  // Names must match exactly, so capitals or a space inside the brackets make the tag plain text.
  if (name == "color") tag.kind = TagKind::Color;
  else if (name == "size") tag.kind = TagKind::Size;
  else if (name == "b") tag.kind = TagKind::Bold;
  else if (name == "i") tag.kind = TagKind::Italic;
  else return std::nullopt;
  if (tag.closing) {
    if (has_value) return std::nullopt;
    return tag;
  }
  switch (tag.kind) {
    case TagKind::Color: {
      if (!has_value || value.empty() || value.front() != '#') return std::nullopt;
      auto c = ParseHexColor(value);
      if (!c) return std::nullopt;
      tag.color = *c;
      return tag;
    }
    case TagKind::Size: {
      if (!has_value) return std::nullopt;
      int n = 0;
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      // The whole value must be a number in range: "24px" leaves characters unread and "600" is
      // above kMaxTextSize, so both are refused.
      if (ec != std::errc() || ptr != value.data() + value.size() || n <= 0 || n > kMaxTextSize) return std::nullopt;
      tag.size = n;
      return tag;
    }
    case TagKind::Bold:
    case TagKind::Italic:
      if (has_value) return std::nullopt;
      return tag;
  }
  return std::nullopt;
}

class RunBuilder {
 public:
  explicit RunBuilder(std::vector<TextRun>& out) : out_(out) {}
  void Add(std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // Joins text of equal style, so a stray bracket or refused tag does not split a run in two.
    if (!out_.empty() && out_.back().style == style) {
      out_.back().text += text;
    } else {
      out_.push_back({std::string(text), style});
    }
  }

 private:
  std::vector<TextRun>& out_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
  std::vector<TextRun> runs;
  RunBuilder builder(runs);
  std::vector<Color> colors;
  std::vector<int> sizes;
  int bold = 0, italic = 0;
  // The innermost open colour and size win over the base. Bold or italic set in the base stays on,
  // since tags can just add to it.
  auto current = [&] {
    TextStyle s = base;
    if (!colors.empty()) s.color = colors.back();
    if (!sizes.empty()) s.size = sizes.back();
    s.bold = base.bold || bold > 0;
    s.italic = base.italic || italic > 0;
    return s;
  };
  size_t pos = 0;
  while (pos < text.size()) {
    size_t open = text.find('<', pos);
    if (open == std::string_view::npos) {
      builder.Add(text.substr(pos), current());
      break;
    }
    builder.Add(text.substr(pos, open - pos), current());
    size_t close = text.find('>', open + 1);
    // A '<' before the '>' means this '<' does not open a tag.
    size_t next_open = text.find('<', open + 1);
    // In "a < b" followed by a real tag, the first bracket is emitted alone and the scan resumes
    // right after it, so the tag is still found.
    if (close == std::string_view::npos || (next_open != std::string_view::npos && next_open < close)) {
      builder.Add(text.substr(open, 1), current());
      pos = open + 1;
      continue;
    }
    std::optional<Tag> tag = ParseTag(text.substr(open + 1, close - open - 1));
    bool used = false;
    // Each kind closes independently of the others: opening bold, then italic, then closing bold
    // leaves italic in force. A closing tag with nothing open leaves `used` false and is shown as
    // text.
    if (tag) {
      switch (tag->kind) {
        case TagKind::Color:
          if (!tag->closing) colors.push_back(tag->color), used = true;
          else if (!colors.empty()) colors.pop_back(), used = true;
          break;
        case TagKind::Size:
          if (!tag->closing) sizes.push_back(tag->size), used = true;
          else if (!sizes.empty()) sizes.pop_back(), used = true;
          break;
        case TagKind::Bold:
          if (!tag->closing) ++bold, used = true;
          else if (bold > 0) --bold, used = true;
          break;
        case TagKind::Italic:
          if (!tag->closing) ++italic, used = true;
          else if (italic > 0) --italic, used = true;
          break;
      }
    }
    if (!used) builder.Add(text.substr(open, close - open + 1), current());
    pos = close + 1;
  }
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  // Unusable tags survive here as well, because the parser returns them as text.
  for (const TextRun& r : ParseRichText(text, TextStyle{})) out += r.text;
  return out;
}

}  // namespace alpenglow::engine
