#pragma once
// An item used in the command phase: its effects in their fixed order, then where the item card
// goes. The flow runs the two halves a frame apart (and a search dialog between them).
#include "battle/player_status.h"
#include "data/gear_enums.h"

namespace alpenglow {

struct ItemResult {
  enum class Search { None, Deck, Used };
  Search SearchIn = Search::None;  // the pile the player picks one card from
  bool HandSealCleared = false;    // the item's cure lifted the hand seal
  AutoGearType Built = AutoGearType::None;
};

struct ItemUse {
  // Heal, cures, buffs, conditions, battery, auto gear releases and building, the after-item
  // buff and the gear events UseCard and UseItem.
  static ItemResult ApplyEffects(PlayerStatus& ps, const MstCardEntity& card);
  // The statistic and the item's pile: the trash for a round item, nowhere for a consumed
  // (Discard) or ethereal one, else the used pile. iSlot is its hand slot.
  static void PlaceItem(PlayerStatus& ps, const MstCardEntity& card, int iSlot);
};

}  // namespace alpenglow
