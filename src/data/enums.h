#pragma once
// The enumerations the whole game shares. Values are numbered from 0 in list order and are
// stored by value in the save file, so members are only ever appended, never reordered.
// Tables write them by member name (see enum_info.h).
#include <cstdint>

#include "data/enum_info.h"

// clang-format off

#define ALPENGLOW_CARD_TYPE(X) \
  X(None) X(Kill) X(Walk) X(Stride) X(Run) X(TrailRun) \
  X(ZigZag) X(Stay) X(Heavily) X(Breath) X(Check) X(Skip) \
  X(Whistle) X(Firmly) X(Jump) X(Runway) X(Strong) X(Mind) \
  X(Stretch) X(Staccato) X(Talk) X(Contact) X(Sing) X(Laugh) \
  X(Ale) X(Thanks) X(Friend) X(Food) X(Candy) X(Yahho) \
  X(View) X(Water) X(Concentration) X(Take) X(Clap) X(Passion) \
  X(Pose) X(Nullity) X(Balance) X(Glow) X(Yawn) X(Shiver) \
  X(Stagger) X(Saturate) X(Grope) X(FWalk) X(FStride) X(FRun) \
  X(FTrailRun) X(FZigZag) X(FStay) X(FHeavily) X(FBreath) X(FCheck) \
  X(FSkip) X(FFirmly) X(FJump) X(FRunway) X(FStrong) X(FMind) \
  X(FStretch) X(FAle) X(FThanks) X(FFriend) X(FRelease) X(FOrder) \
  X(FCare) X(FGathering) X(FPacking) X(FWalker) X(FRoader) X(FFloater) \
  X(FBalbum) X(FCheerer) X(FCharm) X(FCharger) X(FGenerator) X(FTurbine) \
  X(FShredder) X(FNullity) X(FBalance) X(FGlow) X(FYawn) X(FShiver) \
  X(FStagger) X(FSaturate) X(FGrope) X(FFood) X(FCandy) X(FView) \
  X(FTalk) X(FContact) X(FWater) X(FConcentration) X(FTake) X(FPassion) \

#define ALPENGLOW_GEAR_TYPE(X) \
  X(None) X(Bell) X(Doll) X(DrawPlus) X(Pack) X(Bull) \
  X(Wire) X(Boots) X(Pole) X(Ribbon) X(HardWear) X(HealBoost) \
  X(MHPPlus1) X(MHPPlus2) X(MHPPlus3) X(AtkByDamage) X(Grove) X(Warmer) \
  X(Cooler) X(Eisen) X(PendantOfAvan) X(DefTempStayHalf) X(AtkTempStayHalf) X(AtkByCardUse) \
  X(MultiFairy) X(AtkTempByDamage) X(DoubleAtkFirst) X(HealByDeck) X(HealByAtk) X(Snail) \
  X(Interest) X(Whistle) X(Garland) X(Finder) X(Lamp) X(Shraf) \
  X(Sack) X(Carabiner) X(Kochel) X(Rainware) X(KeyHolder) X(Octopus) \
  X(Helmet) X(Staff) X(Compass) X(Horse) X(Adzuki) X(Locket) \
  X(Treasure) X(Purifier) X(AntiFairy) X(Ventilation) X(TeaSet) X(Memo) \
  X(Parfum) X(DefByCardChange) X(Wings) X(Photo) X(FriendFirst) X(FTeaSet) \
  X(FMemo) X(FDefByCardChange) X(FParfum) X(FAtkTempStayHalf) X(Discharger) X(Antistatic) \
  X(Condenser) X(Geothermal) X(Pedometer) X(Cryostat) X(Luna) X(Star) \
  X(Optimum) X(Miniature) X(Permafrost) X(Yajirobe) X(Goat) X(Lull) \
  X(Enjoyment) \

