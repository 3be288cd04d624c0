/*
 * Plays an item card in two parts. ApplyEffects turns the filled-in fields of the card's record
 * into changes to the player, raises the battle events and returns what the caller needs to follow
 * up on, such as a deck search. PlaceItem counts the use and files the card in a pile. The effects
 * run in a fixed order, and several read values that earlier ones have just changed.
 */
#include "battle/item_use.h"

#include "battle/arithmetic.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"

namespace alpenglow {

ItemResult ItemUse::ApplyEffects(PlayerStatus& ps, const MstCardEntity& card) {
  using T = Condition::Type;
  ItemResult result;
  if (card.Heal > 0) {
    ps.Heal(card);
    ps.CallGearEvent(BattleEvent::CardHeal);
  }
  if (card.AntiBadStatus > 0) {
    // Must be read before the reduction, so that the result reports a seal this card removed and
    // not one that was never there.
    const bool sealed = ps.Conditions.Has(T::HandSeal);
    ps.ReduceBadCondition(card.AntiBadStatus);
    result.HandSealCleared = sealed && !ps.Conditions.Has(T::HandSeal);
  }
  if (card.AtkBuffRound > 0) ps.BuffRound.Attack += card.AtkBuffRound;
  if (card.DefBuffRound > 0) ps.BuffRound.Defence += card.DefBuffRound;
  if (card.DefMulti > 0) ps.AddCondition(T::Signal, card.DefMulti);
  if (card.Hot > 0) ps.AddCondition(T::DamageUp, card.Hot);
  if (card.Busy > 0) ps.AddCondition(T::TurnDrawOne, card.Busy);
  if (card.HealByRoundDef > 0) {
    // Includes any defence this card added above, and must run before the reset below. With
    // defence 6 and a rate of 0.5 it heals 3.
    ps.Heal(TruncToInt(card.HealByRoundDef * static_cast<float>(ps.BuffRound.Defence)), false, false);
    ps.BuffRound.Defence = 0;
  }
  // Both sums are worked out before Set writes, so no temporary is needed: attack 2 and defence 5
  // are passed as 6 and 3.
  if (card.ChangeRoundAtkDef) ps.BuffRound.Set(ps.BuffRound.Defence + 1, ps.BuffRound.Attack + 1);
  if (card.AtkBuffTempMultiUp > 0) ps.BuffTemp.Attack = card.AtkBuffTempMultiUp * ps.BuffTemp.Attack;
  if (card.TurnHeal > 0) ps.AddCondition(T::TurnHeal, card.TurnHeal);
  // The cost is paid before the charge below, so a card with both cannot pay with its own charge.
  if (card.Battery > 0) ps.UseBP(ps.GetTotalBP(card));
  if (card.ChargeBattery > 0) ps.BHeal(card.ChargeBattery);
  if (card.Release > 0) ps.RemoveAutoGear(card.Release, 1);
  if (card.Packing > 0) ps.RemoveAutoGear(1, card.Packing);
  if (card.Offload > 0) ps.ProgressAutoGear();
  if (card.Tuning > 0) {
    // "Twice each turn, this one included": this turn's step has already run, so the gizmos
    // take its second one now (unless Tuning already doubled it); Tuning then counts down with
    // this turn.
    const bool doubled = ps.Conditions.Has(T::Tuning);
    ps.AddCondition(T::Tuning, card.Tuning);
    if (!doubled) ps.AutoGearStepOnce();
  }
  // Comes after the Tuning step, so a gizmo built by this card does not take that extra step.
  if (card.IsAutoGear()) result.Built = ps.CreateAutoGear(card);
  ps.AfterItem(card);
  ps.CallGearEvent(BattleEvent::UseCard);
  ps.CallGearEvent(BattleEvent::UseItem);
  // When a card asks for both searches, the deck wins.
  if (card.SearchDeck >= 1) {
    result.SearchIn = ItemResult::Search::Deck;
  } else if (card.SearchUsed >= 1) {
    result.SearchIn = ItemResult::Search::Used;
  }
  return result;
}

void ItemUse::PlaceItem(PlayerStatus& ps, const MstCardEntity& card, int iSlot) {
  ps.UseCard(card.Type);
  // Files the card actually held in the slot, and falls back to the played record's type when the
  // slot lies outside the hand.
  const Card::Type slotCard =
      iSlot >= 0 && iSlot < static_cast<int>(ps.CardHand.size()) ? ps.CardHand[iSlot] : card.Type;
  // Round is tested first, so such a card goes to the trash even if it is also marked Discard or
  // Ether. Without Round, those two marks keep it out of both piles.
  if (card.Round) {
    ps.CardTrash.push_back(slotCard);
  } else if (!card.Discard && !card.Ether) {
    ps.CardUsed.push_back(slotCard);
  }
}

}  // namespace alpenglow
