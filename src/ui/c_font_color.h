#pragma once
// Rich-text colouring of terms and numbers with the colours of the colour table. Brackets in
// master texts mark terms ("[Heat]"); inside help texts every number character stands out.
#include <string>
#include <string_view>

#include "data/help_enums.h"
#include "engine/color.h"

namespace alpenglow {

struct MstColorEntity;

class CFontColor {
 public:
  using Type = FontColorType;
  static constexpr std::string_view StrEndColor = "</color>";

  // "<color=#RRGGBB>" of a colour record; white for a missing record.
  static std::string toHtmlTag(const MstColorEntity* iCol);
  static std::string TagOf(Type iType);
  // The colour of a type as an engine colour (white when the table has no record).
  static engine::Color ColorOf(Type iType);

  static std::string ColoredString(Type iType, std::string_view iStr, bool iIsHelp);
  static std::string ColoredString(std::string_view iStr) { return ColoredString(Type::HelpTitle, iStr, true); }
  static std::string ColoredString(Type iType, int iValue, bool iIsHelp) {
    return ColoredString(iType, std::to_string(iValue), iIsHelp);
  }
  // Title over info: "{title}\n{info}".
  static std::string ColoredString(std::string_view iTitle, std::string_view iInfo);
  // "{term} {value}": the term in the title colour, the value plain.
  static std::string HelpStrAndPlusValue(std::string_view iStr, int iValue);
  static std::string ShopCanButValueStr(int iValue);
  static std::string ShopCantButValueStr(int iValue);

  // The text with every tag of `iType`'s colour changed to `iTo` (for texts shown on a
  // background the table's colour was not made for).
  static std::string Retinted(std::string iText, Type iType, engine::Color iTo);

  // True for the characters that count as part of a number: 0-9 % + - and their full-width forms.
  static bool IsNumberChar(char32_t c);
};

}  // namespace alpenglow
