#pragma once
// The enumerations the whole game shares, declared without their members: enough to hold, pass,
// compare and store a value (a value-initialised one is the first member, `None` where there is
// one). Code that names members, or their texts (EnumName, ParseEnum), includes the header of the
// enumeration's domain:
//   card_enums.h       Card::Type, Card::Rarity, Card::Category (card_classes.h has only the
//                      last two, card_names.h the kinds' texts: neither changes with a new card)
//   gear_enums.h       Gear::Type, Gear::Rarity, Gear::Counter, Gear::SpecialType, AutoGear*
//   condition_enums.h  Condition::Type, Condition::Category, Condition::TimingType
//   climb_enums.h      EnemyAttack::Type, DamageType, RouteDifficulty, BattleEvent, EffectiveType,
//                      TargetType
//   help_enums.h       HelpTextType, FontColorType
//   save_enums.h       PlayerTypes, ChallengeLevels, SaveFlags
// (enums.h has them all.) Headers include this one where they can, so adding a card, say,
// recompiles only the code that names cards.
#include <cstdint>

namespace alpenglow {

// Classes that only scope their enumerations.
struct Card {
  enum class Type : int32_t;
  enum class Rarity : int32_t;
  enum class Category : int32_t;
};
// No card (Card::Type::None), for code that names no other kind.
inline constexpr Card::Type kNoCard{};
// Room for card kinds in tables indexed by kind, so a new card does not change their size (and
// every file that holds one); card_enums.h checks that the list fits.
inline constexpr int kCardTypeCapacity = 128;

struct Gear {
  enum class Type : int32_t;
  enum class Rarity : int32_t;
  enum class Counter : int32_t;
  enum class SpecialType : int32_t;
};

struct Condition {
  enum class Type : int32_t;
  enum class Category : int32_t;
  enum class TimingType : int32_t;
};

struct EnemyAttack {
  enum class Type : int32_t;
};

// Enumerations whose owning classes live in later layers (the auto gear model, the hover help,
// the colour tags, the battle sequencer, the save record, the challenge rules). Those classes
// re-export them under their own names, e.g. `HoverHelp::TextType`, `SaveData::PlayerTypes`.
enum class AutoGearType : int32_t;
enum class AutoGearMoveType : int32_t;
enum class AutoGearRunState : int32_t;
enum class AutoGearState : int32_t;
enum class AutoGearEffectType : int32_t;
enum class AutoGearSpecialType : int32_t;
enum class HelpTextType : int32_t;
enum class FontColorType : int32_t;
enum class BattleEvent : int32_t;
enum class PlayerTypes : int32_t;
enum class ChallengeLevels : int32_t;
enum class SaveFlags : int32_t;

enum class DamageType : int32_t;
enum class RouteDifficulty : int32_t;
enum class EffectiveType : int32_t;
enum class TargetType : int32_t;

}  // namespace alpenglow
