// Life: heals, maximum life and damage, with the gears that react to a hit.
#include <algorithm>

#include "battle/arithmetic.h"
#include "battle/player_status.h"
#include "battle/rules_view.h"
#include "data/climb_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"

namespace alpenglow {

void PlayerStatus::Heal(int iValue, bool iIsSmallEffect, bool iIsNoEffect) {
  const int v = GetBoostedHeal(iValue);
  if (!iIsNoEffect) {
    Context().Screen().FloatingNumber(EffectiveType::HealText, v, iIsSmallEffect ? 0.125f : 1.0f, ViewTarget::Climber);
  }
  HP = SafeClamp(HP + v, 0, MHP);
  Context().Screen().PlaySound("BagIn");
}

void PlayerStatus::Heal(const MstCardEntity& iCard) {
  const int h = GetTotalHeal(iCard.Heal);
  // Healing beyond the maximum is what the player sees healed: after the First-Aid Kit's boost.
  if (iCard.CheetTime) BuffTemp.Attack += std::max(0, GetBoostedHeal(h) + HP - MHP);
  if (HasGearEffect(Gear::SpecialType::HealBoost)) {
    FlashFirst(Gear::SpecialType::HealBoost);
  }
  Heal(h, false, false);
}

void PlayerStatus::MHPUp(int iValue, bool iIsSmallEffect) {
  Context().Screen().FloatingNumber(EffectiveType::HealTextMax, iValue, iIsSmallEffect ? 0.25f : 1.0f, ViewTarget::Climber);
  Context().Screen().PlaySound("SE2_MaxUpC");
  MHP += iValue;
}

void PlayerStatus::Damage(int iDmg, DamageType iType) {
  using S = Gear::SpecialType;
  const bool fromMountain = iType == DamageType::Mountain;
  int d = iDmg;
  // Each reaction sees the damage as the reactions before it left it.
  const std::vector<const MstGearEntity*>& records = OwnedGearRecords();
  for (size_t i = 0; i < records.size(); ++i) {
    const MstGearEntity* r = records[i];
    if (r == nullptr) continue;
    OwnedGear& g = Gears.Entry(i);
    switch (r->SPType) {
      case S::DefNextTempByNoDamage:
        if (fromMountain && d == 0) {
          BuffNextTemp.Defence += r->SPValue1;
          Flash(g);
        }
        break;
      case S::AtkPlusByDamage:
        if (d > 0) {
          BuffNextTemp.Attack += r->SPValue1;
          Flash(g);
        }
        break;
      case S::AtkTempByDamageHalf:
        if (fromMountain && d > 0) {
          BuffNextTemp.Attack += TruncToInt(r->SPValueF * static_cast<float>(d));
          Flash(g);
        }
        break;
      case S::BatPlusByHike:
        if (fromMountain && IntervalStep(g.Counter, r->SPValue2)) {
          BHeal(r->SPValue1);
          Flash(g);
        }
        break;
      case S::DmgReduceByTime:
        if (fromMountain && IntervalStep(g.Counter, r->SPValue2)) {
          d = d / 2;
          Flash(g);
        }
        break;
      default:
        break;
    }
  }
  Context().Screen().FloatingNumber(EffectiveType::DamageText, d, 1.0f, ViewTarget::Climber);
  // Only a hazard's strike can end a climb; every other damage leaves at least 1 life.
  HP = SafeClamp(HP - d, fromMountain ? 0 : 1, MHP);
}

bool PlayerStatus::IntervalStep(int& ioCounter, int iInterval) {
  ioCounter += 1;
  if (ioCounter < iInterval) return false;
  ioCounter -= iInterval;
  return true;
}

}  // namespace alpenglow
