#pragma once
// The climber's state for a whole climb: life, bonuses, money, battery, buffs, conditions, the
// card piles, gears and auto gears, and the statistics. One instance at a time, owned by the run
// state. Its operations are split by concept over several files (piles, life, battery, totals,
// conditions, gears, auto gears, seals, card results).
#include <array>
#include <bitset>
#include <map>
#include <string>
#include <vector>

#include "battle/buff.h"
#include "battle/climb_context.h"
#include "battle/condition_map.h"
#include "battle/gear_list.h"
#include "battle/record_cache.h"
#include "data/condition_enums.h"
#include "data/help_enums.h"
#include "data/records.h"

namespace alpenglow {

// Where a gained card comes from. Every source puts the card on the deck and in the picked list;
// all but the starting deck also enter the save's card collection at once.
enum class CardSource { StartDeck, Reward, Gift, Deal, Handover };

// A total as the card widget shows it: the number and the colour it is written in.
struct NumberText {
  int Value = 0;
  FontColorType Color = FontColorType::CardNumNormal;
  bool operator==(const NumberText&) const = default;
};

class PlayerStatus {
 public:
  explicit PlayerStatus(ClimbContext& iContext);

  int MHP = 50;
  int HP = 50;
  int Attack = 0;   // permanent bonus of the climb (gears)
  int Defence = 0;  // permanent bonus of the climb (gears)
  int Money = 0;
  int HandCards = 3;
  int MoneyByMountain = 0;
  int HandChangeMax = 1;
  int RestHandChange = 1;
  int MBP = 0;
  int BP = 0;
  Buff BuffTemp;
  Buff BuffNextTemp;
  Buff BuffRound;
  ConditionMap Conditions;
  int ChainPowCount = 0;
  int AtkChargeUseTurn = 0;  // the turn Build-up counts from: 0, or the turn after the last Build-up card
  bool DoubleAttackFirstUsed = false;
  std::vector<Card::Type> Deck;  // index 0 is the top
  std::vector<Card::Type> Penalties;
  std::vector<Card::Type> Deck_Picked;
  std::vector<Card::Type> CardHand;
  // The hand's slots beside CardHand: what keeps each from being played (None: usable, set by
  // UpdateSeals) and the slot HandSeal covers (-1 for none). Whether a slot is shown is kept
  // by SlotShown/PutSlotAway below.
  std::vector<Condition::Type> HandSeals;
  int SealedIndex = -1;
  // Cards the Hold condition kept at the last action, for the next hand.
  std::vector<Card::Type> CardHeld;
  std::vector<Card::Type> CardUsed;
  std::vector<Card::Type> CardTrash;
  std::map<Card::Type, int> DicUseCards;
  std::map<Card::Type, int> DicAttackCards;
  GearList Gears;  // in order of gain, each with its counter and marks
  std::vector<AutoGearType> AutoGears;  // oldest first
  int SurplusDef = 0;

  ClimbContext& Context() const { return *mContext; }
  bool IsPinch() const { return HP < MHP / 3; }

  // Lifecycle.
  void StartMountain();
  void StartRound();
  void StartTurn();
  void EndRound();
  void GameOver();

  // Piles and the draw contract.
  void ShuffleDeck(bool inBattle);
  void ShuffleHand();
  // A card gained for the rest of the climb (see CardSource).
  void GainCard(Card::Type iCard, CardSource iSource);
  void AddPick(Card::Type iType);
  void TrushCard(Card::Type iCard);
  // The top card; refills the deck from the used pile (raising DeckShuffled) when it is empty.
  bool TryDrawFromDeck(Card::Type& oCard);
  // Cards dealt at a command phase.
  int CommandDrawCount(bool iFirstTurn) const;
  // Empties the hand, then draws iCount cards (a failed draw just gives a smaller hand).
  void DrawHandAll(int iCount);
  // Appends a card to the hand with its draw effects.
  void AddHand(Card::Type iCard);
  // Puts the top card into hand slot iIndex (refilling the deck from the used pile as needed),
  // with its draw effects; false ("ChangeOneHand: nothing left to draw") when nothing can be drawn.
  bool ChangeOneHand(int iIndex);
  // A card picked in a search: it takes slot iIndex and one copy leaves the deck (iFromDeck) or
  // the used pile; false when the pile holds no copy.
  bool TakeSearched(int iIndex, Card::Type iCard, bool iFromDeck);
  void CheckDrawEffect(const MstCardEntity& iCard);
  // The hand's slots. A slot whose item was placed in its pile is away until the hand is dealt
  // again; every other slot, and any slot past the end of the hand, is shown, so a card
  // appended to the hand always takes a shown slot.
  bool SlotShown(int iIndex) const;
  void PutSlotAway(int iIndex);
  int ShownSlotCount() const;
  // The same, 0 outside a battle (the cards that count the hand).
  int BattleShownSlots() const { return Context().InBattle ? ShownSlotCount() : 0; }
  // Empties the hand with its slots and seals.
  void ClearHand();
  // Puts the hand away after an action (away slots were placed already) and keeps in CardHeld
  // the card the Hold condition keeps for the next hand. Returns that card, or None.
  Card::Type DiscardHand(Card::Type iPlayed);
  // The held cards, for the next hand: CardHeld is emptied.
  std::vector<Card::Type> TakeHeld();
  // Records every card of the deck in the save's card collection.
  void CollectDeck();
  // The end of a round: the hand, the used pile, the trash and the held cards go back to the
  // deck, in that order, and the hand is cleared.
  void CollectAll();
  // The companion's call: one call spent, every shown hand card away (an ethereal one to the
  // trash), a fresh hand of HandCards (one more with DrawByFriend), then the FriendCall event.
  // Nothing happens without a call left; returns whether it happened.
  bool CallFriend();