#define ALPENGLOW_GEAR_SPECIAL(X) \
  X(None) X(DrawPlusByShuffle) X(DrawPlusByFirst) X(DrawPlusByTurn) \
  X(DrawByFriend) X(FriendTimePlus) X(ChainAddByFirst) X(ChainReduceDamp) \
  X(DefPlus) X(DefPlusByRoundCount) X(DefByMulti) X(DefByMultiBad) \
  X(DefBySmallAtk) X(DefByHot) X(DefByBatEmpty) X(DefByNullity) \
  X(DefNextTempByNoDamage) X(DefNextTempStayHalf) X(DefTempByUseItem) X(DefTempByFriend) \
  X(DefTempByFirst) X(DefTempByTurn) X(DefTempByPenalty) X(DefRoundAndSnowFirst) \
  X(AtkPlus) X(AtkPlusByMulti) X(AtkPlusBySpAtk) X(AtkPlusByDamage) \
  X(AtkPlusRoundByPlayCard) X(AtkTemp) X(AtkTempByFirst) X(AtkTempByTurn) \
  X(AtkTempByDamageHalf) X(AtkTempStayHalf) X(AtkTempByCount) X(AtkTempByFriend) \
  X(AtkRoundAndHotFirst) X(AtkRoundAndColdFirst) X(AtkRoundByFriend) X(AtkRoundByDrawPenalty) \
  X(AtkRoundBySnow) X(AtkRoundByOverBat) X(AtkRoundByZeroBat) X(AtkRoundByTurn) \
  X(AtkRoundByRelease) X(AtkRoundByAutoGear) X(AtkNextPlusByOverDef) X(AtkByBatMax) \
  X(AtkDefByWalk) X(DoubleAtkFirst) X(HealBoost) X(HealByCamp) \
  X(HealByTurn) X(HealByAtkTime) X(HealDeckByShufle) X(HealByUseHealItem) \
  X(HealAndPowByDeckPenalty) X(MHPPlus) X(MHPPlusByCamp) X(MHPPlusByRound) \
  X(MBPPlus) X(CountUp) X(BatPlusByHot) X(BatPlusByCold) \
  X(BatPlusByFirst) X(BatPlusByTurn) X(BatPlusByCountWithHot) X(BatPlusByHike) \
  X(BatReduceByAutoGear) X(StoneUpRate) X(StoneUpByPenalty) X(WinCardPlus) \
  X(GearCreatePlus) X(ResistRain) X(CardTrush) X(HoldByTurn) \
  X(DmgReduceByTime) X(DrawByTurn) X(RarityUp) X(PreventRock) \
  X(PreventFirst) X(PreventByTurn) X(AddFriendSpCard) X(ReduceHotColdByTurn) \
  X(CarryOverDefByTurn) X(BusyByCount) \

#define ALPENGLOW_CONDITION_TYPE(X) \
  X(None) X(TempAtkPow) X(TempDefPow) X(RoundAtkPow) X(RoundDefPow) X(ChainPow) \
  X(NextTempAtkPow) X(NextTempDefPow) X(TurnDrawOne) X(CarryOverDef) X(Prevent) X(Hold) \
  X(Signal) X(TurnHeal) X(Tuning) X(BatReduce) X(EnemyAtkUp) X(DamageUp) \
  X(AtkReduce) X(CantItem) X(SlipDmg) X(AtkDownTurn) X(HiddenNextAtk) X(HandSeal) \
  X(Aurora) X(Gust) X(Hypoxia) X(Blast) X(Blizzard) X(Brocken) \
  X(Stagger) X(Saturate) X(Curtain) X(LackBattery) \

#define ALPENGLOW_ENEMY_ATTACK_TYPE(X) \
  X(Empty) X(Unknown) X(NotFound) X(Slope) X(Shine) X(Wind) \
  X(Scree) X(RockAdd) X(Fog) X(Rain) X(Snow) X(Gust) \
  X(Dark) X(Blast) X(Hypoxia) X(Blizzard) X(Brocken) X(Squall) \
  X(Crag) X(Mist) X(Aurora) \

