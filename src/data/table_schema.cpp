/*
 * Builds, for each master table, the runtime description that ties CSV columns to record members.
 * A record's field list is expanded into one definition per column, holding its name and a parse
 * and a text function. TableOf hands out the finished description, while the two functions at the
 * end give table and column names to callers that know a table only as a string.
 */
#include "data/table_schema.h"

#include "data/enums.h"

namespace alpenglow {

// The member's own name becomes the column name, so renaming a member renames its column. The
// trailing comma lets the entries follow one another in the braced list.
#define ALPENGLOW_FIELD_DEF(type, name) MakeFieldDef<RecordT, type, &RecordT::name>(#name),

// The function-local static is built on the first call and then shared, so the returned reference
// stays valid.
#define ALPENGLOW_DEFINE_TABLE_OF(Record, TableName, Key, FIELDS)               \
  template <>                                                                 \
  const TableDef<Record>& TableOf<Record>() {                                 \
    using RecordT = Record;                                                   \
    static const TableDef<Record> def{TableName, Key, {FIELDS(ALPENGLOW_FIELD_DEF)}}; \
    return def;                                                               \
  }

// Every record in ALPENGLOW_MASTER_TABLES needs a line here, or MasterTableColumns will not link.
// The compiler does not compare the quoted table name with that list.
ALPENGLOW_DEFINE_TABLE_OF(MstLevelEntity, "Level", nullptr, ALPENGLOW_LEVEL_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstCardEntity, "Card", "Type", ALPENGLOW_CARD_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstHelpEntity, "Help", "Type", ALPENGLOW_HELP_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstTextEntity, "Text", "Label", ALPENGLOW_TEXT_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstTutorialEntity, "Tutorial", "Label", ALPENGLOW_TUTORIAL_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstGearEntity, "Gear", "Type", ALPENGLOW_GEAR_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstAutoGearEntity, "AutoGear", "Type", ALPENGLOW_AUTOGEAR_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstConditionEntity, "Condition", "Type", ALPENGLOW_CONDITION_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstEnemyEntity, "Enemy", "Label", ALPENGLOW_ENEMY_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstEnemyDeckEntity, "EnemyDeck", nullptr, ALPENGLOW_ENEMY_DECK_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstEnemyAtkEntity, "EnemyAtk", "Type", ALPENGLOW_ENEMY_ATK_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstMountainEntity, "Mountain", "Label", ALPENGLOW_MOUNTAIN_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstMountLocationEntity, "MountLocation", "Label", ALPENGLOW_MOUNT_LOCATION_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstWorldMapRoute, "WorldMapRoute", "Label", ALPENGLOW_WORLD_MAP_ROUTE_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstColorEntity, "Color", "Type", ALPENGLOW_COLOR_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstBgmRoundEntity, "BgmRound", "Label", ALPENGLOW_BGM_ROUND_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstBgmSetEntity, "BgmSet", "Label", ALPENGLOW_BGM_SET_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstMusicRoomEntity, "MusicRoom", "Label", ALPENGLOW_MUSIC_ROOM_FIELDS)
ALPENGLOW_DEFINE_TABLE_OF(MstGlossaryEntity, "Glossary", "Label", ALPENGLOW_GLOSSARY_FIELDS)

const std::vector<std::string>& MasterTableNames() {
#define ALPENGLOW_TABLE_NAME(Record, Table) #Table,
  static const std::vector<std::string> names = {ALPENGLOW_MASTER_TABLES(ALPENGLOW_TABLE_NAME)};
  return names;
}

std::vector<std::string> MasterTableColumns(const std::string& table) {
  std::vector<std::string> columns;
// Expands to one test per table; an unknown name matches none and leaves the list empty.
#define ALPENGLOW_TABLE_COLUMNS(Record, Table)                              \
  if (table == #Table) {                                                   \
    for (const auto& f : TableOf<Record>().fields) columns.push_back(f.name); \
  }
  ALPENGLOW_MASTER_TABLES(ALPENGLOW_TABLE_COLUMNS)
#undef ALPENGLOW_TABLE_COLUMNS
  return columns;
}

}  // namespace alpenglow
