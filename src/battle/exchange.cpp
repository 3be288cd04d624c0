/*
 * Resolves one played card in two steps. Strike fixes the totals, hurts the climber, then lowers
 * the mountain and pays out gears and stones; Settle then applies the conditions left behind and
 * readies the next hazard. The result carries the struck hazard between them, and its shared
 * pointer keeps that hazard alive after it has left the queue.
 */
#include "battle/exchange.h"

#include <algorithm>

#include "battle/arithmetic.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "progress/save_data.h"

namespace alpenglow {

ExchangeResult Exchange::Strike(PlayerStatus& ps, Enemy& enemy, const MstCardEntity& card, StonePool& stones,
                               Gear::Type iClearGear) {
  using S = Gear::SpecialType;
  ClimbContext& ctx = ps.Context();
  ExchangeResult r;
  // Every total is taken before anything changes.
  r.Attack = ps.GetTotalAttack(card);
  r.Defence = ps.GetTotalDefence(card, false);
  r.BP = ps.GetTotalBP(card);
  ps.UseCard(card.Type);
  ps.AttackCard(card.Type, r.Attack);

  r.Hazard = enemy.NextAttack;
  const MstEnemyDeckEntity* hazard = r.Hazard.get();
  r.Hit = enemy.GetAttackTotal(hazard);
  if (hazard != nullptr && ctx.Save != nullptr) ctx.Save->FoundAttack(hazard->Type);

  // A hit of 12 against a defence of 9 takes 3; against 15 it takes 0 and leaves a SurplusDef of
  // 6. An invisible card is a full guard even with no surplus, so the gear walk below tests both.
  r.Taken = (card.Invisible || ctx.DebugInvisible) ? 0 : std::max(0, r.Hit - r.Defence);
  r.FullGuard = r.Taken == 0;
  ps.Damage(r.Taken, DamageType::Mountain);
  ps.UseBP(r.BP);
  ps.SurplusDef = std::max(0, r.Defence - r.Hit);
  ps.CallGearEvent(BattleEvent::Attack);

  r.Climbed = enemy.Damage(r.Attack);
  enemy.RemoveUsedAttack();
  r.Cleared = enemy.HP <= 0;
  // Flies in from above the mountain.
  if (r.Cleared && iClearGear != Gear::Type::None) ps.AddGear(iClearGear, Vector3f{0.0f, 1.0f, 0.0f});
  ctx.Height += r.Climbed;

  const std::vector<const MstGearEntity*>& records = ps.OwnedGearRecords();
  for (size_t i = 0; i < records.size(); ++i) {
    const MstGearEntity* rec = records[i];
    if (rec == nullptr) continue;
    OwnedGear& g = ps.Gears.Entry(i);
    if (rec->SPType == S::AtkNextPlusByOverDef && r.FullGuard && ps.SurplusDef >= 1) {
      ps.BuffNextTemp.Attack += TruncToInt(rec->SPValueF * static_cast<float>(ps.SurplusDef));
      ps.Flash(g);
    } else if (rec->SPType == S::HealByAtkTime && g.Counter >= rec->SPValue1) {
      // Subtracting keeps the overshoot: a Counter of 5 with an SPValue1 of 3 leaves 2. Copies of
      // one kind share this counter, so a second copy sees the lowered value.
      g.Counter -= rec->SPValue1;
      ps.Heal(TruncToInt(rec->SPValueF * static_cast<float>(r.Attack)), false, false);
      ps.Flash(g);
    }
  }

  r.Stones = StonesForAttack(ps, card, hazard, r.Attack);
  stones.Throw(r.Stones, r.Attack);

  ps.CollectDeck();
  return r;
}

void Exchange::Settle(PlayerStatus& ps, Enemy& enemy, const MstCardEntity& card, const ExchangeResult& r) {
  ps.ClearHand();
  ps.AfterActionCondition();
  // The card's Prevent stacks must go in before the hazard's conditions, because each stack blocks
  // one bad condition or one EnemyAtkUp from that same hazard.
  if (card.Prevent > 0) ps.AddCondition(Condition::Type::Prevent, card.Prevent);
  if (r.Hazard != nullptr) {
    ps.AddCondition(*r.Hazard);
    enemy.AddCondition(*r.Hazard);
  }
  ps.AfterAction(card, enemy.HP == 0);
  ps.CallGearEvent(BattleEvent::UseCard);
  enemy.UpdateAttackType();
  ps.ClearGearActivate();
}

}  // namespace alpenglow
