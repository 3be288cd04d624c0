/*
 * Works out what a camp rest heals, which text announces it, which music plays and whether a
 * purchase goes through. The functions keep no state: the camp passes in its purchase count, life
 * and money and acts on the answer.
 */
#include "flow/camp/camp_rules.h"

#include <algorithm>

#include "battle/challenge.h"
#include "battle/player_status.h"
#include "data/db.h"
#include "data/gear_enums.h"

namespace alpenglow {

int CampRestFactor(int iGearCreatedCount) {
  if (iGearCreatedCount < 0) return 3;
  return iGearCreatedCount <= 3 ? 3 - iGearCreatedCount : 0;
}

int CampRestHP(const PlayerStatus& iPs, int iGearCreatedCount) {
  // With a base heal of 10 and one purchase the factor is 2, so this gives 20; the gear's bonus is
  // added afterwards and is not multiplied.
  int heal = Challenge::GetRestHeal(iPs.Context(), iPs.MHP) * CampRestFactor(iGearCreatedCount);
  if (iPs.HasGearEffect(Gear::SpecialType::HealByCamp)) {
    if (const MstGearEntity* g = DB::Gear(Gear::SpecialType::HealByCamp)) heal += g->SPValue1;
  }
  return heal;
}

std::string CampRestTextKey(int iRestHP, int iBoosted) {
  if (iRestHP <= 0) return "Camp_RestNoHeal";
  return iBoosted == iRestHP ? "Camp_RestHeal" : "Camp_RestHealBuff";
}

CampRestOffer MakeCampRestOffer(int iRestHP, int iHeal, int iMissing) {
  CampRestOffer o;
  if (iRestHP <= 0 || iHeal <= 0) {
    o.TextKey = "Camp_RestNoHeal";
    return o;
  }
  // The inner max turns a negative iMissing into 0, which clamp needs as a valid upper bound. With
  // iHeal 30 and iMissing 12, Healed is 12, below 30, so the text is "Camp_RestHealToFull".
  o.Healed = std::clamp(iHeal, 0, std::max(0, iMissing));
  if (o.Healed <= 0) {
    o.TextKey = "Camp_RestFull";
  } else if (o.Healed < iHeal) {
    o.TextKey = "Camp_RestHealToFull";
  } else {
    o.TextKey = CampRestTextKey(iRestHP, iHeal);
  }
  return o;
}

std::string CampBgm(int iHeight) { return iHeight < 450 ? "Rest" : "RestHigh"; }

std::string CampBuyResultName(CampBuyResult r) {
  switch (r) {
    case CampBuyResult::Bought: return "bought";
    case CampBuyResult::NoSuchOffer: return "no such offer";
    case CampBuyResult::Sold: return "already sold";
    case CampBuyResult::Closed: return "the camp no longer sells (rested)";
    case CampBuyResult::NotEnoughMoney: return "not enough stones";
    case CampBuyResult::Waiting: return "a window of the last gear is still open";
  }
  return "?";
}

CampBuyResult CheckCampBuy(bool iCanDecideGear, bool iSold, int iMoney, int iPrice) {
  // Sold is tested first, so a sold gear answers Sold even after the rest.
  if (iSold) return CampBuyResult::Sold;
  if (!iCanDecideGear) return CampBuyResult::Closed;
  if (iMoney < iPrice) return CampBuyResult::NotEnoughMoney;
  return CampBuyResult::Bought;
}

}  // namespace alpenglow