#define ALPENGLOW_HELP_TEXT_TYPE(X) \
  X(None) X(AtkPow) X(DefPow) X(Heal) X(TempAtkPow) X(TempDefPow) \
  X(RoundAtkPow) X(RoundDefPow) X(ChainPow) X(MHPPlusByDefeat) X(CarryOverDef) X(Prevent) \
  X(HoldingHands) X(Coordinate) X(Busy) X(DmgDraw) X(Hold) X(Hero) \
  X(Miracle) X(PlayerName) X(FriendName) X(Life) X(StatusAtk) X(StatusDef) \
  X(StatusMoney) X(NextTempAtkPow) X(NextTempDefPow) X(SearchDeck) X(SearchUsed) X(HealByRoundDef) \
  X(ChangeRoundAtkDef) X(TurnDrawOne) X(Friend) X(FriendMulti) X(FriendUsed) X(FFriend) \
  X(FFriendMulti) X(FFriendUsed) X(CheetTime) X(Echo) X(AtkTurn) X(AntiBadStatus) \
  X(StoneUp) X(MoneyPool) X(Height) X(Rest) X(Option) X(GearBell) \
  X(GearSack) X(RockFall) X(EnemyHP) X(CardDeck) X(CardUsed) X(Branch) \
  X(BranchHard) X(CharaSelect_A) X(CharaSelect_B) X(Collect_Card) X(Collect_Gear) X(Result_List) \
  X(Strong) X(Signal) X(GoodFeel) X(Sunlight) X(Bond) X(Timid) \
  X(Covered) X(Silent) X(StarChain) X(Balance) X(Glow) X(Heat) \
  X(Shiver) X(Ice) X(Crack) X(Stagger) X(Saturate) X(Flood) \
  X(Curtain) X(Nullity) X(Grope) X(Aurora) X(Rock) X(Shine) \
  X(Wind) X(Rain) X(Cold) X(Snow) X(Fog) X(Dark) \
  X(Hypoxia) X(Blast) X(Blizzard) X(CantUse) X(Ether) X(Discard) \
  X(Round) X(Battery) X(Boost) X(Stabilize) X(Powered) X(Overed) \
  X(Offload) X(Tuning) X(Packing) X(Prism) X(Soul) X(Force) \
  X(ChargeBattery) X(Release) X(AutoGear) X(Walker) X(Roader) X(Floater) \
  X(Cheerer) X(Charm) X(Generator) X(Turbine) X(Charger) X(Challenge_0) \
  X(Challenge_1) X(Challenge_2) X(Challenge_3) X(Challenge_4) X(Challenge_5) X(Challenge_6) \
  X(Challenge_7) X(Challenge_8) X(Challenge_9) X(Challenge_10) X(BgmSelect) X(MusicRoom) \
  X(Balbum) X(PenaltyCard) \

#define ALPENGLOW_CARD_RARITY(X) \
  X(Normal) X(Rare) X(SRare) X(Legend) X(Penalty) \

#define ALPENGLOW_CARD_CATEGORY(X) \
  X(Attack) X(Item) X(CantUse) \

#define ALPENGLOW_GEAR_RARITY(X) \
  X(Normal) X(Rare) X(SRare) X(Legend) X(Penalty) \

#define ALPENGLOW_GEAR_COUNTER(X) \
  X(None) X(Up) X(Down) \

#define ALPENGLOW_AUTOGEAR_TYPE(X) \
  X(None) X(Walker) X(Roader) X(Floater) X(Balbum) X(Cheerer) X(Generator) X(Charm) \
  X(Turbine) X(Charger) \

#define ALPENGLOW_AUTOGEAR_MOVE(X) \
  X(Walk) X(Fly) \

#define ALPENGLOW_AUTOGEAR_RUNSTATE(X) \
  X(None) X(Run) X(Ready) \

#define ALPENGLOW_AUTOGEAR_STATE(X) \
  X(Start) X(Run) X(Closing) X(CloseEnd) \

