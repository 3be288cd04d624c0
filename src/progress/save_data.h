#pragma once
// Everything the game remembers between runs. All operations are in-memory edits; the file
// is written by SaveSystem. Field order is the order of the stored JSON members.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/lang.h"
#include "data/save_enums.h"
#include "progress/save_map.h"

namespace alpenglow {

struct SaveData {
  using PlayerTypes = alpenglow::PlayerTypes;
  using Flags = SaveFlags;

  enum class VersionTypes : int32_t { NonVersion = 0, Challenge = 1 };
  enum class BgmTypes : int32_t { Normal = 0, Random = 1, Mountains = 2 };

  // The layout version this build writes and expects.
  static constexpr VersionTypes kCodeVersion = VersionTypes::Challenge;

  struct MountainScore {
    std::string Label;
    int32_t Score = 0;
    bool operator==(const MountainScore&) const = default;
  };

  // Key of the per-mountain card statistics; ordered so it can index a map.
  struct MountainCard {
    std::string Mountain;
    Card::Type CardType{};  // None
    auto operator<=>(const MountainCard&) const = default;
  };

  struct PlayerMP {
    int32_t Level = 0;
    int32_t Exp = 0;
    bool operator==(const PlayerMP&) const = default;
  };

  struct Difficulty {
    ChallengeLevels Current = ChallengeLevels::None;
    ChallengeLevels Max = ChallengeLevels::None;
    bool operator==(const Difficulty&) const = default;
  };

  struct DifficultyCleared {
    std::vector<std::string> Cleared;
    bool operator==(const DifficultyCleared&) const = default;
  };

  struct ConfigSetting {
    Lang::Type Language = Lang::Type::Jp;
    bool IsFullScreen = true;
    int32_t ResolutionIndex = 5;
    int32_t QualityIndex = 2;
    float MasterVolume = 0.8f;
    // Our own, beyond the five above (absent in older saves, so they read as off): the battle's
    // waits, introduction, action and result count at double speed; no shake, flashes or wild
    // weather.
    bool FastMode = false;
    bool ReducedMotion = false;
    bool operator==(const ConfigSetting&) const = default;
  };

  using MountainTryCountDictionary = SaveMap<std::string, int32_t>;
  using MountainUseCardDictionary = SaveMap<MountainCard, int32_t>;
  using MountainAttackCardDictionary = SaveMap<MountainCard, int32_t>;
  using PlayerLevelDictionary = SaveMap<PlayerTypes, PlayerMP>;
  using PlayerDifficultyDictionary = SaveMap<PlayerTypes, Difficulty>;
  using PlayerDifficultyClearedDictionary = SaveMap<ChallengeLevels, DifficultyCleared>;

  VersionTypes Version = kCodeVersion;
  bool LanguageSelected = false;
  std::string last_play_mountain_label;
  std::vector<std::string> mountain_cleared;
  std::vector<std::string> group_opened;
  std::vector<MountainScore> mountain_score;
  MountainTryCountDictionary mountain_try_count;
  MountainUseCardDictionary mountain_use_cards;
  MountainAttackCardDictionary mountain_attack_cards;
  std::vector<Card::Type> enabled_cards;
  std::vector<Card::Type> used_cards;
  std::vector<Gear::Type> enabled_gears;
  std::vector<Gear::Type> used_gears;
  std::vector<EnemyAttack::Type> found_enemy_attacks;
  std::vector<std::string> read_talks;
  std::vector<std::string> played_bgm;
  PlayerLevelDictionary player_levels;
  PlayerDifficultyDictionary player_difficulty;
  PlayerDifficultyClearedDictionary difficulty_cleared;
  int32_t BgmType = 0;
  std::vector<Flags> game_flags;
  PlayerTypes PlayerType = PlayerTypes::Player;
  ConfigSetting config_setting;

  // A new record is in its reset state.
  SaveData() { Reset(); }

  // Challenge level of the chosen climber; None when the record lacks the climber's entry.
  ChallengeLevels ChallengeCurrent() const;
  ChallengeLevels ChallengeMax() const;
  // Max + 1, capped at DoubleBoss. A missing entry is created at (None, None) first.
  void ChallengeMax_Add(PlayerTypes iType);

