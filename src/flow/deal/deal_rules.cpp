/*
 * Holds the deal's choices and sums as plain functions over their arguments, with no scene and no
 * stored state. The list from MakeDealSelection is the shared data: ToggleDeal flips its flags,
 * CountTaken reads them, and the stone bonus follows from that count.
 */
#include "flow/deal/deal_rules.h"

#include <algorithm>

#include "data/card_enums.h"
#include "progress/save_data.h"

namespace alpenglow {

std::string DealTalkLabel(const SaveData& iSave, int iDeal, bool iIsFuji, bool iIsFriend) {
  if (!iSave.IsReadTalk("Deal_2")) return "Deal_2";
  // One label comes back per call, so a player with several unread talks gets the next one at a
  // later deal, once this one is marked as read.
  if (iDeal > 2 && !iSave.IsReadTalk("Deal_3")) return "Deal_3";
  if (iIsFuji) {
    const std::string label = iIsFriend ? "Deal_F2" : "Deal_F";
    if (!iSave.IsReadTalk(label)) return label;
  }
  return "";
}

std::vector<Card::Type> DealCompanionCards(bool iIsFriend) {
  using C = Card::Type;
  return iIsFriend ? std::vector<C>{C::FAle, C::FThanks, C::FFriend} : std::vector<C>{C::Ale, C::Thanks, C::Friend};
}

std::vector<DealSelected> MakeDealSelection(const std::vector<DealOffer>& iOffers) {
  std::vector<DealSelected> list;
  list.reserve(iOffers.size());
  for (const DealOffer& o : iOffers) list.push_back(DealSelected{false, o.CategoryType, o.ItemIndex});
  return list;
}

int CountTaken(const std::vector<DealSelected>& iList) {
  return static_cast<int>(std::count_if(iList.begin(), iList.end(), [](const DealSelected& s) { return s.Selected; }));
}

bool CanToggleDeal(const std::vector<DealSelected>& iList, int iIndex, int iLimit) {
  if (iIndex < 0 || iIndex >= static_cast<int>(iList.size())) return false;
  if (iList[static_cast<size_t>(iIndex)].Selected) return true;
  return CountTaken(iList) < iLimit;
}

bool ToggleDeal(std::vector<DealSelected>& ioList, int iIndex, int iLimit) {
  if (!CanToggleDeal(ioList, iIndex, iLimit)) return false;
  DealSelected& s = ioList[static_cast<size_t>(iIndex)];
  s.Selected = !s.Selected;
  return true;
}

int DealStoneNum(int iLimit, int iTaken) { return std::max(0, iLimit - iTaken) * kDealStonePerPick; }

DealDeparturePose DealDeparture(bool iWithCompanion, float iR) {
  if (!iWithCompanion) return {"GameStart", "", 0.4f};
  // One draw covers both limits: 0.02 gives "Firmly" (5%), 0.1 gives "Item" (10%), and 0.15 or
  // more gives "GameStart" (85%).
  const char* climber = iR < 0.05f ? "Firmly" : iR < 0.15f ? "Item" : "GameStart";
  return {climber, "Clear2", 0.075f};
}

}  // namespace alpenglow
