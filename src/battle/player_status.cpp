// Construction and the lifecycle of a climb: climb start, round start, turn start, round end.
#include "battle/player_status.h"

#include <algorithm>

#include "battle/arithmetic.h"
#include "battle/challenge.h"
#include "battle/gear_counter.h"
#include "data/card_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"

namespace alpenglow {

PlayerStatus::PlayerStatus(ClimbContext& iContext) : mContext(&iContext) {}

void PlayerStatus::StartMountain() {
  const bool isFriend = Context().IsFriend();
  const int baseMHP = isFriend ? 46 : 50;
  const int capacity = isFriend ? 3 : 0;
  MHP = Challenge::GetReduceStartMHP(Context(), baseMHP);
  HP = MHP;
  MBP = capacity;
  HP = Challenge::GetReduceStartHP(Context(), MHP);
  BP = 0;

  // The deck of the climb before goes first: the round's shuffle below must draw nothing for
  // it, or the climb would start differently from a replay of it, which starts on an empty deck.
  Deck.clear();
  StartRound();

  Attack = 0;
  Defence = 0;
  Money = 0;
  HandCards = 3;
  MoneyByMountain = 0;
  HandChangeMax = 1;

  Deck.clear();
  CardHeld.clear();
  Deck_Picked.clear();
  Penalties.clear();
  DicUseCards.clear();
  DicAttackCards.clear();
  Gears.clear();
  AutoGears.clear();
  mAutoGearCounters.fill(0);

  using C = Card::Type;
  const std::vector<C> start = isFriend ? std::vector<C>{C::FWalk, C::FWalk, C::FZigZag, C::FFood, C::FRelease, C::FWalker}
                                        : std::vector<C>{C::Walk, C::Walk, C::Walk, C::Breath, C::ZigZag, C::Food};
  for (C c : start) GainCard(c, CardSource::StartDeck);
  // The companion's own gear comes with her, not through AddGear (no counter start, record or
  // flash).
  if (isFriend) Gears.push_back(Gear::Type::FriendFirst);

  ShuffleDeck(false);
}

void PlayerStatus::StartRound() {
  BP = 0;
  ChainPowCount = 0;
  AtkChargeUseTurn = 0;
  DoubleAttackFirstUsed = false;
  BuffRound.Clear();
  BuffTemp.Clear();
  BuffNextTemp.Clear();
  Conditions.Clear();
  RestHandChange = HandChangeMax;
  ShuffleDeck(false);
  const std::vector<const MstGearEntity*>& records = OwnedGearRecords();
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i] == nullptr) continue;
    OwnedGear& g = Gears.Entry(i);
    g.NeedFlash = false;
    g.Activate = false;
    // The helmet guards once per round, so its counter starts again with every round.
    if (g.Type == Gear::Type::Helmet) StartCounter(g.Counter, records[i]->CounterType, records[i]->SPValue1);
  }
  ClearHand();
  CardUsed.clear();
  CardTrash.clear();
}

void PlayerStatus::StartTurn() {
  const Buff oldTemp(BuffTemp);
  const Buff oldNextTemp(BuffNextTemp);
  BuffTemp.Set(BuffNextTemp);
  BuffNextTemp.Clear();

  if (HasGearEffect(Gear::SpecialType::AtkTempStayHalf)) {
    if (const MstGearEntity* r = FirstGearOf(Gear::SpecialType::AtkTempStayHalf)) {
      BuffTemp.Attack += TruncToInt(r->SPValueF * static_cast<float>(oldTemp.Attack));
      FlashFirst(Gear::SpecialType::AtkTempStayHalf);
    }
  }
  if (HasGearEffect(Gear::SpecialType::DefNextTempStayHalf)) {
    if (const MstGearEntity* r = FirstGearOf(Gear::SpecialType::DefNextTempStayHalf)) {
      const int b = TruncToInt(r->SPValueF * static_cast<float>(oldNextTemp.Defence));
      BuffNextTemp.Defence += b;
      if (b > 0) FlashFirst(Gear::SpecialType::DefNextTempStayHalf);
    }
  }
  if (Conditions.Has(Condition::Type::CarryOverDef)) {
    BuffTemp.Defence += SurplusDef;
    SurplusDef = 0;
  }
  Penalties.clear();
}

void PlayerStatus::EndRound() {
  std::erase_if(Deck, [this](Card::Type t) {
    const MstCardEntity* c = CardRecord(t);
    return c != nullptr && c->Rarity == Card::Rarity::Penalty;
  });
}

void PlayerStatus::GameOver() {
  ChainPowCount = 0;
  BuffRound.Clear();
  BuffNextTemp.Clear();
  Conditions.Clear();
}

}  // namespace alpenglow
