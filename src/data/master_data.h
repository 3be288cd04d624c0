#pragma once
// The one master data container: an ordered list per table. Record order matters: lookups
// return the first match and a round's hazard deck keeps table order.
#include <vector>

#include "data/records.h"

namespace alpenglow {

// clang-format off
// X(record type, container field / table name)
#define ALPENGLOW_MASTER_TABLES(X) \
  X(MstLevelEntity, Level) X(MstCardEntity, Card) X(MstHelpEntity, Help) X(MstTextEntity, Text) \
  X(MstTutorialEntity, Tutorial) X(MstGearEntity, Gear) X(MstAutoGearEntity, AutoGear) \
  X(MstConditionEntity, Condition) X(MstEnemyEntity, Enemy) X(MstEnemyDeckEntity, EnemyDeck) \
  X(MstEnemyAtkEntity, EnemyAtk) X(MstMountainEntity, Mountain) \
  X(MstMountLocationEntity, MountLocation) X(MstWorldMapRoute, WorldMapRoute) \
  X(MstColorEntity, Color) X(MstBgmRoundEntity, BgmRound) X(MstBgmSetEntity, BgmSet) \
  X(MstMusicRoomEntity, MusicRoom) X(MstGlossaryEntity, Glossary)
// clang-format on

#define ALPENGLOW_DECLARE_TABLE(Record, Table) std::vector<Record> Table;

struct MstCard {
  ALPENGLOW_MASTER_TABLES(ALPENGLOW_DECLARE_TABLE)
};

}  // namespace alpenglow
