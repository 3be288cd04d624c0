/*
 * Fills weighted boxes with cards and draws the win reward from one. SetupCard first takes a
 * snapshot of the unlocked cards and the deck's copy counts, then filters and weighs each card
 * kind for the occasion. GetWinCards fills a box for Win, adds three basic cards if it holds no
 * weight, and draws different cards with the climb's random source.
 */
#include "battle/card_lottery.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "battle/player_status.h"
#include "data/card_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "progress/save_data.h"

namespace alpenglow {
namespace {

using C = Card::Type;

// Kinds that are not offered again while the deck holds a copy.
bool IsSingleCopy(C t) {
  switch (t) {
    case C::Contact: case C::Concentration: case C::Take: case C::FContact: case C::FConcentration: case C::FTake:
    case C::FPassion:
      return true;
    default:
      return false;
  }
}

}  // namespace

void SetupCard(WeightBox<Card::Type>& rWb, GetGearType iType, PlayerStatus& rPs) {
  const ClimbContext& ctx = rPs.Context();
  if (ctx.Save == nullptr) return;  // nothing is unlocked without a save
  const bool isFriend = ctx.IsFriend();
  int rareBonus = 10;
  int superRareBonus = 5;
  // Only a Win filling gets the raised bonuses, and it also flashes and activates the gear, so
  // calling SetupCard does more than fill rWb.
  if (iType == GetGearType::Win && rPs.HasGearEffect(Gear::SpecialType::RarityUp)) {
    rareBonus = 20;
    superRareBonus = 15;
    rPs.FlashFirst(Gear::SpecialType::RarityUp);
    rPs.ActivateFirst(Gear::SpecialType::RarityUp);
  }
  // The unlocked cards, read from the save once for the whole filling.
  std::bitset<EnumCount<C>()> unlocked;
  for (C t : ctx.Save->enabled_cards) {
    // bitset::set throws on an index past its end, so saved values that are no card are dropped
    // first.
    if (IsEnumMember<C>(static_cast<int>(t))) unlocked.set(static_cast<size_t>(t));
  }
  // The copies of each kind in the deck, counted in one walk.
  std::array<int, EnumCount<C>()> inDeck{};
  for (C t : rPs.Deck) {
    const int v = static_cast<int>(t);
    if (v >= 0 && v < EnumCount<C>()) ++inDeck[static_cast<size_t>(v)];
  }
  rWb.mRecords.reserve(rWb.mRecords.size() + unlocked.count());
  for (int value = 1; value < EnumCount<C>(); ++value) {  // None is never offered
    const C t = static_cast<C>(value);
    if (!unlocked.test(static_cast<size_t>(value))) continue;
    const int copies = inDeck[static_cast<size_t>(value)];
    int b = 100;
    if (copies > 0) {
      if (IsSingleCopy(t)) continue;
      // Integer division: one copy gives 20, two give 10, three give 6, and more than 20 copies
      // give 0.
      b = 100 / (5 * copies);
    }
    if (t == C::Walk) b /= 2;

    const MstCardEntity* c = DB::Card(t);
    if (c == nullptr) continue;
    if (c->Friend != isFriend || !c->Drop || c->Rank > 98) continue;
    // A card with a battery cost is offered only while the deck has no copy of it.
    if (c->Battery >= 1 && copies > 0) continue;

    int weight = b;
    switch (iType) {
      case GetGearType::Deal:
        if (c->Heal > 0 || c->Rarity != Card::Rarity::Normal) continue;
        break;
      case GetGearType::Win: {
        // Both life bounds are whole numbers: with MHP 80, healing cards drop out above 53 HP, and
        // Normal ones get 90 instead of 30 below 40 HP.
        if (rPs.HP > (2 * rPs.MHP) / 3 && c->Heal > 0) continue;
        const int base = 2 * ctx.Round + 10;
        const int normalBonus = (rPs.HP < rPs.MHP / 2 && c->Heal > 0) ? 90 : 30;
        // Win discards b, including the halving for Walk. At Round 5 a Normal card weighs 20 + 30
        // = 50, and one copy in the deck cuts that to 12.
        weight = base;
        if (c->Rarity == Card::Rarity::Normal) weight += normalBonus;
        if (c->Rarity == Card::Rarity::Rare) weight += rareBonus;
        if (c->Rarity == Card::Rarity::SRare) weight += superRareBonus;
        if (copies > 0) weight /= 4 * copies;
        break;
      }
      case GetGearType::Camp:
      case GetGearType::Branch:
        break;
    }
    rWb.Add(weight, t);
  }
}

std::vector<Card::Type> GetWinCards(PlayerStatus& ps) {
  ClimbContext& ctx = ps.Context();
  WeightBox<Card::Type> box;
  SetupCard(box, GetGearType::Win, ps);
  if (box.WeightLeft() == 0) {
    // A box with only zero weights is as empty as an empty one.
    if (ctx.IsFriend()) {
      for (C c : {C::FWalk, C::FRun, C::FZigZag}) box.Add(1, c);
    } else {
      for (C c : {C::Walk, C::Run, C::ZigZag}) box.Add(1, c);
    }
  }
  int wanted = 3;
  if (ps.HasGearEffect(Gear::SpecialType::WinCardPlus)) {
    wanted += 1;
    ps.FlashFirst(Gear::SpecialType::WinCardPlus);
    ps.ActivateFirst(Gear::SpecialType::WinCardPlus);
  }
  if (const MstMountainEntity* m = ctx.Mountain()) wanted += m->AddChoice;
  std::vector<Card::Type> cards = box.GetDistinct(wanted, ctx.Rand());
  ctx.Rand().ShuffleByKeys(cards);
  return cards;
}

}  // namespace alpenglow
