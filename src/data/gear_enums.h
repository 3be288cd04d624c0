/*
 * Keeps each enumeration as one X-macro list and expands it twice: into the enumerators, and
 * through ALPENGLOW_ENUM_INFO into the name information for the same type. Because both come from
 * one list, a member added there gets its value and its name together. The static asserts at the
 * end then hold list sizes and two positions against accidental edits.
 */
#pragma once
// The gear and auto gear enumerations: kinds, rarities, counters, special effects, and the
// auto gears' movement and states.
// Values are numbered from 0 in list order and are stored by value in the save file, so members
// are only ever appended, never reordered. Tables write them by member name (see enum_info.h).
#include "data/enum_decls.h"
#include "data/enum_info.h"

// clang-format off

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
  X(Enjoyment) X(PowerStove) \

// Penalty follows Legend and so has the highest value, 4. A test such as rarity >= Legend
// therefore accepts Penalty as well, which makes this order unsuitable as a pure ranking. The last
// row of each list ends in a backslash, so the blank line after it still belongs to the macro and
// has to stay blank.
#define ALPENGLOW_GEAR_RARITY(X) \
  X(Normal) X(Rare) X(SRare) X(Legend) X(Penalty) \

#define ALPENGLOW_GEAR_COUNTER(X) \
  X(None) X(Up) X(Down) \

// Some names also occur in the gear type list with other values: HealBoost is 50 here and 11
// there. Convert between the two by name or by an explicit mapping, not by casting the number.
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

#define ALPENGLOW_AUTOGEAR_TYPE(X) \
  X(None) X(Walker) X(Roader) X(Floater) X(Balbum) X(Cheerer) X(Generator) X(Charm) \
  X(Turbine) X(Charger) \

// There is no None here, so a zero-initialised value means Walk rather than "not set".
#define ALPENGLOW_AUTOGEAR_MOVE(X) \
  X(Walk) X(Fly) \

// Run is 1 both here and in the state list below, but the two are separate scoped enums, so mixing
// them up needs a cast to compile.
#define ALPENGLOW_AUTOGEAR_RUNSTATE(X) \
  X(None) X(Run) X(Ready) \

// Zero is Start, so a zero-initialised state is already a real one.
#define ALPENGLOW_AUTOGEAR_STATE(X) \
  X(Start) X(Run) X(Closing) X(CloseEnd) \

#define ALPENGLOW_AUTOGEAR_EFFECT(X) \
  X(Turn) X(Release) \

// None is the sole member, so 0 is the one named value; the next member goes after it and becomes
// 1.
#define ALPENGLOW_AUTOGEAR_SPECIAL(X) \
  X(None) \

// clang-format on

namespace alpenglow {

// The enums nested in Gear are defined from outside the class, which requires that Gear has
// already declared them with the same underlying type, int32_t. Changing the width here alone does
// not compile.
enum class Gear::Type : int32_t { ALPENGLOW_GEAR_TYPE(ALPENGLOW_ENUM_ID) };
enum class Gear::Rarity : int32_t { ALPENGLOW_GEAR_RARITY(ALPENGLOW_ENUM_ID) };
enum class Gear::Counter : int32_t { ALPENGLOW_GEAR_COUNTER(ALPENGLOW_ENUM_ID) };
enum class Gear::SpecialType : int32_t { ALPENGLOW_GEAR_SPECIAL(ALPENGLOW_ENUM_ID) };
enum class AutoGearType : int32_t { ALPENGLOW_AUTOGEAR_TYPE(ALPENGLOW_ENUM_ID) };
enum class AutoGearMoveType : int32_t { ALPENGLOW_AUTOGEAR_MOVE(ALPENGLOW_ENUM_ID) };
enum class AutoGearRunState : int32_t { ALPENGLOW_AUTOGEAR_RUNSTATE(ALPENGLOW_ENUM_ID) };
enum class AutoGearState : int32_t { ALPENGLOW_AUTOGEAR_STATE(ALPENGLOW_ENUM_ID) };
enum class AutoGearEffectType : int32_t { ALPENGLOW_AUTOGEAR_EFFECT(ALPENGLOW_ENUM_ID) };
enum class AutoGearSpecialType : int32_t { ALPENGLOW_AUTOGEAR_SPECIAL(ALPENGLOW_ENUM_ID) };

// The quoted name is written separately from the C++ one (AutoGearType is "AutoGear.Type"), so
// renaming the C++ type leaves the quoted name as it was.
ALPENGLOW_ENUM_INFO(Gear::Type, "Gear.Type", ALPENGLOW_GEAR_TYPE)
ALPENGLOW_ENUM_INFO(Gear::Rarity, "Gear.Rarity", ALPENGLOW_GEAR_RARITY)
ALPENGLOW_ENUM_INFO(Gear::Counter, "Gear.Counter", ALPENGLOW_GEAR_COUNTER)
ALPENGLOW_ENUM_INFO(Gear::SpecialType, "Gear.SpecialType", ALPENGLOW_GEAR_SPECIAL)
ALPENGLOW_ENUM_INFO(AutoGearType, "AutoGear.Type", ALPENGLOW_AUTOGEAR_TYPE)
ALPENGLOW_ENUM_INFO(AutoGearMoveType, "AutoGear.MoveType", ALPENGLOW_AUTOGEAR_MOVE)
ALPENGLOW_ENUM_INFO(AutoGearRunState, "AutoGear.RunState", ALPENGLOW_AUTOGEAR_RUNSTATE)
ALPENGLOW_ENUM_INFO(AutoGearState, "AutoGear.State", ALPENGLOW_AUTOGEAR_STATE)
ALPENGLOW_ENUM_INFO(AutoGearEffectType, "AutoGear.EffectType", ALPENGLOW_AUTOGEAR_EFFECT)
ALPENGLOW_ENUM_INFO(AutoGearSpecialType, "AutoGear.SpecialType", ALPENGLOW_AUTOGEAR_SPECIAL)

// Counts fixed by the game's design; a change here changes stored values.
static_assert(EnumCount<Gear::Type>() == 80);
// Appending a member stops the build until this number is raised. Swapping two members keeps the
// count and passes, so the order still has to be watched by hand.
static_assert(EnumCount<Gear::SpecialType>() == 86);
// Pins two positions: None is 0, Cheerer 5, Generator 6 and Charm 7. Inserting or removing a
// single member ahead of them fails here, while a change after Charm goes unnoticed.
static_assert(static_cast<int>(AutoGearType::Generator) == 6 && static_cast<int>(AutoGearType::Charm) == 7);

}  // namespace alpenglow
