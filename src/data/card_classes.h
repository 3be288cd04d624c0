#pragma once
// The cards' rarities and categories, apart from the list of card kinds (card_enums.h), which
// grows with every new card. Values are stored by value in the save file: members are only ever
// appended, never reordered.
#include "data/enum_decls.h"
#include "data/enum_info.h"

// clang-format off

#define ALPENGLOW_CARD_RARITY(X) \
  X(Normal) X(Rare) X(SRare) X(Legend) X(Penalty) \

#define ALPENGLOW_CARD_CATEGORY(X) \
  X(Attack) X(Item) X(CantUse) \

// clang-format on

namespace alpenglow {

enum class Card::Rarity : int32_t { ALPENGLOW_CARD_RARITY(ALPENGLOW_ENUM_ID) };
enum class Card::Category : int32_t { ALPENGLOW_CARD_CATEGORY(ALPENGLOW_ENUM_ID) };

ALPENGLOW_ENUM_INFO(Card::Rarity, "Card.Rarity", ALPENGLOW_CARD_RARITY)
ALPENGLOW_ENUM_INFO(Card::Category, "Card.Category", ALPENGLOW_CARD_CATEGORY)

}  // namespace alpenglow
