#pragma once
// Cards that tests use as plain sample values, by their stored numbers. Card values are stored
// in saves and only ever appended, so these numbers never change; a test that names only these
// does not recompile when a card is added. content/sample_cards_check.cpp holds them to the
// card list.
#include "data/enum_decls.h"

namespace alpenglow::sample_card {

inline constexpr Card::Type Kill{1};
inline constexpr Card::Type Walk{2};
inline constexpr Card::Type Stride{3};
inline constexpr Card::Type Run{4};
inline constexpr Card::Type TrailRun{5};
inline constexpr Card::Type ZigZag{6};
inline constexpr Card::Type Breath{9};
inline constexpr Card::Type Strong{16};
inline constexpr Card::Type Food{27};
inline constexpr Card::Type FWalk{45};

}  // namespace alpenglow::sample_card
