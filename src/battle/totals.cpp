// The totals of a card: attack, defence, heal and battery cost, and how the widget shows them.
#include <string>

#include "battle/arithmetic.h"
#include "battle/enemy.h"
#include "battle/player_status.h"
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/game_const.h"
#include "data/gear_enums.h"
#include "data/help_enums.h"

namespace alpenglow {
namespace {

using S = Gear::SpecialType;

// The "while in the hand" bonuses (the played card counts while it is in the hand).
const HandBonus& HandSum(const PlayerStatus& ps) { return ps.HandBonuses(); }

// One look at the owned gears for a whole total.
struct OwnedTest {
  const RecordCache::SpecialSet& owned;
  bool operator()(S s) const { return owned.test(static_cast<size_t>(s)); }
};

// The bonus is the total minus the card's own value, and the permanent part is the player's own
// stat. A card of 5 with a stat of 2 stays normal at 7, shows up at 9 and down at 6.
FontColorType BonusColor(int bonus, int permanent) {
  if (bonus < permanent) return FontColorType::StatusNumDown;
  if (bonus > permanent) return FontColorType::StatusNumUp;
  return FontColorType::CardNumNormal;
}

}  // namespace

// The order matters: flat additions come first, then the AtkDownTurn subtraction, the AtkReduce
// rate and last the DoubleAtkFirst doubling. The result is not clamped, so large subtractions can
// make it negative.
int PlayerStatus::GetTotalAttack(const MstCardEntity& iCard) const {
  const ClimbContext& ctx = Context();
  const OwnedTest has{OwnedSpecials()};
  int v = iCard.Attack + Attack;
  // Passing true keeps the defence total from asking for the attack total again, which would
  // recurse without end.
  if (iCard.AtkByDef > 0) v += iCard.AtkByDef * GetTotalDefence(iCard, true);
  if (iCard.Type == Card::Type::Walk && has(S::AtkDefByWalk)) v += 1;
  const HandBonus hand = HandSum(*this);
  v += hand.AtkDef;
  v += hand.Atk;
  if (iCard.ChainPow > 0) v += ChainPowCount;
  if (iCard.ChainMulti > 0) v += iCard.ChainMulti * ChainPowCount;
  // The turn of AtkChargeUseTurn itself counts as one: AttackTurn 2 on turn 4 with
  // AtkChargeUseTurn 3 adds 2 * (4 - 3 + 1) = 4.
  if (ctx.InBattle) v += iCard.AttackTurn * (ctx.Turn - AtkChargeUseTurn + 1);

  int a = BuffAttack() + v;
  // Adds only the extra shares of the temporary buff: a multiplier of 3 with BuffTemp.Attack 4
  // adds 8 on top of BuffAttack().
  if (iCard.AtkBuffTempMulti > 1) a += (iCard.AtkBuffTempMulti - 1) * BuffTemp.Attack;
  if (iCard.AtkByHand > 0) a += iCard.AtkByHand * BattleShownSlots();
  if (iCard.AtkDefByHand > 0) a += iCard.AtkDefByHand * BattleShownSlots();
  if (iCard.AtkByAutoGear > 0) a += iCard.AtkByAutoGear * static_cast<int>(AutoGears.size());
  if (iCard.AtkByBattery > 0) a += iCard.AtkByBattery * BP;
  if (iCard.AtkDefByBattery > 0) a += iCard.AtkDefByBattery * BP;
  if (has(S::AtkByBatMax) && BP == MBP) a += GearEffectSumInt1(S::AtkByBatMax);
  if (has(S::AtkPlusByMulti)) {
    // Uses the first such gear's record alone, multiplied by the number of bad conditions.
    if (const MstGearEntity* r = FirstGearOf(S::AtkPlusByMulti)) a += r->SPValue1 * CountBadConditions();
  }
  // There may be no enemy or no next attack, so both pointers are tested before the type is read.
  if (has(S::AtkPlusBySpAtk) && ctx.CurrentEnemy != nullptr && ctx.CurrentEnemy->NextAttack != nullptr &&
      ctx.CurrentEnemy->NextAttack->Type != EnemyAttack::Type::Slope) {
    if (const MstGearEntity* r = FirstGearOf(S::AtkPlusBySpAtk)) a += r->SPValue1;
  }
  if (Conditions.Has(Condition::Type::AtkDownTurn)) a -= Conditions.Get(Condition::Type::AtkDownTurn);
  if (Conditions.Has(Condition::Type::AtkReduce)) a = TruncToInt(static_cast<float>(a) * GameConst::HeadwindClimbRate);
  // Doubles everything gathered above, penalties included: 12 becomes 24 until
  // DoubleAttackFirstUsed is set. A card of type None is never doubled.
  if (iCard.Type != Card::Type::None && has(S::DoubleAtkFirst)) return DoubleAttackFirstUsed ? a : a * 2;
  return a;
}

// With iFromAttack true, the parts that depend on the attack total are left out, so the result can
// differ from the defence shown on the card.
int PlayerStatus::GetTotalDefence(const MstCardEntity& iCard, bool iFromAttack) const {
  const OwnedTest has{OwnedSpecials()};
  int v = iCard.Defence + Defence;
  if (iCard.Type == Card::Type::Walk && has(S::AtkDefByWalk)) v += 1;
  const HandBonus hand = HandSum(*this);
  v += hand.AtkDef;
  v += hand.Def;
  if (iCard.ChainPow > 0) v += ChainPowCount;
  if (has(S::DefByHot) && Conditions.Has(Condition::Type::DamageUp)) v += GearEffectSumInt1(S::DefByHot);
  if (has(S::DefByBatEmpty) && BP == 0) v += GearEffectSumInt1(S::DefByBatEmpty);
  if (has(S::DefByNullity) && (iCard.Type == Card::Type::Nullity || iCard.Type == Card::Type::FNullity)) {
    v += GearEffectSumInt1(S::DefByNullity);
  }
  // Inside the attack total these two would ask for the attack total again.
  if (!iFromAttack) {
    if (has(S::DefBySmallAtk)) {
      if (const MstGearEntity* r = FirstGearOf(S::DefBySmallAtk)) {
        // The attack total may call back into this method, but with iFromAttack true, so the
        // recursion stops there.
        if (GetTotalAttack(iCard) <= r->SPValue2) v += r->SPValue1;
      }
    }
    // The fraction is dropped: a factor of 0.5 on an attack of 7 adds 3.
    if (iCard.DefByAtkTemp > 0) v += TruncToInt(iCard.DefByAtkTemp * static_cast<float>(GetTotalAttack(iCard)));
  }
  if (iCard.AtkByAutoGear > 0) v += iCard.AtkByAutoGear * static_cast<int>(AutoGears.size());
  if (iCard.AtkDefByHand > 0) v += iCard.AtkDefByHand * BattleShownSlots();
  if (iCard.DefByBattery > 0) v += iCard.DefByBattery * BP;
  if (iCard.AtkDefByBattery > 0) v += iCard.AtkDefByBattery * BP;
  // The second value of the gears caps the bonus: five positive states under a cap of 3 add 3.
  if (has(S::DefByMulti)) v += std::min(CountPositiveStates(), GearEffectSumInt2(S::DefByMulti));
  if (has(S::DefByMultiBad)) v += CountBadConditions();
  if (has(S::DefPlusByRoundCount)) {
    const MstGearEntity* r = FirstGearOf(S::DefPlusByRoundCount);
    const OwnedGear* g = FirstOwned(S::DefPlusByRoundCount);
    // The counter comes from the owned gear and the threshold from its record, so both must exist.
    if (r != nullptr && g != nullptr && g->Counter >= r->SPValue2) v += r->SPValue1;
  }
  v += BuffDefence();
  // Signal doubles the buff as well: 4 plus a buff of 3 gives 14.
  return Conditions.Has(Condition::Type::Signal) ? v * 2 : v;
}

int PlayerStatus::GetTotalHeal(int iHeal) const {
  int h = iHeal;
  if (HasGearEffect(S::HealByUseHealItem)) h += GearEffectSumInt1(S::HealByUseHealItem);
  h += HandSum(*this).Heal;
  return h;
}

int PlayerStatus::GetBoostedHeal(int iValue) const {
  int v = iValue;
  for (const MstGearEntity* r : OwnedGearRecords()) {
    // Each HealBoost gear multiplies in turn and truncates at once, so steps do not combine: 5
    // with two gears of 1.5 gives 7, then 10, not 11.
    if (r != nullptr && r->SPType == S::HealBoost) v = TruncToInt(r->SPValueF * static_cast<float>(v));
  }
  return v;
}

// UpdateSeals compares this cost with BP, so BatReduce can also lift a battery seal: a card of 3
// becomes playable at 2 BP.
int PlayerStatus::GetTotalBP(const MstCardEntity& iCard) const {
  return Conditions.Has(Condition::Type::BatReduce) ? iCard.Battery - 1 : iCard.Battery;
}

NumberText PlayerStatus::GetTotalAttackText(const MstCardEntity& iCard) const {
  const int total = GetTotalAttack(iCard);
  return {total, BonusColor(total - iCard.Attack, Attack)};
}

NumberText PlayerStatus::GetTotalDefenceText(const MstCardEntity& iCard) const {
  const int total = GetTotalDefence(iCard, false);
  return {total, BonusColor(total - iCard.Defence, Defence)};
}

std::string PlayerStatus::GetTotalBPText(const MstCardEntity& iCard) const { return std::to_string(GetTotalBP(iCard)); }

}  // namespace alpenglow
