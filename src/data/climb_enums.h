#pragma once
// The enumerations of a climb's battles: the mountain's hazards, kinds of damage, the route,
// the battle's events and the kinds of effects and their targets.
// Values are numbered from 0 in list order and are stored by value in the save file, so members
// are only ever appended, never reordered. Tables write them by member name (see enum_info.h).
#include "data/enum_decls.h"
#include "data/enum_info.h"

// clang-format off

#define ALPENGLOW_ENEMY_ATTACK_TYPE(X) \
  X(Empty) X(Unknown) X(NotFound) X(Slope) X(Shine) X(Wind) \
  X(Scree) X(RockAdd) X(Fog) X(Rain) X(Snow) X(Gust) \
  X(Dark) X(Blast) X(Hypoxia) X(Blizzard) X(Brocken) X(Squall) \
  X(Crag) X(Mist) X(Aurora) \

#define ALPENGLOW_DAMAGE_TYPE(X) \
  X(Mountain) X(Slip) X(Card) \

#define ALPENGLOW_ROUTE_DIFFICULTY(X) \
  X(Normal) X(Hard) \

#define ALPENGLOW_BATTLE_EVENT(X) \
  X(UseCard) X(Attack) X(StartTurn) X(FirstTurn) X(DrawPenalty) X(UseItem) X(CreateAutoGear) X(CardHeal) \
  X(DeckShuffled) X(FriendCall) X(RoundCleared) X(Release) \

#define ALPENGLOW_EFFECTIVE_TYPE(X) \
  X(Click) X(Attack) X(Heal) X(Step) X(DamageText) X(HealText) X(HealTextMax) \

#define ALPENGLOW_TARGET_TYPE(X) \
  X(Solo) X(Self) \

// clang-format on

namespace alpenglow {

enum class EnemyAttack::Type : int32_t { ALPENGLOW_ENEMY_ATTACK_TYPE(ALPENGLOW_ENUM_ID) };
enum class DamageType : int32_t { ALPENGLOW_DAMAGE_TYPE(ALPENGLOW_ENUM_ID) };
enum class RouteDifficulty : int32_t { ALPENGLOW_ROUTE_DIFFICULTY(ALPENGLOW_ENUM_ID) };
enum class BattleEvent : int32_t { ALPENGLOW_BATTLE_EVENT(ALPENGLOW_ENUM_ID) };
enum class EffectiveType : int32_t { ALPENGLOW_EFFECTIVE_TYPE(ALPENGLOW_ENUM_ID) };
enum class TargetType : int32_t { ALPENGLOW_TARGET_TYPE(ALPENGLOW_ENUM_ID) };

ALPENGLOW_ENUM_INFO(EnemyAttack::Type, "EnemyAttack.Type", ALPENGLOW_ENEMY_ATTACK_TYPE)
ALPENGLOW_ENUM_INFO(DamageType, "DamageType", ALPENGLOW_DAMAGE_TYPE)
ALPENGLOW_ENUM_INFO(RouteDifficulty, "RouteDifficulty", ALPENGLOW_ROUTE_DIFFICULTY)
ALPENGLOW_ENUM_INFO(BattleEvent, "BattleSequencer.BattleEvent", ALPENGLOW_BATTLE_EVENT)
ALPENGLOW_ENUM_INFO(EffectiveType, "EffectiveType", ALPENGLOW_EFFECTIVE_TYPE)
ALPENGLOW_ENUM_INFO(TargetType, "TargetType", ALPENGLOW_TARGET_TYPE)

// Counts fixed by the game's design; a change here changes stored values.
static_assert(EnumCount<EnemyAttack::Type>() == 21);

}  // namespace alpenglow
