// Which hand slots cannot be played, and the fallback card when none can.
#include "battle/player_status.h"
#include "core/log.h"
#include "data/card_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "progress/save_data.h"

namespace alpenglow {
namespace {

bool IsActive(const std::vector<bool>& iActive, size_t i) { return i >= iActive.size() || iActive[i]; }

}  // namespace

std::vector<Condition::Type> PlayerStatus::UpdateSeal(int& ioSealedIndex, const std::vector<bool>& iActive) const {
  std::vector<Condition::Type> seals;
  UpdateSeal(ioSealedIndex, seals, iActive);
  return seals;
}

void PlayerStatus::UpdateSeal(int& ioSealedIndex, std::vector<Condition::Type>& seals, const std::vector<bool>& iActive) const {
  using T = Condition::Type;
  seals.assign(CardHand.size(), T::None);
  if (ioSealedIndex >= 0 && !CardHand.empty()) {
    if (ioSealedIndex >= static_cast<int>(CardHand.size())) {
      Log::Error("手札を塞ぐときに問題が発生 " + std::to_string(ioSealedIndex) + ", " + std::to_string(CardHand.size()));
      ioSealedIndex = 0;
    }
    seals[ioSealedIndex] = T::HandSeal;
  }
  const bool cantItem = Conditions.Has(T::CantItem);
  for (size_t i = 0; i < CardHand.size(); ++i) {
    const MstCardEntity* rec = CardRecord(CardHand[i]);
    if (rec == nullptr) continue;
    if (cantItem && rec->Category == Card::Category::Item) seals[i] = T::CantItem;
  }
  for (size_t i = 0; i < CardHand.size(); ++i) {
    const MstCardEntity* rec = CardRecord(CardHand[i]);
    if (rec == nullptr || !IsActive(iActive, i)) continue;
    if (BP < GetTotalBP(*rec)) seals[i] = T::LackBattery;
  }
}

bool PlayerStatus::SafeDraw(const std::vector<Condition::Type>& iSeals, const std::vector<bool>& iActive) {
  for (size_t i = 0; i < CardHand.size(); ++i) {
    const MstCardEntity* rec = CardRecord(CardHand[i]);
    const bool sealed = i < iSeals.size() && iSeals[i] != Condition::Type::None;
    if (rec != nullptr && IsActive(iActive, i) && !sealed && rec->Category != Card::Category::CantUse) return false;
  }
  const Card::Type fallback = Context().IsFriend() ? Card::Type::FNullity : Card::Type::Nullity;
  CardHand.push_back(fallback);
  // The fallback card has no draw effects; a card that cannot be used is still collected.
  const MstCardEntity* rec = CardRecord(fallback);
  if (rec != nullptr && rec->Category == Card::Category::CantUse && Context().Save != nullptr) {
    Context().Save->AddCard(fallback);
  }
  return true;
}

}  // namespace alpenglow
