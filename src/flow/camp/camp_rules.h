#pragma once
// The camp's rules without the scene: the rest heal and its text, the music by height, and
// whether a gear can be bought.
#include <string>

#include "data/enum_decls.h"


namespace alpenglow {

class PlayerStatus;

// How many times the base rest heal a rest gives after iGearCreatedCount purchases: 3, 2, 1,
// then 0 from the third purchase on.
int CampRestFactor(int iGearCreatedCount);

// The rest heal before boosts: GetRestHeal(MHP) x CampRestFactor, plus the HealByCamp gear's
// value when the climber owns one.
int CampRestHP(const PlayerStatus& iPs, int iGearCreatedCount);

// "Camp_RestNoHeal" when iRestHP <= 0, "Camp_RestHealBuff" when the boost changed the heal
// (iBoosted != iRestHP), else "Camp_RestHeal".
std::string CampRestTextKey(int iRestHP, int iBoosted);

// What the rest button offers: the life the rest will really give back (a heal beyond the
// maximum is not offered) and its text key. `iHeal` is the whole heal as boosted, `iMissing` the
// life below the maximum after the rest's maximum bonus. A capped heal says it fills life up
// ("Camp_RestHealToFull"); full life says so ("Camp_RestFull").
struct CampRestOffer {
  int Healed = 0;
  std::string TextKey;
};
CampRestOffer MakeCampRestOffer(int iRestHP, int iHeal, int iMissing);

// "Rest" below 450 m climbed, "RestHigh" from there on.
std::string CampBgm(int iHeight);

// Waiting: a window the last gear opened (the deck list, the gift) is still open.
enum class CampBuyResult { Bought = 0, NoSuchOffer = 1, Sold = 2, Closed = 3, NotEnoughMoney = 4, Waiting = 5 };
std::string CampBuyResultName(CampBuyResult r);

// What a second tap on an offer would do: buy it, or why not.
CampBuyResult CheckCampBuy(bool iCanDecideGear, bool iSold, int iMoney, int iPrice);

}  // namespace alpenglow
