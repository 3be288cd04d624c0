#pragma once
// Turns one table cell into a field value. Each function returns "" on success, else what is wrong.
// Empty numeric and bool cells read as 0 / false, as designers leave them blank in a spreadsheet.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/enum_info.h"

namespace alpenglow {

std::string ParseCell(std::string_view cell, int32_t& out);
std::string ParseCell(std::string_view cell, int64_t& out);
std::string ParseCell(std::string_view cell, float& out);
std::string ParseCell(std::string_view cell, bool& out);
std::string ParseCell(std::string_view cell, std::string& out);

bool IsValidUtf8(std::string_view text);
std::string_view TrimSpaces(std::string_view s);
// The closest of `names` to `word` when it is a likely typo, else "".
std::string ClosestName(std::string_view word, const char* const* names, int count);

template <typename E>
std::string ParseEnumCell(std::string_view cell, E& out) {
  const std::string_view name = TrimSpaces(cell);
  if (name.empty()) {
    if (EnumCount<E>() > 0 && std::string_view(EnumInfo<E>::names[0]) == "None") {
      out = static_cast<E>(0);
      return "";
    }
    return std::string("is empty; expected a ") + EnumInfo<E>::scope + " name";
  }
  if (auto v = ParseEnum<E>(name)) {
    out = *v;
    return "";
  }
  std::string msg = "\"" + std::string(name) + "\" is not a " + EnumInfo<E>::scope + " name";
  const std::string hint = ClosestName(name, EnumInfo<E>::names, EnumCount<E>());
  if (!hint.empty()) msg += " (did you mean \"" + hint + "\"?)";
  return msg;
}

}  // namespace alpenglow
