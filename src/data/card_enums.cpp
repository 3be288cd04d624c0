/*
 * Defines the card kind specialisations declared in card_names.h by forwarding to the list
 * helpers, where the full list is visible.
 */
#include "data/card_enums.h"

namespace alpenglow {

template <>
std::string EnumName<Card::Type>(Card::Type value) {
  return EnumNameInList(value);
}

template <>
std::optional<Card::Type> ParseEnum<Card::Type>(std::string_view name) {
  return ParseEnumInList<Card::Type>(name);
}

template <>
bool IsEnumMember<Card::Type>(int value) {
  return IsEnumMemberInList<Card::Type>(value);
}

}  // namespace alpenglow
