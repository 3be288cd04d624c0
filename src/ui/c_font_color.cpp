/*
 * Builds rich-text strings whose colours come from the colour table. TagOf looks a type up and
 * gives its opening tag; ColoredString puts that tag around a text and adds inner tags for numbers
 * and bracketed terms, walking the text one UTF-8 character at a time. A type without a colour
 * record falls back to white, both as a tag and as an engine colour.
 */
#include "ui/c_font_color.h"

#include <cstdio>

#include "data/db.h"
#include "data/records.h"

namespace alpenglow {
namespace {

// Length of the UTF-8 sequence that starts with byte b (1 for stray bytes, so nothing is lost).
size_t SequenceLength(unsigned char b) {
  if (b >= 0xF0 && b < 0xF8) return 4;
  if (b >= 0xE0) return b < 0xF0 ? 3 : 1;
  if (b >= 0xC0) return 2;
  return 1;
}

// Needs a non-empty piece. The lead byte gives its low bits and each later byte six more: EF BC 85
// becomes 0xFF05, the full-width percent sign. A stray single byte is returned as its own value.
char32_t Decode(std::string_view s) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (s.size() == 1) return b0;
  char32_t c = s.size() == 2 ? (b0 & 0x1F) : s.size() == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (size_t i = 1; i < s.size(); ++i) c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return c;
}

}  // namespace

std::string CFontColor::toHtmlTag(const MstColorEntity* iCol) {
  return "<color=#" + (iCol != nullptr ? iCol->ColorString() : std::string("FFFFFF")) + ">";
}

std::string CFontColor::TagOf(Type iType) { return toHtmlTag(DB::Color(iType)); }

engine::Color CFontColor::ColorOf(Type iType) {
  const MstColorEntity* c = DB::Color(iType);
  if (c == nullptr) return engine::Color::White();
  auto byte = [](int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
  return {byte(c->R), byte(c->G), byte(c->B), byte(c->A)};
}

std::string CFontColor::Retinted(std::string iText, Type iType, engine::Color iTo) {
  const std::string from = TagOf(iType);
  char buf[24];
  std::snprintf(buf, sizeof buf, "<color=#%02X%02X%02X>", iTo.r, iTo.g, iTo.b);
  const std::string to = buf;
  // Searching on from behind the new tag ends the loop even when both tags are equal. The match is
  // by colour value, so another type with the same colour is changed too.
  for (size_t pos = iText.find(from); pos != std::string::npos; pos = iText.find(from, pos + to.size())) {
    iText.replace(pos, from.size(), to);
  }
  return iText;
}

bool CFontColor::IsNumberChar(char32_t c) {
  if ((c >= U'0' && c <= U'9') || c == U'%' || c == U'+' || c == U'-') return true;
  return (c >= 0xFF10 && c <= 0xFF19) || c == 0xFF05 || c == 0xFF0B || c == 0xFF0D;
}

std::string CFontColor::ColoredString(Type iType, std::string_view iStr, bool iIsHelp) {
  const std::string number_tag = iIsHelp ? TagOf(Type::CardNumNormal) : std::string();
  const std::string title_tag = TagOf(Type::HelpTitle);
  std::string out = TagOf(iType);
  out.reserve(out.size() + iStr.size() * 2 + 16);
  for (size_t i = 0; i < iStr.size();) {
    size_t n = SequenceLength(static_cast<unsigned char>(iStr[i]));
    // A sequence cut off by the end of the text is copied byte by byte instead of being read past
    // the end.
    if (i + n > iStr.size()) n = 1;
    const std::string_view piece = iStr.substr(i, n);
    const char32_t c = Decode(piece);
    if (IsNumberChar(c)) {
      if (iIsHelp) {
        // Each character gets its own pair of tags, so "+5" yields two pairs.
        out += number_tag;
        out += piece;
        out += StrEndColor;
      } else {
        out += piece;
      }
    } else if (c == U'[') {
      out += title_tag;
    } else if (c == U']') {
      out += StrEndColor;
    } else {
      out += piece;
    }
    i += n;
  }
  out += StrEndColor;
  return out;
}

std::string CFontColor::ColoredString(std::string_view iTitle, std::string_view iInfo) {
  return ColoredString(Type::HelpTitle, iTitle, true) + "\n" + ColoredString(Type::HelpMain, iInfo, true);
}

std::string CFontColor::HelpStrAndPlusValue(std::string_view iStr, int iValue) {
  // Passing false leaves digits inside the term in the title colour.
  return ColoredString(Type::HelpTitle, iStr, false) + " " + std::to_string(iValue);
}

std::string CFontColor::ShopCanButValueStr(int iValue) {
  return TagOf(Type::CanBuy) + std::to_string(iValue) + std::string(StrEndColor);
}

std::string CFontColor::ShopCantButValueStr(int iValue) {
  return TagOf(Type::CantBuy) + std::to_string(iValue) + std::string(StrEndColor);
}

}  // namespace alpenglow
