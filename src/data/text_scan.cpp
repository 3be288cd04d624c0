/*
 * Walks the master tables for text pairs and picks single texts apart into placeholders, plural
 * choices, numbers and comparison keys. The functions share no state. The brace and number
 * scanners work on bytes, which suits UTF-8 because an ASCII mark cannot occur inside a multi-byte
 * character; NameKey decodes whole code points instead. A slot is a single digit for all the
 * scanners, so "{12}" is plain text to them and NumbersIn reports its 12.
 */
#include "data/text_scan.h"

#include <cstdint>
#include <cstdlib>

#include "core/utf8.h"
#include "data/table_schema.h"

namespace alpenglow {
namespace {

// Pairs fields by name: "Info_en" looks for "Info" in the same table, and without that twin it
// adds nothing. Both sides of a record are pushed together, Japanese first, so entries 2n and 2n+1
// belong to each other.
template <typename R>
void CollectTable(const std::vector<R>& records, std::vector<TextRef>& out) {
  const TableDef<R>& def = TableOf<R>();
  for (const auto& en : def.fields) {
    const std::string_view name = en.name;
    // The size test comes first because size() - 3 would wrap for shorter names; a bare "_en" has
    // no base name either.
    if (name.size() <= 3 || name.substr(name.size() - 3) != "_en") continue;
    const std::string_view base = name.substr(0, name.size() - 3);
    for (const auto& jp : def.fields) {
      if (base != jp.name) continue;
      for (size_t i = 0; i < records.size(); ++i) {
        out.push_back({def.name, i, jp.name, false, jp.text(records[i])});
        out.push_back({def.name, i, en.name, true, en.text(records[i])});
      }
    }
  }
}

// The index must be inside the text. length and value are written only on success; a full-width 5
// (EF BC 95) gives length 3 and value 5.
bool IsDigitAt(std::string_view s, size_t i, size_t& length, int& value) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  if (c >= '0' && c <= '9') {
    length = 1;
    value = c - '0';
    return true;
  }
  // Full-width digits U+FF10..U+FF19: EF BC 90..99.
  if (c == 0xEF && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xBC) {
    const unsigned char d = static_cast<unsigned char>(s[i + 2]);
    if (d >= 0x90 && d <= 0x99) {
      length = 3;
      value = d - 0x90;
      return true;
    }
  }
  return false;
}

bool IsPunctuation(uint32_t cp) {
  // Below 0x80 whatever is not a letter or digit counts, spaces and control characters included.
  if (cp < 0x80) return !((cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z'));
  // Ideographic space and punctuation, the middle dot, quotes and dashes.
  return (cp >= 0x3000 && cp <= 0x3003) || (cp >= 0x3008 && cp <= 0x301F) || cp == 0x30FB || cp == 0x2019 ||
         cp == 0x2018 || cp == 0x201C || cp == 0x201D || cp == 0x2013 || cp == 0x2014 || cp == 0x2026;
}

}  // namespace

std::vector<TextRef> CollectTexts(const MstCard& data) {
  std::vector<TextRef> out;
#define ALPENGLOW_COLLECT_TEXTS(Record, Table) CollectTable(data.Table, out);
  ALPENGLOW_MASTER_TABLES(ALPENGLOW_COLLECT_TEXTS)
#undef ALPENGLOW_COLLECT_TEXTS
  return out;
}

std::vector<int> PlaceholdersOf(std::string_view text) {
  std::vector<int> out;
  // Written as i + 2 < size() because size() - 2 would wrap for very short texts.
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] == '{' && text[i + 1] >= '0' && text[i + 1] <= '9' && text[i + 2] == '}') out.push_back(text[i + 1] - '0');
  }
  return out;
}

std::vector<PluralChoice> PluralChoicesOf(std::string_view text) {
  std::vector<PluralChoice> out;
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] != '{' || text[i + 1] < '0' || text[i + 1] > '9' || text[i + 2] != '|') continue;
    const size_t close = text.find('}', i);
    // With no closing brace after this point, no later choice can be closed either.
    if (close == std::string_view::npos) break;
    PluralChoice c;
    c.slot = text[i + 1] - '0';
    c.at = i;
    c.length = close - i + 1;
    std::string form;
    for (size_t k = i + 3; k < close; ++k) {
      if (text[k] == '|') {
        c.forms.push_back(form);
        form.clear();
      } else {
        form += text[k];
      }
    }
    // The last form has no bar after it. "{0|day|days}" gives slot 0, length 12 and the forms
    // "day" and "days"; empty forms are kept.
    c.forms.push_back(form);
    out.push_back(c);
    i = close;
  }
  return out;
}

std::vector<double> NumbersIn(std::string_view text) {
  std::vector<double> out;
  std::vector<bool> skip(text.size(), false);
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] == '{' && text[i + 1] >= '0' && text[i + 1] <= '9' && (text[i + 2] == '}' || text[i + 2] == '|')) {
      const size_t close = text.find('}', i);
      // An unclosed brace makes close npos, so the size test ends the loop and the rest of the
      // text is skipped.
      for (size_t k = i; k < text.size() && k <= close; ++k) skip[k] = true;
    }
  }
  size_t i = 0;
  while (i < text.size()) {
    size_t len = 0;
    int d = 0;
    if (skip[i] || !IsDigitAt(text, i, len, d)) {
      ++i;
      continue;
    }
    std::string number;
    while (i < text.size() && !skip[i] && IsDigitAt(text, i, len, d)) {
      number += static_cast<char>('0' + d);
      i += len;
      // A decimal point between digits ("1.25"); a full stop after a number ends it.
      if (i + 1 < text.size() && text[i] == '.' && IsDigitAt(text, i + 1, len, d)) {
        // The look-ahead overwrote len and d; the loop condition reads them again at the new
        // position.
        number += '.';
        ++i;
      }
    }
    out.push_back(std::strtod(number.c_str(), nullptr));
  }
  return out;
}

std::string NameKey(std::string_view name) {
  std::string out;
  size_t i = 0;
  while (i < name.size()) {
    size_t length = 1;
    uint32_t cp = DecodeUtf8At(name, i, length);
    i += length;
    // Must come before the case and punctuation steps: full-width A (U+FF21) becomes "A" here and
    // "a" below.
    if (cp >= 0xFF01 && cp <= 0xFF5E) cp -= 0xFEE0;  // full-width letters and signs
    if (cp >= 'A' && cp <= 'Z') cp += 'a' - 'A';
    if (IsPunctuation(cp)) continue;
    if (cp >= 0x30A1 && cp <= 0x30F6) cp -= 0x60;  // katakana → hiragana
    AppendUtf8(out, cp);
  }
  return out;
}

}  // namespace alpenglow
