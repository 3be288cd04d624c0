#pragma once
// The enumerations the save record keeps: climbers, challenge levels and flags.
// Values are numbered from 0 in list order and are stored by value in the save file, so members
// are only ever appended, never reordered. Tables write them by member name (see enum_info.h).
#include "data/enum_decls.h"
#include "data/enum_info.h"

// clang-format off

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

enum class PlayerTypes : int32_t { ALPENGLOW_PLAYER_TYPES(ALPENGLOW_ENUM_ID) };
enum class ChallengeLevels : int32_t { ALPENGLOW_CHALLENGE_LEVELS(ALPENGLOW_ENUM_ID) };
enum class SaveFlags : int32_t { ALPENGLOW_SAVE_FLAGS(ALPENGLOW_ENUM_ID) };

ALPENGLOW_ENUM_INFO(PlayerTypes, "SaveData.PlayerTypes", ALPENGLOW_PLAYER_TYPES)
ALPENGLOW_ENUM_INFO(ChallengeLevels, "Challenge.Levels", ALPENGLOW_CHALLENGE_LEVELS)
ALPENGLOW_ENUM_INFO(SaveFlags, "SaveData.Flags", ALPENGLOW_SAVE_FLAGS)

// Counts fixed by the game's design; a change here changes stored values.
static_assert(EnumCount<ChallengeLevels>() == 11);

}  // namespace alpenglow
