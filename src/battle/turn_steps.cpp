/*
 * Runs the rule calls of a turn in a fixed order; all state lives in the PlayerStatus passed in.
 */
#include "battle/turn_steps.h"

#include "data/climb_enums.h"
#include "data/condition_enums.h"

namespace alpenglow {

void TurnSteps::TurnStart(PlayerStatus& ps) {
  ps.StartTurn();
  // Heals before TurnStartCondition, so this turn's countdown cannot affect the amount.
  if (ps.Conditions.Has(Condition::Type::TurnHeal)) ps.Heal(ps.Conditions.Get(Condition::Type::TurnHeal), false, false);
  ps.TurnStartCondition();
  if (ps.Context().BattleTurn() == 0) ps.CallGearEvent(BattleEvent::FirstTurn);
  ps.CallGearEvent(BattleEvent::StartTurn);
}

int TurnSteps::EnterCommand(PlayerStatus& ps) {
  if (ps.Conditions.Has(Condition::Type::SlipDmg)) ps.Damage(ps.Conditions.Get(Condition::Type::SlipDmg), DamageType::Slip);
  ps.BeforeDrawCondition();
  // Fixed before AfterDrawCondition and ProgressAutoGear run, so their changes cannot alter n.
  const int n = ps.CommandDrawCount(ps.Context().BattleTurn() == 0);
  ps.AfterDrawCondition();
  ps.ProgressAutoGear();
  ps.DrawHandAll(n);
  return n;
}

}  // namespace alpenglow
