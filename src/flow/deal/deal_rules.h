#pragma once
// The deal's rules without the scene: which talk plays, the companion cards of the Fuji
// mountain, taking and putting back offers within the mountain's limit, the stones for unused
// picks and the climbers' poses at the departure.
#include <string>
#include <vector>

#include "battle/deal_lottery.h"
#include "data/enum_decls.h"

namespace alpenglow {

struct SaveData;

// One offer of the deal.
struct DealSelected {
  bool Selected = false;
  DealCategory CategoryType = DealCategory::Card;
  int ItemIndex = 0;  // the Card::Type or Gear::Type value, by category
  bool operator==(const DealSelected&) const = default;
};

// Stones for every pick left unused.
constexpr int kDealStonePerPick = 10;

// The talk to play before the offer: "Deal_2" until read, then "Deal_3" on a mountain that deals
// more than 2 until read, then on the Fuji mountain "Deal_F" (main climber) or "Deal_F2"
// (companion climber) until read; "" when every one of them has been read.
std::string DealTalkLabel(const SaveData& iSave, int iDeal, bool iIsFuji, bool iIsFriend);

// The three companion cards handed over at the foot of the Fuji mountain.
std::vector<Card::Type> DealCompanionCards(bool iIsFriend);

// Offers in the order drawn, none taken.
std::vector<DealSelected> MakeDealSelection(const std::vector<DealOffer>& iOffers);

int CountTaken(const std::vector<DealSelected>& iList);

// Whether offer iIndex can flip now: a taken one can always be put back; a free one only while
// fewer than iLimit are taken. False for an index outside the list.
bool CanToggleDeal(const std::vector<DealSelected>& iList, int iIndex, int iLimit);

// Flips offer iIndex when CanToggleDeal allows it; returns whether it flipped.
bool ToggleDeal(std::vector<DealSelected>& ioList, int iIndex, int iLimit);

// (iLimit - taken) x 10, never below 0.
int DealStoneNum(int iLimit, int iTaken);

// The poses played when the climb starts, from one uniform draw r in [0, 1).
struct DealDeparturePose {
  std::string Climber;
  std::string Companion;  // "" without a companion
  float Duration = 0.0f;  // cross-fade seconds
};
DealDeparturePose DealDeparture(bool iWithCompanion, float iR);

}  // namespace alpenglow