#define ALPENGLOW_AUTOGEAR_EFFECT(X) \
  X(Turn) X(Release) \

#define ALPENGLOW_AUTOGEAR_SPECIAL(X) \
  X(None) \

#define ALPENGLOW_CONDITION_CATEGORY(X) \
  X(Good) X(Bad) \

#define ALPENGLOW_CONDITION_TIMING(X) \
  X(TurnStart) X(AfterAction) X(BeforeDraw) X(AfterDraw) X(Eternal) \

#define ALPENGLOW_DAMAGE_TYPE(X) \
  X(Mountain) X(Slip) X(Card) \

#define ALPENGLOW_ROUTE_DIFFICULTY(X) \
  X(Normal) X(Hard) \

#define ALPENGLOW_EFFECTIVE_TYPE(X) \
  X(Click) X(Attack) X(Heal) X(Step) X(DamageText) X(HealText) X(HealTextMax) \

#define ALPENGLOW_TARGET_TYPE(X) \
  X(Solo) X(Self) \

#define ALPENGLOW_BATTLE_EVENT(X) \
  X(UseCard) X(Attack) X(StartTurn) X(FirstTurn) X(DrawPenalty) X(UseItem) X(CreateAutoGear) X(CardHeal) \
  X(DeckShuffled) X(FriendCall) X(RoundCleared) X(Release) \

#define ALPENGLOW_FONT_COLOR(X) \
  X(HelpWindow) X(HelpTitle) X(HelpMain) X(ButtonBack) X(ButtonText) X(EffectDamageText) X(EffectHealText) X(CardNumNormal) \
  X(StatusNumUp) X(StatusNumDown) X(StatusNumNormal) X(CanBuy) X(CantBuy) \

#define ALPENGLOW_PLAYER_TYPES(X) \
  X(Player) X(Friend) \

#define ALPENGLOW_CHALLENGE_LEVELS(X) \
  X(None) X(NormalRouteLong) X(HighPriceGear) X(EarlyBranch) X(DisableGearAtDeal) X(RestHealReduce) \
  X(ReduceStartHP) X(ReduceStartMHP) X(NormalRouteAttackRate) X(NormalRouteExRate) X(DoubleBoss) \

#define ALPENGLOW_SAVE_FLAGS(X) \
  X(None) X(FirstPlayed) X(FujiCleared_A) X(FujiCleared_B) X(FriendShowed) X(FriendCleared) \
  X(TutorialAttack) X(TutorialGuard) X(TutorialFriend) X(TutorialCamp) X(TutorialFriendStory) \
  X(AllCleared_A) X(AllCleared_B) \
// clang-format on

