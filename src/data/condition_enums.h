#pragma once
// The condition enumerations: kinds, good or bad, and when they act.
// Values are numbered from 0 in list order and are stored by value in the save file, so members
// are only ever appended, never reordered. Tables write them by member name (see enum_info.h).
#include "data/enum_decls.h"
#include "data/enum_info.h"

// clang-format off

#define ALPENGLOW_CONDITION_TYPE(X) \
  X(None) X(TempAtkPow) X(TempDefPow) X(RoundAtkPow) X(RoundDefPow) X(ChainPow) \
  X(NextTempAtkPow) X(NextTempDefPow) X(TurnDrawOne) X(CarryOverDef) X(Prevent) X(Hold) \
  X(Signal) X(TurnHeal) X(Tuning) X(BatReduce) X(EnemyAtkUp) X(DamageUp) \
  X(AtkReduce) X(CantItem) X(SlipDmg) X(AtkDownTurn) X(HiddenNextAtk) X(HandSeal) \
  X(Aurora) X(Gust) X(Hypoxia) X(Blast) X(Blizzard) X(Brocken) \
  X(Stagger) X(Saturate) X(Curtain) X(LackBattery) \

#define ALPENGLOW_CONDITION_CATEGORY(X) \
  X(Good) X(Bad) \

#define ALPENGLOW_CONDITION_TIMING(X) \
  X(TurnStart) X(AfterAction) X(BeforeDraw) X(AfterDraw) X(Eternal) \

// clang-format on

namespace alpenglow {

enum class Condition::Type : int32_t { ALPENGLOW_CONDITION_TYPE(ALPENGLOW_ENUM_ID) };
enum class Condition::Category : int32_t { ALPENGLOW_CONDITION_CATEGORY(ALPENGLOW_ENUM_ID) };
enum class Condition::TimingType : int32_t { ALPENGLOW_CONDITION_TIMING(ALPENGLOW_ENUM_ID) };

ALPENGLOW_ENUM_INFO(Condition::Type, "Condition.Type", ALPENGLOW_CONDITION_TYPE)
ALPENGLOW_ENUM_INFO(Condition::Category, "Condition.Category", ALPENGLOW_CONDITION_CATEGORY)
ALPENGLOW_ENUM_INFO(Condition::TimingType, "Condition.TimingType", ALPENGLOW_CONDITION_TIMING)

// Counts fixed by the game's design; a change here changes stored values.
static_assert(EnumCount<Condition::Type>() == 34);

}  // namespace alpenglow
