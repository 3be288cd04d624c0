#pragma once
// The card kinds' names, for code that writes or reads a card by its name (logs, saves, replays,
// tools) and names no member itself. The names are compiled once, in card_enums.cpp, so such
// code does not recompile when a card is added. card_enums.h includes this header too: every
// file that turns a card into text or back calls these same functions.
#include <optional>
#include <string>
#include <string_view>

#include "data/enum_decls.h"
#include "data/enum_info.h"

namespace alpenglow {

template <>
std::string EnumName<Card::Type>(Card::Type value);
template <>
std::optional<Card::Type> ParseEnum<Card::Type>(std::string_view name);
template <>
bool IsEnumMember<Card::Type>(int value);

}  // namespace alpenglow
