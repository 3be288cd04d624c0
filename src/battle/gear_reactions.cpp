// The owned gears' reactions to the battle's events. Each row acts for one owned gear; totals
// over every gear of a type (the "first turn" and round gears) are applied once per such gear.
#include "battle/gear_reactions.h"

#include <array>

#include "battle/arithmetic.h"
#include "battle/player_status.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/records.h"

namespace alpenglow {
namespace {

using S = Gear::SpecialType;
using T = Condition::Type;
using E = BattleEvent;
using P = PlayerStatus;
using Owned = OwnedGear;
using Rec = MstGearEntity;

// An event and type pair may appear in one row at most, because the index keeps a single function
// per pair and a later row would replace an earlier one. Row order does not set the order of
// effects: CallGearEvent visits the gears in order of gain. The lambdas must stay without captures
// to convert to plain function pointers.
constexpr GearReaction kReactions[] = {
    {E::DeckShuffled, S::DrawPlusByShuffle,
     [](P& ps, Owned& g, const Rec& r) {
       // IntervalStep has to run at every shuffle because it also advances the counter. With
       // SPValue2 at 3, two shuffles only count and the third one acts and wraps the counter.
       if (P::IntervalStep(g.Counter, r.SPValue2)) {
         ps.AddCondition(T::TurnDrawOne, r.SPValue1);
         ps.Flash(g);
       }
     }},
    {E::DeckShuffled, S::HealDeckByShufle,
     [](P& ps, Owned& g, const Rec& r) {
       // The interval sits in SPValue1 here, unlike in the other interval rows, which read it from
       // SPValue2.
       if (P::IntervalStep(g.Counter, r.SPValue1)) {
         // Cards in CardUsed are not counted. With 10 in the deck, 5 in hand, 3 in the trash and a
         // rate of 0.2, the product 3.6 is cut to a heal of 3.
         const int cards = static_cast<int>(ps.Deck.size() + ps.CardHand.size() + ps.CardTrash.size());
         ps.Heal(TruncToInt(r.SPValueF * static_cast<float>(cards)), false, false);
         ps.Flash(g);
       }
     }},

    {E::StartTurn, S::ChainAddByFirst,
     [](P& ps, Owned& g, const Rec&) {
       const int sum = ps.GearEffectSumInt1(S::ChainAddByFirst);
       // The sum is a floor for the chain and is not added to it. Two gears worth 2 each give 4:
       // the first lifts a lower chain to 4, and the second finds nothing to raise and stays dark.
       if (ps.ChainPowCount < sum) {
         ps.ChainPowCount = sum;
         ps.Flash(g);
       }
     }},
    {E::StartTurn, S::HealByTurn,
     [](P& ps, Owned& g, const Rec& r) {
       if (P::IntervalStep(g.Counter, r.SPValue2)) {
         ps.Heal(r.SPValue1, false, false);
         ps.Flash(g);
       }
     }},
    {E::StartTurn, S::BatPlusByHot,
     [](P& ps, Owned& g, const Rec& r) {
       // Uses the gear's own value, not a sum, so two such gears each charge their own amount, at
       // every turn start while the condition lasts.
       if (ps.Conditions.Has(T::DamageUp)) {
         ps.BHeal(r.SPValue1);
         ps.Flash(g);
       }
     }},
    {E::StartTurn, S::BatPlusByCold,
     [](P& ps, Owned& g, const Rec& r) {
       if (ps.Conditions.Has(T::SlipDmg)) {
         ps.BHeal(r.SPValue1);
         ps.Flash(g);
       }
     }},
    {E::StartTurn, S::BatPlusByTurn,
     [](P& ps, Owned& g, const Rec& r) {
       if (P::IntervalStep(g.Counter, r.SPValue2)) {
         ps.BHeal(r.SPValue1);
         ps.Flash(g);
       }
     }},
    {E::StartTurn, S::HoldByTurn,
     [](P& ps, Owned& g, const Rec& r) {
       if (P::IntervalStep(g.Counter, r.SPValue2)) {
         ps.AddCondition(T::Hold, r.SPValue1);
         ps.Flash(g);
       }
     }},

    {E::FirstTurn, S::DefTempByFirst,
     [](P& ps, Owned& g, const Rec&) {
       // Because each gear adds the whole sum, copies grow faster than linearly: one gear worth 3
       // gives 3, but two give 6 each, 12 in all.
       ps.BuffTemp.Defence += ps.GearEffectSumInt1(S::DefTempByFirst);
       ps.Flash(g);
     }},
    {E::FirstTurn, S::DefRoundAndSnowFirst,
     [](P& ps, Owned& g, const Rec&) {
       ps.BuffRound.Defence += ps.GearEffectSumInt1(S::DefRoundAndSnowFirst);
       ps.AddCondition(T::SlipDmg, ps.GearEffectSumInt2(S::DefRoundAndSnowFirst));
       ps.Flash(g);
     }},
    {E::FirstTurn, S::AtkTempByFirst,
     [](P& ps, Owned& g, const Rec&) {
       ps.BuffTemp.Attack += ps.GearEffectSumInt1(S::AtkTempByFirst);
       ps.Flash(g);
     }},
    {E::FirstTurn, S::AtkRoundAndHotFirst,
     [](P& ps, Owned& g, const Rec&) {
       ps.BuffRound.Attack += ps.GearEffectSumInt1(S::AtkRoundAndHotFirst);
       // This is the price of the attack bonus: while DamageUp lasts, Enemy::GetAttackTotal
       // multiplies the hazard's strength by HeatDamageRate. The same condition is what
       // BatPlusByHot looks for.
       ps.AddCondition(T::DamageUp, ps.GearEffectSumInt2(S::AtkRoundAndHotFirst));
       ps.Flash(g);
     }},
    {E::FirstTurn, S::AtkRoundAndColdFirst,
     [](P& ps, Owned& g, const Rec&) {
       ps.BuffRound.Attack += ps.GearEffectSumInt1(S::AtkRoundAndColdFirst);
       ps.AddCondition(T::SlipDmg, ps.GearEffectSumInt2(S::AtkRoundAndColdFirst));
       ps.Flash(g);
     }},
    {E::FirstTurn, S::BatPlusByFirst,
     [](P& ps, Owned& g, const Rec& r) {
       ps.BP += r.SPValue1;  // above the capacity on purpose; the next charge or payment clamps it
       ps.Flash(g);
     }},
    {E::FirstTurn, S::PreventFirst,
     [](P& ps, Owned& g, const Rec&) {
       // The amount is fixed at 1 whatever the record says, and each owned copy adds it again.
       ps.AddCondition(T::Prevent, 1);
       ps.Flash(g);
     }},

    {E::UseItem, S::DefTempByUseItem,
     [](P& ps, Owned& g, const Rec& r) {
       ps.BuffTemp.Defence += r.SPValue1;
       ps.Flash(g);
     }},

    {E::FriendCall, S::DefTempByFriend,
     [](P& ps, Owned& g, const Rec& r) {
       ps.BuffTemp.Defence += r.SPValue1;
       ps.Flash(g);
     }},
    {E::FriendCall, S::AtkTempByFriend,
     [](P& ps, Owned& g, const Rec& r) {
       ps.BuffTemp.Attack += r.SPValue1;
       ps.Flash(g);
     }},
    {E::FriendCall, S::AtkRoundByFriend,
     [](P& ps, Owned& g, const Rec& r) {
       ps.BuffRound.Attack += r.SPValue1;
       ps.Flash(g);
     }},

    {E::DrawPenalty, S::DefTempByPenalty,
     [](P& ps, Owned& g, const Rec& r) {
       ps.BuffTemp.Defence += r.SPValue1;
       ps.Flash(g);
     }},
    {E::DrawPenalty, S::AtkRoundByDrawPenalty,
     [](P& ps, Owned& g, const Rec& r) {
       ps.BuffRound.Attack += r.SPValue1;
       ps.Flash(g);
     }},

    {E::UseCard, S::AtkPlusRoundByPlayCard,
     [](P& ps, Owned& g, const Rec& r) {
       // Items advance this counter too, since ItemUse::ApplyEffects raises UseCard for them just
       // before UseItem.
       if (P::IntervalStep(g.Counter, r.SPValue2)) {
         ps.BuffRound.Attack += r.SPValue1;
         ps.Flash(g);
       }
     }},

    {E::CreateAutoGear, S::AtkRoundByAutoGear,
     [](P& ps, Owned& g, const Rec& r) {
       ps.BuffRound.Attack += r.SPValue1;
       ps.Flash(g);
     }},
    {E::CreateAutoGear, S::BatReduceByAutoGear,
     [](P& ps, Owned& g, const Rec&) {
       ps.AddCondition(T::BatReduce, 1);
       ps.Flash(g);
     }},

    {E::RoundCleared, S::DefPlusByRoundCount,
     [](P& ps, Owned& g, const Rec&) {
       // The count lives in the gear's own entry; UpdateGearActivate lights the gear once it
       // reaches SPValue2.
       g.Counter += 1;
       ps.Flash(g);
     }},
    {E::RoundCleared, S::MHPPlusByRound,
     [](P& ps, Owned& g, const Rec&) {
       const int sum = ps.GearEffectSumInt1(S::MHPPlusByRound);
       // The maximum rises before the heal, so the healed points fit under the new maximum.
       ps.MHPUp(sum, false);
       ps.Heal(sum, false, false);
       ps.Flash(g);
     }},

    {E::Attack, S::DoubleAtkFirst,
     [](P& ps, Owned& g, const Rec&) {
       // The flag belongs to the player and not to the gear, so with two such gears only the first
       // one visited flashes. UpdateGearActivate keeps the gear lit until the flag is set.
       if (!ps.DoubleAttackFirstUsed) {
         ps.DoubleAttackFirstUsed = true;
         ps.Flash(g);
       }
     }},
    // Counted without a flash; the exchange spends the count.
    {E::Attack, S::HealByAtkTime, [](P&, Owned& g, const Rec&) { g.Counter += 1; }},

    {E::CardHeal, S::HealByUseHealItem, [](P& ps, Owned& g, const Rec&) { ps.Flash(g); }},
};

constexpr size_t kReactionEvents = static_cast<size_t>(EnumCount<E>());
constexpr size_t kReactionTypes = static_cast<size_t>(EnumCount<S>());

// The index is built at the first call and kept for the rest of the program, so later events cost
// a lookup and no search through the table.
const std::array<GearReactionRow, kReactionEvents>& ReactionIndexOnce() {
  static const std::array<GearReactionRow, kReactionEvents> index = [] {
    std::array<GearReactionRow, kReactionEvents> x{};
    for (const GearReaction& r : kReactions) {
      const auto e = static_cast<size_t>(r.Event);
      const auto t = static_cast<size_t>(r.Type);
      // The function and its bit in Types must be set together: CallGearEvent picks gears by a
      // mask of reacting slots and then calls their function without a null check.
      x[e].Act[t] = r.React;
      x[e].Types.set(t);
    }
    return x;
  }();
  return index;
}

}  // namespace

std::span<const GearReaction> GearReactions() { return kReactions; }

const GearReactionRow& GearReactionsTo(BattleEvent iEvent) {
  // An empty row for events outside the index, so callers get a valid reference in every case. A
  // negative event turns into a huge unsigned value and lands here as well.
  static const GearReactionRow kNone;
  const auto e = static_cast<size_t>(iEvent);
  return e < kReactionEvents ? ReactionIndexOnce()[e] : kNone;
}

const GearSpecialSet& GearTypesReactingTo(BattleEvent iEvent) { return GearReactionsTo(iEvent).Types; }

// Null means the type does not react to the event; a type outside the row's array gives null too.
GearReaction::Act GearReactionOf(BattleEvent iEvent, Gear::SpecialType iType) { return GearReactionsTo(iEvent).Of(iType); }

}  // namespace alpenglow