namespace alpenglow {

// Classes that only scope their enumerations.
struct Card {
  enum class Type : int32_t { ALPENGLOW_CARD_TYPE(ALPENGLOW_ENUM_ID) };
  enum class Rarity : int32_t { ALPENGLOW_CARD_RARITY(ALPENGLOW_ENUM_ID) };
  enum class Category : int32_t { ALPENGLOW_CARD_CATEGORY(ALPENGLOW_ENUM_ID) };
};

struct Gear {
  enum class Type : int32_t { ALPENGLOW_GEAR_TYPE(ALPENGLOW_ENUM_ID) };
  enum class Rarity : int32_t { ALPENGLOW_GEAR_RARITY(ALPENGLOW_ENUM_ID) };
  enum class Counter : int32_t { ALPENGLOW_GEAR_COUNTER(ALPENGLOW_ENUM_ID) };
  enum class SpecialType : int32_t { ALPENGLOW_GEAR_SPECIAL(ALPENGLOW_ENUM_ID) };
};

struct Condition {
  enum class Type : int32_t { ALPENGLOW_CONDITION_TYPE(ALPENGLOW_ENUM_ID) };
  enum class Category : int32_t { ALPENGLOW_CONDITION_CATEGORY(ALPENGLOW_ENUM_ID) };
  enum class TimingType : int32_t { ALPENGLOW_CONDITION_TIMING(ALPENGLOW_ENUM_ID) };
};

struct EnemyAttack {
  enum class Type : int32_t { ALPENGLOW_ENEMY_ATTACK_TYPE(ALPENGLOW_ENUM_ID) };
};

// Enumerations whose owning classes live in later layers (the auto gear model, the hover help,
// the colour tags, the battle sequencer, the save record, the challenge rules). Those classes
// re-export them under their own names, e.g. `HoverHelp::TextType`, `SaveData::PlayerTypes`.
enum class AutoGearType : int32_t { ALPENGLOW_AUTOGEAR_TYPE(ALPENGLOW_ENUM_ID) };
enum class AutoGearMoveType : int32_t { ALPENGLOW_AUTOGEAR_MOVE(ALPENGLOW_ENUM_ID) };
enum class AutoGearRunState : int32_t { ALPENGLOW_AUTOGEAR_RUNSTATE(ALPENGLOW_ENUM_ID) };
enum class AutoGearState : int32_t { ALPENGLOW_AUTOGEAR_STATE(ALPENGLOW_ENUM_ID) };
enum class AutoGearEffectType : int32_t { ALPENGLOW_AUTOGEAR_EFFECT(ALPENGLOW_ENUM_ID) };
enum class AutoGearSpecialType : int32_t { ALPENGLOW_AUTOGEAR_SPECIAL(ALPENGLOW_ENUM_ID) };
enum class HelpTextType : int32_t { ALPENGLOW_HELP_TEXT_TYPE(ALPENGLOW_ENUM_ID) };
enum class FontColorType : int32_t { ALPENGLOW_FONT_COLOR(ALPENGLOW_ENUM_ID) };
enum class BattleEvent : int32_t { ALPENGLOW_BATTLE_EVENT(ALPENGLOW_ENUM_ID) };
enum class PlayerTypes : int32_t { ALPENGLOW_PLAYER_TYPES(ALPENGLOW_ENUM_ID) };
enum class ChallengeLevels : int32_t { ALPENGLOW_CHALLENGE_LEVELS(ALPENGLOW_ENUM_ID) };
enum class SaveFlags : int32_t { ALPENGLOW_SAVE_FLAGS(ALPENGLOW_ENUM_ID) };

enum class DamageType : int32_t { ALPENGLOW_DAMAGE_TYPE(ALPENGLOW_ENUM_ID) };
enum class RouteDifficulty : int32_t { ALPENGLOW_ROUTE_DIFFICULTY(ALPENGLOW_ENUM_ID) };
enum class EffectiveType : int32_t { ALPENGLOW_EFFECTIVE_TYPE(ALPENGLOW_ENUM_ID) };
enum class TargetType : int32_t { ALPENGLOW_TARGET_TYPE(ALPENGLOW_ENUM_ID) };

ALPENGLOW_ENUM_INFO(Card::Type, "Card.Type", ALPENGLOW_CARD_TYPE)
ALPENGLOW_ENUM_INFO(Card::Rarity, "Card.Rarity", ALPENGLOW_CARD_RARITY)
ALPENGLOW_ENUM_INFO(Card::Category, "Card.Category", ALPENGLOW_CARD_CATEGORY)
ALPENGLOW_ENUM_INFO(Gear::Type, "Gear.Type", ALPENGLOW_GEAR_TYPE)
ALPENGLOW_ENUM_INFO(Gear::Rarity, "Gear.Rarity", ALPENGLOW_GEAR_RARITY)
ALPENGLOW_ENUM_INFO(Gear::Counter, "Gear.Counter", ALPENGLOW_GEAR_COUNTER)
ALPENGLOW_ENUM_INFO(Gear::SpecialType, "Gear.SpecialType", ALPENGLOW_GEAR_SPECIAL)
ALPENGLOW_ENUM_INFO(Condition::Type, "Condition.Type", ALPENGLOW_CONDITION_TYPE)
ALPENGLOW_ENUM_INFO(Condition::Category, "Condition.Category", ALPENGLOW_CONDITION_CATEGORY)
ALPENGLOW_ENUM_INFO(Condition::TimingType, "Condition.TimingType", ALPENGLOW_CONDITION_TIMING)
ALPENGLOW_ENUM_INFO(EnemyAttack::Type, "EnemyAttack.Type", ALPENGLOW_ENEMY_ATTACK_TYPE)
ALPENGLOW_ENUM_INFO(AutoGearType, "AutoGear.Type", ALPENGLOW_AUTOGEAR_TYPE)
ALPENGLOW_ENUM_INFO(AutoGearMoveType, "AutoGear.MoveType", ALPENGLOW_AUTOGEAR_MOVE)
ALPENGLOW_ENUM_INFO(AutoGearRunState, "AutoGear.RunState", ALPENGLOW_AUTOGEAR_RUNSTATE)
ALPENGLOW_ENUM_INFO(AutoGearState, "AutoGear.State", ALPENGLOW_AUTOGEAR_STATE)
ALPENGLOW_ENUM_INFO(AutoGearEffectType, "AutoGear.EffectType", ALPENGLOW_AUTOGEAR_EFFECT)
ALPENGLOW_ENUM_INFO(AutoGearSpecialType, "AutoGear.SpecialType", ALPENGLOW_AUTOGEAR_SPECIAL)
ALPENGLOW_ENUM_INFO(HelpTextType, "HoverHelp.TextType", ALPENGLOW_HELP_TEXT_TYPE)
ALPENGLOW_ENUM_INFO(FontColorType, "CFontColor.Type", ALPENGLOW_FONT_COLOR)
ALPENGLOW_ENUM_INFO(BattleEvent, "BattleSequencer.BattleEvent", ALPENGLOW_BATTLE_EVENT)
ALPENGLOW_ENUM_INFO(PlayerTypes, "SaveData.PlayerTypes", ALPENGLOW_PLAYER_TYPES)
ALPENGLOW_ENUM_INFO(ChallengeLevels, "Challenge.Levels", ALPENGLOW_CHALLENGE_LEVELS)
ALPENGLOW_ENUM_INFO(SaveFlags, "SaveData.Flags", ALPENGLOW_SAVE_FLAGS)
ALPENGLOW_ENUM_INFO(DamageType, "DamageType", ALPENGLOW_DAMAGE_TYPE)
ALPENGLOW_ENUM_INFO(RouteDifficulty, "RouteDifficulty", ALPENGLOW_ROUTE_DIFFICULTY)
ALPENGLOW_ENUM_INFO(EffectiveType, "EffectiveType", ALPENGLOW_EFFECTIVE_TYPE)
ALPENGLOW_ENUM_INFO(TargetType, "TargetType", ALPENGLOW_TARGET_TYPE)

// Counts fixed by the game's design; a change here changes stored values.
static_assert(EnumCount<Card::Type>() == 96);
static_assert(EnumCount<Gear::Type>() == 79);
static_assert(EnumCount<Gear::SpecialType>() == 86);
static_assert(EnumCount<Condition::Type>() == 34);
static_assert(EnumCount<EnemyAttack::Type>() == 21);
static_assert(EnumCount<HelpTextType>() == 134);
static_assert(EnumCount<ChallengeLevels>() == 11);
// Penalty cards and their companion twins are exactly 42 apart; the condition rules rely on it.
static_assert(static_cast<int>(Card::Type::FBalance) - static_cast<int>(Card::Type::Balance) == 42);
static_assert(static_cast<int>(Card::Type::FGrope) - static_cast<int>(Card::Type::Grope) == 42);
static_assert(static_cast<int>(AutoGearType::Generator) == 6 && static_cast<int>(AutoGearType::Charm) == 7);

}  // namespace alpenglow
