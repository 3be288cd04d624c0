#pragma once
// Names of enumeration members, for the tables (written by member name), logs and tools.
// Every enumeration of the game is numbered 0, 1, 2, ... in the order of its X-macro list.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace alpenglow {

template <typename E>
struct EnumInfo;  // specialised next to each enumeration: `scope` and `names`

#define ALPENGLOW_ENUM_ID(name) name,
#define ALPENGLOW_ENUM_STR(name) #name,

#define ALPENGLOW_ENUM_INFO(Enum, ScopeText, LIST)                         \
  template <>                                                              \
  struct EnumInfo<Enum> {                                                  \
    static constexpr const char* scope = ScopeText;                        \
    static constexpr const char* names[] = {LIST(ALPENGLOW_ENUM_STR)};     \
  };

template <typename E>
constexpr int EnumCount() {
  return static_cast<int>(std::size(EnumInfo<E>::names));
}

// The lookups over a list; an enumeration whose list is long and grows (the cards) compiles them
// once, in its own .cpp (card_names.h), and the templates below send other enumerations here.
template <typename E>
std::string EnumNameInList(E value) {
  const int v = static_cast<int>(value);
  if (v >= 0 && v < EnumCount<E>()) return EnumInfo<E>::names[v];
  return std::to_string(v);
}

template <typename E>
std::optional<E> ParseEnumInList(std::string_view name) {
  for (int i = 0; i < EnumCount<E>(); ++i) {
    if (name == EnumInfo<E>::names[i]) return static_cast<E>(i);
  }
  return std::nullopt;
}

template <typename E>
bool IsEnumMemberInList(int value) {
  return value >= 0 && value < EnumCount<E>();
}

// The member's name; a value outside the enumeration gives its number as text.
template <typename E>
std::string EnumName(E value) {
  return EnumNameInList(value);
}

template <typename E>
std::optional<E> ParseEnum(std::string_view name) {
  return ParseEnumInList<E>(name);
}

template <typename E>
bool IsEnumMember(int value) {
  return IsEnumMemberInList<E>(value);
}

}  // namespace alpenglow
