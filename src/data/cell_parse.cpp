/*
 * Reads table cells into typed values and reports failures as text. Numbers and bools are trimmed
 * first, while text cells are checked as UTF-8 and kept as they stand. An output is written only
 * on success, so a failed parse leaves the field's earlier value. The name matcher compares edit
 * distances to offer a hint for a mistyped enum name.
 */
#include "data/cell_parse.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace alpenglow {
namespace {

template <typename Int>
std::string ParseInteger(std::string_view cell, Int& out, const char* what) {
  std::string_view s = TrimSpaces(cell);
  if (s.empty()) {
    out = 0;
    return "";
  }
  // from_chars takes a minus sign but no plus, so a leading plus is dropped here.
  if (s.front() == '+') s.remove_prefix(1);
  Int value{};
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec == std::errc::result_out_of_range) return "\"" + std::string(cell) + "\" is out of range for " + what;
  // The end pointer must reach the end of the cell: "12x" parses 12 but stops at the x, and is
  // refused.
  if (ec != std::errc{} || ptr != s.data() + s.size()) return "\"" + std::string(cell) + "\" is not " + what;
  out = value;
  return "";
}

// Levenshtein distance ignoring ASCII case, keeping two rows of the table instead of all of it.
// After each swap, prev[j] is the cost of turning the first i letters of a into the first j of b.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> prev(b.size() + 1), cur(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    cur[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
      // The cheapest of dropping a letter of a, adding one of b, or replacing one; "Atack" to
      // "attack" costs 1, the added t.
      cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (same ? 0 : 1)});
    }
    std::swap(prev, cur);
  }
  return prev[b.size()];
}

}  // namespace

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string ParseCell(std::string_view cell, int32_t& out) { return ParseInteger(cell, out, "an int"); }
std::string ParseCell(std::string_view cell, int64_t& out) { return ParseInteger(cell, out, "a long int"); }

std::string ParseCell(std::string_view cell, float& out) {
  std::string_view s = TrimSpaces(cell);
  if (s.empty()) {
    out = 0.0f;
    return "";
  }
  if (s.front() == '+') s.remove_prefix(1);
  float value = 0.0f;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  // from_chars also accepts "inf" and "nan", which the finite test keeps out of the tables.
  if (ec != std::errc{} || ptr != s.data() + s.size() || !std::isfinite(value)) {
    return "\"" + std::string(cell) + "\" is not a float";
  }
  out = value;
  return "";
}

std::string ParseCell(std::string_view cell, bool& out) {
  const std::string_view s = TrimSpaces(cell);
  if (s.empty() || s == "FALSE" || s == "false" || s == "False" || s == "0") {
    out = false;
    return "";
  }
  if (s == "TRUE" || s == "true" || s == "True" || s == "1") {
    out = true;
    return "";
  }
  return "\"" + std::string(cell) + "\" is not a bool (TRUE or FALSE)";
}

std::string ParseCell(std::string_view cell, std::string& out) {
  // Spaces at the ends survive, since they may belong to the text.
  if (!IsValidUtf8(cell)) return "the text is not valid UTF-8";
  out.assign(cell);
  return "";
}

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    int extra = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    // Checked before the loop below reads the continuation bytes, so it never runs past the view.
    if (i + extra >= text.size()) return false;  // cut off at the end
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // Indexed by the number of extra bytes: a value that would fit a shorter form is refused, as
    // are surrogates.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

std::string ClosestName(std::string_view word, const char* const* names, int count) {
  std::string best;
  // One more than the largest distance accepted: a word of 5 letters allows 2 edits, one of 12
  // allows 4.
  size_t best_distance = std::max<size_t>(2, word.size() / 3) + 1;
  for (int i = 0; i < count; ++i) {
    // The distance is at least the difference in length: long garbage costs nothing to reject.
    const size_t length = std::char_traits<char>::length(names[i]);
    // The lengths are unsigned, so the smaller is taken from the larger to avoid wrapping.
    const size_t gap = word.size() > length ? word.size() - length : length - word.size();
    if (gap >= best_distance) continue;
    const size_t d = EditDistance(word, names[i]);
    // Strictly closer only, so on a tie the earlier name in the list stays.
    if (d < best_distance) {
      best_distance = d;
      best = names[i];
    }
  }
  return best;
}

}  // namespace alpenglow
