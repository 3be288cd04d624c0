// What a played card leaves behind: buffs, chain, charge turn, conditions, battery, statistics.
#include <algorithm>

#include "battle/player_status.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"

namespace alpenglow {

void PlayerStatus::AfterAction(const MstCardEntity& c, bool isDefeated) {
  BuffRound.Attack += c.AtkBuffRound;
  BuffRound.Defence += c.DefBuffRound;
  BuffNextTemp.Attack += c.AtkBuffNextTemp;
  BuffNextTemp.Defence += c.DefBuffNextTemp;

  if (c.ChainPow != 0) {
    ChainPowCount += 1;
  } else if (HasGearEffect(Gear::SpecialType::ChainReduceDamp)) {
    const MstGearEntity* r = FirstGearOf(Gear::SpecialType::ChainReduceDamp);
    ChainPowCount = std::max(0, ChainPowCount - (r != nullptr ? r->SPValue1 : 0));
  } else {
    ChainPowCount = 0;
  }

  // Build-up counts the turns after this one: the next turn is the first again (as the round's
  // first turn is), so a card played every turn gains its number once, never twice.
  if (c.AttackTurn != 0) AtkChargeUseTurn = Context().BattleTurn() + 1;

  if (c.MHPPlusByDefeat > 0 && isDefeated) {
    MHPUp(c.MHPPlusByDefeat, false);
    Heal(c.MHPPlusByDefeat, false, true);
  }

  if (c.CarryOverDef > 0) AddCondition(Condition::Type::CarryOverDef, c.CarryOverDef);
  if (c.Hot > 0) AddCondition(Condition::Type::DamageUp, c.Hot);
  if (c.Cold > 0) AddCondition(Condition::Type::SlipDmg, c.Cold);

  if (c.ChargeBattery > 0) BHeal(c.ChargeBattery);
}

void PlayerStatus::AfterItem(const MstCardEntity& c) {
  BuffTemp.Attack += c.AtkBuffTemp_Calced();
  BuffTemp.Defence += c.DefBuffTemp;
}

void PlayerStatus::UseCard(Card::Type iType) { DicUseCards[iType] += 1; }

void PlayerStatus::AttackCard(Card::Type iType, int iNum) { DicAttackCards[iType] += iNum; }

}  // namespace alpenglow
