// Which hand slots cannot be played, and the fallback card when none can.
#include "battle/player_status.h"
#include "core/log.h"
#include "data/card_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "progress/save_data.h"

namespace alpenglow {
// mSlotAway grows only when a slot is put away, so slots past its end count as shown. An index
// outside the hand gives true as well, so callers check the range themselves.
bool PlayerStatus::SlotShown(int iIndex) const {
  return iIndex < 0 || static_cast<size_t>(iIndex) >= mSlotAway.size() || !mSlotAway[static_cast<size_t>(iIndex)];
}

void PlayerStatus::PutSlotAway(int iIndex) {
  if (iIndex < 0 || iIndex >= static_cast<int>(CardHand.size())) return;
  if (mSlotAway.size() <= static_cast<size_t>(iIndex)) mSlotAway.resize(static_cast<size_t>(iIndex) + 1, false);
  mSlotAway[static_cast<size_t>(iIndex)] = true;
}

int PlayerStatus::ShownSlotCount() const {
  int n = 0;
  for (int i = 0; i < static_cast<int>(CardHand.size()); ++i) n += SlotShown(i) ? 1 : 0;
  return n;
}

void PlayerStatus::ClearHand() {
  CardHand.clear();
  mSlotAway.clear();
  HandSeals.clear();
}

// Rebuilds HandSeals from nothing, one entry per card, and later writes win: HandSeal, then
// CantItem, then LackBattery. With SealedIndex 5 and three cards, the index itself is reset to 0
// and slot 0 is sealed.
void PlayerStatus::UpdateSeals() {
  using T = Condition::Type;
  std::vector<T>& seals = HandSeals;
  seals.assign(CardHand.size(), T::None);
  if (SealedIndex >= 0 && !CardHand.empty()) {
    if (SealedIndex >= static_cast<int>(CardHand.size())) {
      Log::Error("HandSeal covers slot " + std::to_string(SealedIndex) + " of a hand of " + std::to_string(CardHand.size()) + "; slot 0 instead");
      SealedIndex = 0;
    }
    seals[static_cast<size_t>(SealedIndex)] = T::HandSeal;
  }
  // A lacking battery wins over the rain on the same slot.
  const bool cantItem = Conditions.Has(T::CantItem);
  for (size_t i = 0; i < CardHand.size(); ++i) {
    const MstCardEntity* rec = CardRecord(CardHand[i]);
    if (rec == nullptr) continue;
    if (cantItem && rec->Category == Card::Category::Item) seals[i] = T::CantItem;
    // A slot that was put away skips the battery check but keeps a seal set above.
    if (SlotShown(static_cast<int>(i)) && BP < GetTotalBP(*rec)) seals[i] = T::LackBattery;
  }
}

bool PlayerStatus::CanPlaySlot(int iIndex) const {
  if (iIndex < 0 || iIndex >= static_cast<int>(CardHand.size()) || !SlotShown(iIndex)) return false;
  const size_t i = static_cast<size_t>(iIndex);
  // Reads the seals as UpdateSeals last left them; a slot past the end of HandSeals counts as
  // unsealed.
  if (i < HandSeals.size() && HandSeals[i] != Condition::Type::None) return false;
  const MstCardEntity* rec = CardRecord(CardHand[i]);
  return rec != nullptr && rec->Category != Card::Category::CantUse;
}

// Adds one fallback card and returns true only when no slot passes CanPlaySlot, which includes an
// empty hand. The seals must be current before the call.
bool PlayerStatus::SafeDraw() {
  for (int i = 0; i < static_cast<int>(CardHand.size()); ++i) {
    if (CanPlaySlot(i)) return false;
  }
  const Card::Type fallback = Context().IsFriend() ? Card::Type::FNullity : Card::Type::Nullity;
  CardHand.push_back(fallback);
  // Gives the new slot an unsealed entry and leaves the earlier seals as they are.
  HandSeals.resize(CardHand.size(), Condition::Type::None);
  // The fallback card has no draw effects; a card that cannot be used is still collected.
  const MstCardEntity* rec = CardRecord(fallback);
  if (rec != nullptr && rec->Category == Card::Category::CantUse && Context().Save != nullptr) {
    Context().Save->AddCard(fallback);
  }
  return true;
}

}  // namespace alpenglow