  // HandSeals anew for the hand as it is. A SealedIndex past the hand is reported and
  // replaced by 0.
  void UpdateSeals();
  // A shown slot that is not sealed and whose card can be used.
  bool CanPlaySlot(int iIndex) const;
  // When nothing in the hand can be used, appends the climber's fallback card (its slot
  // unsealed) and returns true.
  bool SafeDraw();

  // Life.
  void Heal(int iValue, bool iIsSmallEffect, bool iIsNoEffect);
  void Heal(const MstCardEntity& iCard);
  void MHPUp(int iValue, bool iIsSmallEffect);
  void Damage(int iDmg, DamageType iType);

  // Battery.
  void BHeal(int iValue);
  void UseBP(int iValue);

  // Money.
  void GainMoney(int iMoney);
  void UseMoney(int iPrice);

  // Card results and statistics.
  void AfterAction(const MstCardEntity& c, bool isDefeated);
  void AfterItem(const MstCardEntity& c);
  void UseCard(Card::Type iType);
  void AttackCard(Card::Type iType, int iNum);
  void UseHandChange() { RestHandChange -= 1; }

  // Gear queries.
  bool HasGearEffect(Gear::SpecialType iS) const;
  static int GetValue1(const MstGearEntity& mst) { return mst.SPValue1; }
  static int GetValue2(const MstGearEntity& mst) { return mst.SPValue2; }
  static float GetValueF(const MstGearEntity& mst) { return mst.SPValueF; }
  int GearEffectSumFuncInt(Gear::SpecialType iS, int (*iFunc)(const MstGearEntity&)) const;
  float GearEffectSumFuncFloat(Gear::SpecialType iS, float (*iFunc)(const MstGearEntity&)) const;
  int GearEffectSumInt1(Gear::SpecialType iS) const { return GearEffectSumFuncInt(iS, GetValue1); }
  int GearEffectSumInt2(Gear::SpecialType iS) const { return GearEffectSumFuncInt(iS, GetValue2); }
  float GearEffectSumFloat(Gear::SpecialType iS) const { return GearEffectSumFuncFloat(iS, GetValueF); }
  // The counters of the owned gears of a special type, summed.
  int GearEffectSumCounter(Gear::SpecialType iS) const;
  void GearCounterProgress(Gear::SpecialType iS, int iV);
  // The first owned gear (in order of gain) whose effect is of a special type, or null.
  OwnedGear* FirstOwned(Gear::SpecialType iS);
  const OwnedGear* FirstOwned(Gear::SpecialType iS) const;
  int BuffAttack() const { return BuffTemp.Attack + BuffRound.Attack; }
  int BuffDefence() const { return BuffTemp.Defence + BuffRound.Defence; }

  // Totals.
  int GetTotalAttack(const MstCardEntity& iCard) const;
  int GetTotalDefence(const MstCardEntity& iCard, bool iFromAttack) const;
  int GetTotalHeal(int iHeal) const;
  int GetBoostedHeal(int iValue) const;
  int GetTotalBP(const MstCardEntity& iCard) const;
  NumberText GetTotalAttackText(const MstCardEntity& iCard) const;
  NumberText GetTotalDefenceText(const MstCardEntity& iCard) const;
  std::string GetTotalBPText(const MstCardEntity& iCard) const;