  void SetFlag(Flags iFlag);
  bool GetFlag(Flags iFlag) const;

  void SetLastPlayMountain(std::string_view iMount);

  // Into the current level's cleared list at a challenge level, else into mountain_cleared.
  void SetCleardMountain(std::string_view iMount, bool iIsClear);
  bool IsClearedMountainNoChallenge(std::string_view iMountain) const;
  bool IsClearedMountain(std::string_view iMountain) const;

  bool IsOpenedGroup(std::string_view iGroup) const;
  void SetOpenedGroup(std::string_view iGroup, bool iOpen);

  // True when iScore is a new best (a tie counts).
  bool SetMountainScore(std::string_view iMountLabel, int32_t iScore);
  int32_t GetMountainScore(std::string_view iMountLabel) const;

  void AddMountainTryCount(std::string_view iMountLabel);
  int32_t GetMountainTryCount(std::string_view iMountLabel) const;

  // iUseNum: any map of Card::Type to a count (SaveMap, std::map, std::unordered_map).
  // Set replaces the mountain's entries; Get empties iUseNum and fills it.
  template <typename CardCounts>
  void SetMountainUseCard(std::string_view iMountain, const CardCounts& iUseNum) {
    ReplaceMountainCards(mountain_use_cards, iMountain, iUseNum);
  }
  template <typename CardCounts>
  void GetMountainUseCard(std::string_view iMountain, CardCounts& iUseNum) const {
    CollectMountainCards(mountain_use_cards, iMountain, iUseNum);
  }
  template <typename CardCounts>
  void SetMountainAttackCard(std::string_view iMountain, const CardCounts& iAttackNum) {
    ReplaceMountainCards(mountain_attack_cards, iMountain, iAttackNum);
  }
  template <typename CardCounts>
  void GetMountainAttackCard(std::string_view iMountain, CardCounts& iAttackNum) const {
    CollectMountainCards(mountain_attack_cards, iMountain, iAttackNum);
  }

  void EnableCard(Card::Type t);
  bool IsEnableCard(Card::Type t) const;
  void EnableGear(Gear::Type t);
  bool IsEnableGear(Gear::Type t) const;
  void AddCard(Card::Type t);
  void AddGear(Gear::Type t);
  void FoundAttack(EnemyAttack::Type t);
  bool IsFoundAttack(EnemyAttack::Type t) const;
  void ReadTalk(std::string_view label);
  bool IsReadTalk(std::string_view label) const;
  void PlayedBgm(std::string_view label);
  bool IsPlayedBgm(std::string_view label) const;

  // Every field back to its reset value, except last_play_mountain_label.
  void Reset();

  // Diagnostic texts only; neither changes the record.
  std::string Check() const;  // code version against record version, plus broken invariants
  std::string Dump() const;   // one line per field

  // Puts back what a damaged or hand-edited file can break and the game relies on: climber
  // and challenge-level entries (added at their reset values), an unknown PlayerType, challenge
  // level or language (reset), a volume outside 0..1 (clamped). Returns one note per repair.
  std::vector<std::string> RepairDamage();

  // Field-by-field equality of everything the file stores (Version is not stored).
  bool SameStoredContent(const SaveData& other) const;
  // Names of the stored fields that differ; empty when SameStoredContent.
  std::vector<std::string> StoredFieldDifferences(const SaveData& other) const;

 private:
  template <typename Dict, typename CardCounts>
  static void ReplaceMountainCards(Dict& dict, std::string_view iMountain, const CardCounts& counts) {
    dict.EraseIf([&](const auto& e) { return e.first.Mountain == iMountain; });
    for (const auto& [card, count] : counts) {
      dict.Set(MountainCard{std::string(iMountain), card}, static_cast<int32_t>(count));
    }
  }
  template <typename Dict, typename CardCounts>
  static void CollectMountainCards(const Dict& dict, std::string_view iMountain, CardCounts& counts) {
    counts.clear();
    for (const auto& [key, count] : dict) {
      if (key.Mountain == iMountain) counts[key.CardType] = count;
    }
  }

  // The cleared list of a challenge level; null when the record lacks the level.
  const DifficultyCleared* ClearedAtLevel(ChallengeLevels level) const;
};

}  // namespace alpenglow
