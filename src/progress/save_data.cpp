/*
 * Holds the rules for changing and querying the in-memory progress record, and for resetting,
 * repairing, describing and comparing it. The chosen climber selects a difficulty entry, and that
 * entry's current level decides where cleared mountains are stored and how group access is
 * answered: plain lists at None, per-level lists otherwise. Most lists behave as sets, because the
 * setters add a value only when it is absent. Lookups that miss an entry fall back to a default,
 * and RepairDamage puts back the climber and level entries those lookups rely on.
 */
#include "progress/save_data.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "core/log.h"
#include "data/card_names.h"
#include "data/climb_enums.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"

namespace alpenglow {
namespace {

// Upper end of the level loops in Reset and RepairDamage and the cap in ChallengeMax_Add. The
// loops cast every integer from 0 up to this one to a level, so a level added above DoubleBoss
// needs this constant moved too.
constexpr int kTopChallengeLevel = static_cast<int>(ChallengeLevels::DoubleBoss);

// The value may have another type than the elements, so a string_view can be looked up in a list
// of strings without building a string first.
template <typename T, typename U>
bool Holds(const std::vector<T>& list, const U& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Keeps a list free of repeats and in the order of first insertion. Check reports lists where this
// rule is broken.
template <typename T, typename U>
void AddOnce(std::vector<T>& list, const U& value) {
  if (!Holds(list, value)) list.emplace_back(value);
}

// Removes every copy, not just the first, so a value that a loaded list holds twice is gone after
// one call.
template <typename T, typename U>
void RemoveAll(std::vector<T>& list, const U& value) {
  std::erase_if(list, [&](const T& v) { return v == value; });
}

// Reads a whole decimal integer; false for anything else ("", "3a", " 3").
bool ParseGroupNumber(std::string_view text, int& out) {
  // from_chars skips no white space and reports a number too large for int as an error, so both
  // end as false. A minus sign is accepted: "-3" parses to -3 and is then turned down by the range
  // tests in IsOpenedGroup.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Compares each pair, which needs nothing from the element type but ==. The cost grows with the
// square of the length.
template <typename T>
bool HasDuplicates(const std::vector<T>& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    for (size_t j = i + 1; j < list.size(); ++j) {
      if (list[i] == list[j]) return true;
    }
  }
  return false;
}

std::string JoinStrings(const std::vector<std::string>& list) {
  std::string out;
  for (const auto& s : list) {
    if (!out.empty()) out += ",";
    out += s;
  }
  return out;
}

template <typename E>
std::string JoinEnums(const std::vector<E>& list) {
  std::string out;
  for (E v : list) {
    if (!out.empty()) out += ",";
    out += EnumName(v);
  }
  return out;
}

}  // namespace

// Being const, this does not create the missing entry; it logs and answers None, which makes the
// clear and group methods use their plain lists.
ChallengeLevels SaveData::ChallengeCurrent() const {
  if (const Difficulty* d = player_difficulty.Find(PlayerType)) return d->Current;
  Log::Warning("SaveData: no challenge entry for climber " + EnumName(PlayerType) + "; using None");
  return ChallengeLevels::None;
}

ChallengeLevels SaveData::ChallengeMax() const {
  if (const Difficulty* d = player_difficulty.Find(PlayerType)) return d->Max;
  Log::Warning("SaveData: no challenge entry for climber " + EnumName(PlayerType) + "; using None");
  return ChallengeLevels::None;
}

// Raises only the highest level of the given climber, who need not be the chosen one; Current
// stays as it is.
void SaveData::ChallengeMax_Add(PlayerTypes iType) {
  // Must be tested before the indexing below, which creates the entry and would leave nothing to
  // warn about.
  if (!player_difficulty.Contains(iType)) {
    Log::Warning("SaveData: no challenge entry for climber " + EnumName(iType) + "; creating it");
  }
  Difficulty& d = player_difficulty[iType];
  // The sum is done on integers and capped before the cast, so a climber already at DoubleBoss
  // stays there instead of getting a value past the last level.
  d.Max = static_cast<ChallengeLevels>(std::min(static_cast<int>(d.Max) + 1, kTopChallengeLevel));
}

void SaveData::SetFlag(Flags iFlag) { AddOnce(game_flags, iFlag); }
bool SaveData::GetFlag(Flags iFlag) const { return Holds(game_flags, iFlag); }

void SaveData::SetLastPlayMountain(std::string_view iMount) { last_play_mountain_label = std::string(iMount); }

// The caller must handle null, which it gets along with a warning when the level has no entry.
const SaveData::DifficultyCleared* SaveData::ClearedAtLevel(ChallengeLevels level) const {
  const DifficultyCleared* c = difficulty_cleared.Find(level);
  if (!c) Log::Warning("SaveData: no cleared list for challenge level " + EnumName(level));
  return c;
}

void SaveData::SetCleardMountain(std::string_view iMount, bool iIsClear) {
  const ChallengeLevels level = ChallengeCurrent();
  std::vector<std::string>* target = &mountain_cleared;
  if (level != ChallengeLevels::None) {
    // An unknown number would otherwise become a new key in difficulty_cleared through the
    // indexing below, so the clear is dropped instead.
    if (!IsEnumMember<ChallengeLevels>(static_cast<int>(level))) {
      Log::Error("SaveData: unknown challenge level " + EnumName(level) + "; clear not recorded");
      return;
    }
    if (!difficulty_cleared.Contains(level)) {
      Log::Warning("SaveData: no cleared list for challenge level " + EnumName(level) + "; creating it");
    }
    // The pointer refers to the list inside the map entry, so the shared add or remove step below
    // edits the record itself. The map must not be changed between here and that step.
    target = &difficulty_cleared[level].Cleared;
  }
  if (iIsClear) {
    AddOnce(*target, std::string(iMount));
  } else {
    RemoveAll(*target, iMount);
  }
}

bool SaveData::IsClearedMountainNoChallenge(std::string_view iMountain) const {
  // An empty label counts as cleared here, while IsClearedMountain answers false for it at a
  // challenge level.
  if (iMountain.empty()) return true;
  return Holds(mountain_cleared, iMountain);
}

bool SaveData::IsClearedMountain(std::string_view iMountain) const {
  const ChallengeLevels level = ChallengeCurrent();
  if (level == ChallengeLevels::None) return IsClearedMountainNoChallenge(iMountain);
  if (iMountain.empty()) return false;
  const DifficultyCleared* c = ClearedAtLevel(level);
  return c && Holds(c->Cleared, iMountain);
}

// At None the answer comes from the stored group_opened list. At any other level that list is
// ignored and the answer is worked out from the group number, the climber and the mountains
// cleared at that level.
bool SaveData::IsOpenedGroup(std::string_view iGroup) const {
  if (iGroup.empty()) return true;
  const ChallengeLevels level = ChallengeCurrent();
  if (level == ChallengeLevels::None) return Holds(group_opened, iGroup);

  int g = 0;
  if (!ParseGroupNumber(iGroup, g)) {
    Log::Warning("SaveData: group name is not a number: " + std::string(iGroup));
    return false;
  }
  // Reads the list of the current challenge level only, so a clear made at another level or at
  // None does not open the last group.
  auto clearedAtLevel = [&](std::string_view label) {
    const DifficultyCleared* c = ClearedAtLevel(level);
    return c && Holds(c->Cleared, label);
  };
  // Each climber has its own range of numbers. For Player, groups 0 to 4 are open at once, "5"
  // needs "A10" cleared, and "12" is closed; for Friend, "12" is open and "15" needs "B10". There
  // is no default case, so an unknown climber falls through to the warning below.
  switch (PlayerType) {
    case PlayerTypes::Player:
      if (g >= 0 && g <= 4) return true;
      return g == 5 && clearedAtLevel("A10");
    case PlayerTypes::Friend:
      if (g >= 10 && g <= 14) return true;
      return g == 15 && clearedAtLevel("B10");
  }
  Log::Warning("SaveData: unknown climber " + EnumName(PlayerType) + "; group closed");
  return false;
}

// Edits only the stored list, so outside None it has no effect on what IsOpenedGroup answers.
void SaveData::SetOpenedGroup(std::string_view iGroup, bool iOpen) {
  if (iOpen) {
    AddOnce(group_opened, std::string(iGroup));
  } else {
    RemoveAll(group_opened, iGroup);
  }
}

bool SaveData::SetMountainScore(std::string_view iMountLabel, int32_t iScore) {
  for (MountainScore& s : mountain_score) {
    if (s.Label != iMountLabel) continue;
    // Has to be worked out before the stored score is raised. With 500 stored, 500 gives true, 400
    // gives false and leaves 500, and 600 gives true and is stored.
    const bool best = iScore >= s.Score;
    s.Score = std::max(s.Score, iScore);
    return best;
  }
  // The first score for a mountain is always a best, even when it is 0.
  mountain_score.push_back(MountainScore{std::string(iMountLabel), iScore});
  return true;
}

// A mountain without a score gives 0, the same answer as a stored score of 0.
int32_t SaveData::GetMountainScore(std::string_view iMountLabel) const {
  for (const MountainScore& s : mountain_score) {
    if (s.Label == iMountLabel) return s.Score;
  }
  return 0;
}

// The first attempt creates the entry at 1, so a mountain never tried has no entry and
// GetMountainTryCount reports 0 for it.
void SaveData::AddMountainTryCount(std::string_view iMountLabel) {
  const std::string key(iMountLabel);
  if (int32_t* n = mountain_try_count.Find(key)) {
    ++*n;
  } else {
    mountain_try_count.Set(key, 1);
  }
}

int32_t SaveData::GetMountainTryCount(std::string_view iMountLabel) const {
  const int32_t* n = mountain_try_count.Find(std::string(iMountLabel));
  return n ? *n : 0;
}

// Enabled and used are separate lists: enabling a card or piece of gear does not mark it as used,
// and adding it as used does not enable it.
void SaveData::EnableCard(Card::Type t) { AddOnce(enabled_cards, t); }
bool SaveData::IsEnableCard(Card::Type t) const { return Holds(enabled_cards, t); }
void SaveData::EnableGear(Gear::Type t) { AddOnce(enabled_gears, t); }
bool SaveData::IsEnableGear(Gear::Type t) const { return Holds(enabled_gears, t); }
void SaveData::AddCard(Card::Type t) { AddOnce(used_cards, t); }
void SaveData::AddGear(Gear::Type t) { AddOnce(used_gears, t); }
void SaveData::FoundAttack(EnemyAttack::Type t) { AddOnce(found_enemy_attacks, t); }
bool SaveData::IsFoundAttack(EnemyAttack::Type t) const { return Holds(found_enemy_attacks, t); }
void SaveData::ReadTalk(std::string_view label) { AddOnce(read_talks, std::string(label)); }
bool SaveData::IsReadTalk(std::string_view label) const { return Holds(read_talks, label); }
void SaveData::PlayedBgm(std::string_view label) { AddOnce(played_bgm, std::string(label)); }
bool SaveData::IsPlayedBgm(std::string_view label) const { return Holds(played_bgm, label); }

// The constructor calls this too, so these values are also the defaults of a new record. A field
// added to the record needs a line here, or it keeps its old value through a reset.
void SaveData::Reset() {
  Version = kCodeVersion;
  LanguageSelected = false;
  mountain_cleared = {};
  // The lowest group of each climber's range in IsOpenedGroup, 0 for Player and 10 for Friend.
  group_opened = {"0", "10"};
  mountain_score = {};
  mountain_try_count = {};
  mountain_use_cards = {};
  mountain_attack_cards = {};
  enabled_cards = {};
  used_cards = {};
  enabled_gears = {};
  used_gears = {};
  found_enemy_attacks = {};
  read_talks = {};
  played_bgm = {};
  // Both climbers get entries from the start, so ChallengeCurrent and ChallengeMax find one
  // whichever climber is chosen.
  player_levels = {{PlayerTypes::Player, PlayerMP{}}, {PlayerTypes::Friend, PlayerMP{}}};
  player_difficulty = {{PlayerTypes::Player, Difficulty{}}, {PlayerTypes::Friend, Difficulty{}}};
  difficulty_cleared = {};
  // Each level gets an empty list, so ClearedAtLevel finds an entry before anything has been
  // cleared there.
  for (int level = 0; level <= kTopChallengeLevel; ++level) {
    difficulty_cleared.Set(static_cast<ChallengeLevels>(level), DifficultyCleared{});
  }
  BgmType = 0;
  game_flags = {};
  PlayerType = PlayerTypes::Player;
  config_setting = ConfigSetting{};
}

// Changes the record in place and leaves sound values alone, so a second call straight after the
// first finds nothing to repair. Lists holding a value twice are not touched; Check only reports
// those.
std::vector<std::string> SaveData::RepairDamage() {
  std::vector<std::string> notes;
  if (!IsEnumMember<PlayerTypes>(static_cast<int>(PlayerType))) {
    // The note is built before the assignment because it quotes the bad value.
    notes.push_back("PlayerType " + EnumName(PlayerType) + " is unknown; set to Player");
    PlayerType = PlayerTypes::Player;
  }
  for (PlayerTypes climber : {PlayerTypes::Player, PlayerTypes::Friend}) {
    if (!player_levels.Contains(climber)) {
      notes.push_back("player_levels lacked " + EnumName(climber) + "; added at (0, 0)");
      player_levels.Set(climber, PlayerMP{});
    }
    if (!player_difficulty.Contains(climber)) {
      notes.push_back("player_difficulty lacked " + EnumName(climber) + "; added at (None, None)");
      player_difficulty.Set(climber, Difficulty{});
    }
  }
  // Runs after the missing climbers were added and covers every entry in the map, including one
  // under an unknown climber. Current and Max are judged separately, so one bad level does not
  // reset the other.
  for (auto& [climber, d] : player_difficulty) {
    for (ChallengeLevels* level : {&d.Current, &d.Max}) {
      if (!IsEnumMember<ChallengeLevels>(static_cast<int>(*level))) {
        notes.push_back("player_difficulty of " + EnumName(climber) + " held unknown level " + EnumName(*level) +
                        "; set to None");
        *level = ChallengeLevels::None;
      }
    }
  }
  if (!IsEnumMember<Lang::Type>(static_cast<int>(config_setting.Language))) {
    notes.push_back("config_setting.Language " + EnumName(config_setting.Language) + " is unknown; set to Jp");
    config_setting.Language = Lang::Type::Jp;
  }
  // Written as a negated range test so that NaN, which fails every comparison, is caught as well.
  // NaN and negative values become 0, and 1.5 becomes 1.
  if (!(config_setting.MasterVolume >= 0.0f && config_setting.MasterVolume <= 1.0f)) {
    const float v = config_setting.MasterVolume;
    config_setting.MasterVolume = v > 1.0f ? 1.0f : 0.0f;
    notes.push_back("config_setting.MasterVolume " + std::to_string(v) + " is outside 0..1; clamped");
  }
  // Fills only the gaps; lists already there keep their mountains, and entries under other keys
  // stay in the map.
  for (int level = 0; level <= kTopChallengeLevel; ++level) {
    const auto key = static_cast<ChallengeLevels>(level);
    if (!difficulty_cleared.Contains(key)) {
      notes.push_back("difficulty_cleared lacked level " + EnumName(key) + "; added empty");
      difficulty_cleared.Set(key, DifficultyCleared{});
    }
  }
  return notes;
}

// The version part is always present, so an empty result never occurs; duplicate reports are
// appended after it.
std::string SaveData::Check() const {
  std::ostringstream out;
  out << "SaveData version: code " << static_cast<int>(kCodeVersion) << ", record " << static_cast<int>(Version);
  if (Version != kCodeVersion) out << " (differs; no migration)";
  auto flag = [&](bool broken, const char* what) {
    if (broken) out << "; " << what << " holds a value twice";
  };
  // Covers the ten lists that the setters fill through AddOnce, so a report here means that a
  // value got in by another way.
  flag(HasDuplicates(mountain_cleared), "mountain_cleared");
  flag(HasDuplicates(group_opened), "group_opened");
  flag(HasDuplicates(enabled_cards), "enabled_cards");
  flag(HasDuplicates(used_cards), "used_cards");
  flag(HasDuplicates(enabled_gears), "enabled_gears");
  flag(HasDuplicates(used_gears), "used_gears");
  flag(HasDuplicates(found_enemy_attacks), "found_enemy_attacks");
  flag(HasDuplicates(read_talks), "read_talks");
  flag(HasDuplicates(played_bgm), "played_bgm");
  flag(HasDuplicates(game_flags), "game_flags");
  return out.str();
}

std::string SaveData::Dump() const {
  std::ostringstream out;
  out << "LanguageSelected: " << (LanguageSelected ? "true" : "false") << '\n';
  out << "last_play_mountain_label: " << last_play_mountain_label << '\n';
  out << "mountain_cleared: " << JoinStrings(mountain_cleared) << '\n';
  out << "group_opened: " << JoinStrings(group_opened) << '\n';
  out << "mountain_score:";
  for (const auto& s : mountain_score) out << ' ' << s.Label << '=' << s.Score;
  out << '\n' << "mountain_try_count:";
  for (const auto& [label, n] : mountain_try_count) out << ' ' << label << '=' << n;
  // For the two card statistics only the number of entries is printed, not their content.
  out << '\n' << "mountain_use_cards: " << mountain_use_cards.size() << " entries\n";
  out << "mountain_attack_cards: " << mountain_attack_cards.size() << " entries\n";
  out << "enabled_cards: " << JoinEnums(enabled_cards) << '\n';
  out << "used_cards: " << JoinEnums(used_cards) << '\n';
  out << "enabled_gears: " << JoinEnums(enabled_gears) << '\n';
  out << "used_gears: " << JoinEnums(used_gears) << '\n';
  out << "found_enemy_attacks: " << JoinEnums(found_enemy_attacks) << '\n';
  out << "read_talks: " << JoinStrings(read_talks) << '\n';
  out << "played_bgm: " << JoinStrings(played_bgm) << '\n';
  out << "player_levels:";
  for (const auto& [climber, mp] : player_levels) out << ' ' << EnumName(climber) << "=(" << mp.Level << ',' << mp.Exp << ')';
  out << '\n' << "player_difficulty:";
  for (const auto& [climber, d] : player_difficulty) {
    out << ' ' << EnumName(climber) << "=(" << EnumName(d.Current) << ',' << EnumName(d.Max) << ')';
  }
  out << '\n' << "difficulty_cleared:";
  for (const auto& [level, c] : difficulty_cleared) {
    // Levels without a cleared mountain are skipped, although Reset gives every level an entry.
    if (!c.Cleared.empty()) out << ' ' << EnumName(level) << "=[" << JoinStrings(c.Cleared) << ']';
  }
  out << '\n' << "BgmType: " << BgmType << '\n';
  out << "game_flags: " << JoinEnums(game_flags) << '\n';
  out << "PlayerType: " << EnumName(PlayerType) << '\n';
  out << "config_setting: " << EnumName(config_setting.Language) << ", fullscreen "
      << (config_setting.IsFullScreen ? "on" : "off") << ", resolution " << config_setting.ResolutionIndex
      << ", quality " << config_setting.QualityIndex << ", volume " << config_setting.MasterVolume << ", fast mode "
      << (config_setting.FastMode ? "on" : "off") << ", reduced motion " << (config_setting.ReducedMotion ? "on" : "off");
  return out.str();
}

std::vector<std::string> SaveData::StoredFieldDifferences(const SaveData& o) const {
  std::vector<std::string> diff;
// The # operator turns the field into its own name, so the reported text cannot drift from the
// member compared.
#define ALPENGLOW_SAVE_COMPARE(field) \
  if (!(field == o.field)) diff.emplace_back(#field);
  // A stored field added to the record must be listed here too, or a difference in it goes
  // unnoticed by SameStoredContent as well.
  ALPENGLOW_SAVE_COMPARE(LanguageSelected)
  ALPENGLOW_SAVE_COMPARE(last_play_mountain_label)
  ALPENGLOW_SAVE_COMPARE(mountain_cleared)
  ALPENGLOW_SAVE_COMPARE(group_opened)
  ALPENGLOW_SAVE_COMPARE(mountain_score)
  ALPENGLOW_SAVE_COMPARE(mountain_try_count)
  ALPENGLOW_SAVE_COMPARE(mountain_use_cards)
  ALPENGLOW_SAVE_COMPARE(mountain_attack_cards)
  ALPENGLOW_SAVE_COMPARE(enabled_cards)
  ALPENGLOW_SAVE_COMPARE(used_cards)
  ALPENGLOW_SAVE_COMPARE(enabled_gears)
  ALPENGLOW_SAVE_COMPARE(used_gears)
  ALPENGLOW_SAVE_COMPARE(found_enemy_attacks)
  ALPENGLOW_SAVE_COMPARE(read_talks)
  ALPENGLOW_SAVE_COMPARE(played_bgm)
  ALPENGLOW_SAVE_COMPARE(player_levels)
  ALPENGLOW_SAVE_COMPARE(player_difficulty)
  ALPENGLOW_SAVE_COMPARE(difficulty_cleared)
  ALPENGLOW_SAVE_COMPARE(BgmType)
  ALPENGLOW_SAVE_COMPARE(game_flags)
  ALPENGLOW_SAVE_COMPARE(PlayerType)
  ALPENGLOW_SAVE_COMPARE(config_setting)
#undef ALPENGLOW_SAVE_COMPARE
  return diff;
}

// Builds the full list of differences just to test whether it is empty, so both methods always
// agree on which fields count.
bool SaveData::SameStoredContent(const SaveData& other) const { return StoredFieldDifferences(other).empty(); }

}  // namespace alpenglow