  // Conditions.
  void AddCondition(Condition::Type type, int iAdd);
  void AddCondition(const MstEnemyDeckEntity& e);
  void AdjustCondition(Condition::TimingType iType);
  void TurnStartCondition() { AdjustCondition(Condition::TimingType::TurnStart); }
  void BeforeDrawCondition() { AdjustCondition(Condition::TimingType::BeforeDraw); }
  void AfterDrawCondition() { AdjustCondition(Condition::TimingType::AfterDraw); }
  void AfterActionCondition() { AdjustCondition(Condition::TimingType::AfterAction); }
  void ReduceCondition(Condition::Type iCond, int iValue);
  static bool IsBadCondition(Condition::Type iType);
  void ReduceBadCondition(int iValue);
  void AddDeckPenalty(Card::Type c);
  // Active kinds (not stacks) whose record is in the Bad category.
  int CountBadConditions() const;
  // The positive states counted by the DefByMulti gear (at most 15).
  int CountPositiveStates() const;

  // Gears.
  void AddGear(Gear::Type iType, Vector3f iPosFrom = {});
  // Every owned gear's reaction to the event (gear_reactions.cpp), in order of gain.
  void CallGearEvent(BattleEvent iEvent);
  // Interval counter: +1, and when it reaches iInterval it drops by iInterval and fires.
  static bool IntervalStep(int& ioCounter, int iInterval);
  void UpdateGearActivate();
  void ClearGearActivate();

  // Auto gears.
  void AddAutoGear(AutoGearType iType);
  void CallAutoGearEvent(int iIndex, BattleEvent iEvent, int iReleaseFactor);
  void CallAutoGearEvents(BattleEvent iEvent);
  // Builds the card's auto gear: the model, the list entry, one turn step at once and the gear
  // event CreateAutoGear. Returns the kind built, None (logged) for a card that names none.
  AutoGearType CreateAutoGear(const MstCardEntity& c);
  // The auto gears' turn: one step each, two under Tuning.
  void ProgressAutoGear();
  // One more step of every auto gear (Tuning's second step of the turn it is gained in).
  void AutoGearStepOnce();
  // Releases the oldest iNum auto gears, each effect multiplied by iFactor.
  void RemoveAutoGear(int iNum, int iFactor);
  // End of a won round: every auto gear goes without effect.
  void ClearAutoGears();
  // The counter of an auto gear kind. Auto gears of one kind share it: building another
  // starts it again, and each of them steps it.
  int AutoGearCounter(AutoGearType iType) const;
  void SetAutoGearCounter(AutoGearType iType, int iValue);

  // Master records through the climber's cache: the owned gears' records (parallel to Gears,
  // null where a type has none), a card's record, and whether a kind is a bad condition.
  const std::vector<const MstGearEntity*>& OwnedGearRecords() const { return mRecords.Gears(Gears); }
  const RecordCache::SpecialSet& OwnedSpecials() const { return mRecords.Specials(Gears); }
  const MstCardEntity* CardRecord(Card::Type iType) const { return mRecords.Card(iType); }
  const MstEnemyAtkEntity* AttackKindRecord(EnemyAttack::Type iType) const { return mRecords.AttackKind(iType); }
  bool IsBad(Condition::Type iType) const;
  const HandBonus& HandBonuses() const { return mRecords.Hand(CardHand); }

  // Marks an owned gear to flash and tells the screen.
  void Flash(OwnedGear& ioGear) const;
  // The same for the first owned gear of a special type (none: nothing happens).
  void FlashFirst(Gear::SpecialType iS);
  // Lights the first owned gear of a special type on the panel.
  void ActivateFirst(Gear::SpecialType iS);
  void Flash(const MstAutoGearEntity& r) const;

 private:
  // The first gear record of a special type (master list order), for its values.
  const MstGearEntity* FirstGearOf(Gear::SpecialType iS) const { return mRecords.FirstGear(iS); }
  int32_t* AutoGearCounterOf(AutoGearType iType);
  void HalveEverything();

  ClimbContext* mContext;
  mutable RecordCache mRecords;
  std::array<int32_t, EnumCount<AutoGearType>()> mAutoGearCounters{};
  // The card types the save's collection is known to hold (CollectDeck looks for each once).
  std::bitset<kCardTypeCapacity> mCollected;
  // Slots put away since the hand was last dealt (index past the end: shown).
  std::vector<bool> mSlotAway;
  const void* mCollectedSave = nullptr;
  size_t mCollectedSize = 0;
};

}  // namespace alpenglow
