/*
 * Pins the rules of the save record as it is changed in memory; no file is read or written.
 * Progress is kept per climber and per challenge level: PlayerType selects the climber, that
 * climber's Current level selects the list of cleared mountains, and the same pair decides which
 * groups are open. The tests go from a fresh record through clears, scores, card statistics and
 * groups to records with missing or unknown entries, their repair, and the comparison of two
 * records.
 */
#include "data/climb_enums.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"
#include "progress/save_data.h"
#include "sample_cards.h"

#include <gtest/gtest.h>

#include <map>

namespace alpenglow {
namespace {

using Levels = ChallengeLevels;
using Climber = SaveData::PlayerTypes;

// Writes to the entry of the climber selected at this moment, so PlayerType has to be set before
// the call. Changing it afterwards leaves the level with the former climber.
void SetChallenge(SaveData& s, Levels current) { s.player_difficulty[s.PlayerType].Current = current; }

TEST(SaveDataReset, FreshRecordHasTheResetValues) {
  const SaveData s;
  EXPECT_EQ(s.Version, SaveData::VersionTypes::Challenge);
  EXPECT_FALSE(s.LanguageSelected);
  EXPECT_EQ(s.last_play_mountain_label, "");
  EXPECT_TRUE(s.mountain_cleared.empty());
  // These two groups are the first of each climber's range, 0 for Player and 10 for Friend.
  EXPECT_EQ(s.group_opened, (std::vector<std::string>{"0", "10"}));
  EXPECT_TRUE(s.IsOpenedGroup("0"));
  EXPECT_TRUE(s.IsOpenedGroup("10"));
  EXPECT_FALSE(s.IsOpenedGroup("1"));
  EXPECT_TRUE(s.mountain_score.empty());
  EXPECT_TRUE(s.mountain_try_count.empty());
  EXPECT_TRUE(s.mountain_use_cards.empty());
  EXPECT_TRUE(s.enabled_cards.empty());
  ASSERT_EQ(s.player_levels.size(), 2u);
  EXPECT_EQ(s.player_levels.begin()->first, Climber::Player);
  for (Climber c : {Climber::Player, Climber::Friend}) {
    ASSERT_NE(s.player_levels.Find(c), nullptr);
    EXPECT_EQ(*s.player_levels.Find(c), (SaveData::PlayerMP{0, 0}));
    ASSERT_NE(s.player_difficulty.Find(c), nullptr);
    EXPECT_EQ(*s.player_difficulty.Find(c), (SaveData::Difficulty{Levels::None, Levels::None}));
  }
  // Level None and the ten challenge levels each have an entry from the start, in numeric order.
  ASSERT_EQ(s.difficulty_cleared.size(), 11u);
  int expectedLevel = 0;
  for (const auto& [level, cleared] : s.difficulty_cleared) {
    EXPECT_EQ(static_cast<int>(level), expectedLevel++);
    EXPECT_TRUE(cleared.Cleared.empty());
  }
  EXPECT_EQ(s.BgmType, 0);
  EXPECT_TRUE(s.game_flags.empty());
  EXPECT_EQ(s.PlayerType, Climber::Player);
  EXPECT_EQ(s.config_setting.Language, Lang::Type::Jp);
  EXPECT_TRUE(s.config_setting.IsFullScreen);
  EXPECT_EQ(s.config_setting.ResolutionIndex, 5);
  EXPECT_EQ(s.config_setting.QualityIndex, 2);
  EXPECT_FLOAT_EQ(s.config_setting.MasterVolume, 0.8f);
  EXPECT_EQ(s.ChallengeCurrent(), Levels::None);
  EXPECT_EQ(s.ChallengeMax(), Levels::None);
}

TEST(SaveDataReset, ResetKeepsOnlyTheLastPlayedMountain) {
  SaveData s;
  s.SetLastPlayMountain("A07");
  s.LanguageSelected = true;
  s.SetCleardMountain("A00", true);
  s.SetOpenedGroup("3", true);
  s.EnableCard(sample_card::Walk);
  s.SetFlag(SaveData::Flags::FirstPlayed);
  s.player_levels[Climber::Friend] = {4, 120};
  s.ChallengeMax_Add(Climber::Player);
  // Removes an entry instead of changing it, to show that Reset also restores missing keys.
  s.difficulty_cleared.Erase(Levels::DoubleBoss);
  s.config_setting.MasterVolume = 0.1f;
  s.PlayerType = Climber::Friend;
  s.Reset();
  EXPECT_EQ(s.last_play_mountain_label, "A07");
  // The label is the one field expected to survive, so it is blanked before the rest is compared
  // with a fresh record. On failure the differing field names are printed.
  s.last_play_mountain_label.clear();
  EXPECT_TRUE(s.SameStoredContent(SaveData{})) << ::testing::PrintToString(s.StoredFieldDifferences(SaveData{}));
}

TEST(SaveDataClears, SecondClearAddsNothingAndLevelsAreSeparate) {
  SaveData s;
  s.SetCleardMountain("A01", true);
  s.SetCleardMountain("A01", true);
  EXPECT_EQ(s.mountain_cleared, (std::vector<std::string>{"A01"}));

  SetChallenge(s, Levels::EarlyBranch);  // level 3
  // Under a challenge a clear goes to that level's own list in difficulty_cleared, and
  // mountain_cleared stays as it was.
  s.SetCleardMountain("A02", true);
  s.SetCleardMountain("A02", true);
  EXPECT_EQ(s.difficulty_cleared.Find(Levels::EarlyBranch)->Cleared, (std::vector<std::string>{"A02"}));
  EXPECT_TRUE(s.IsClearedMountain("A02"));
  EXPECT_FALSE(s.IsClearedMountain("A01"));  // cleared only without a challenge
  SetChallenge(s, Levels::None);
  EXPECT_FALSE(s.IsClearedMountain("A02"));
  EXPECT_TRUE(s.IsClearedMountain("A01"));

  // Passing false removes the label again.
  s.SetCleardMountain("A01", false);
  EXPECT_TRUE(s.mountain_cleared.empty());
}

TEST(SaveDataClears, EmptyLabelIsClearedOnlyWithoutChallenge) {
  SaveData s;
  EXPECT_TRUE(s.IsClearedMountain(""));
  EXPECT_TRUE(s.IsClearedMountainNoChallenge(""));
  // Tries the ten challenge levels in turn. The NoChallenge variant does not look at the current
  // level, so its answer must stay the same.
  for (int level = 1; level <= 10; ++level) {
    SetChallenge(s, static_cast<Levels>(level));
    EXPECT_FALSE(s.IsClearedMountain("")) << "level " << level;
    EXPECT_TRUE(s.IsClearedMountainNoChallenge(""));
  }
}

TEST(SaveDataScores, BestScoreAndTies) {
  SaveData s;
  // A mountain without a score reads as 0.
  EXPECT_EQ(s.GetMountainScore("A03"), 0);
  EXPECT_TRUE(s.SetMountainScore("A03", 500));
  EXPECT_TRUE(s.SetMountainScore("A03", 500));  // a tie is a new best
  // A lower score returns false and leaves the stored 500 in place.
  EXPECT_FALSE(s.SetMountainScore("A03", 499));
  EXPECT_EQ(s.GetMountainScore("A03"), 500);
  EXPECT_TRUE(s.SetMountainScore("A03", 800));
  EXPECT_EQ(s.GetMountainScore("A03"), 800);
  EXPECT_EQ(s.mountain_score.size(), 1u);
}

TEST(SaveDataScores, TryCountStartsAtOne) {
  SaveData s;
  EXPECT_EQ(s.GetMountainTryCount("B02"), 0);
  s.AddMountainTryCount("B02");
  s.AddMountainTryCount("B02");
  s.AddMountainTryCount("A00");
  EXPECT_EQ(s.GetMountainTryCount("B02"), 2);
  EXPECT_EQ(s.GetMountainTryCount("A00"), 1);
  // The map iterates in insertion order, not key order: B02 was climbed first and stays ahead of
  // A00.
  EXPECT_EQ(s.mountain_try_count.begin()->first, "B02");  // order of first climb
}

TEST(SaveDataCardStats, SetReplacesTheMountainAndLeavesOthers) {
  SaveData s;
  s.SetMountainUseCard("A00", std::map<Card::Type, int>{{sample_card::Walk, 3}, {sample_card::Run, 2}});
  s.SetMountainUseCard("A01", std::map<Card::Type, int>{{sample_card::Walk, 9}});
  // The second call for A00 drops Walk and Run instead of merging with them. It also passes a
  // SaveMap, where the earlier calls pass a std::map; both are accepted.
  s.SetMountainUseCard("A00", SaveMap<Card::Type, int32_t>{{sample_card::Stride, 5}});

  SaveMap<Card::Type, int32_t> a00;
  a00.Set(sample_card::Kill, 99);  // Get empties its target first
  s.GetMountainUseCard("A00", a00);
  EXPECT_EQ(a00, (SaveMap<Card::Type, int32_t>{{sample_card::Stride, 5}}));
  std::map<Card::Type, int> a01;
  s.GetMountainUseCard("A01", a01);
  EXPECT_EQ(a01, (std::map<Card::Type, int>{{sample_card::Walk, 9}}));
  // Attack statistics are a separate map.
  std::map<Card::Type, int> attack;
  s.GetMountainAttackCard("A00", attack);
  EXPECT_TRUE(attack.empty());
  s.SetMountainAttackCard("A00", std::map<Card::Type, int>{{sample_card::Run, 40}});
  s.GetMountainAttackCard("A00", attack);
  EXPECT_EQ(attack[sample_card::Run], 40);
  // Counts mountains, not cards: A00 and A01.
  EXPECT_EQ(s.mountain_use_cards.size(), 2u);
}

TEST(SaveDataChallenge, MaxAddStopsAtTheTopLevel) {
  SaveData s;
  // Ten calls climb from None to the top, so the last five have to leave Max where it is.
  for (int i = 0; i < 15; ++i) s.ChallengeMax_Add(Climber::Friend);
  EXPECT_EQ(s.player_difficulty.Find(Climber::Friend)->Max, Levels::DoubleBoss);
  EXPECT_EQ(s.player_difficulty.Find(Climber::Player)->Max, Levels::None);
  // ChallengeMax reports for the selected climber, so the same record now gives Friend's value.
  s.PlayerType = Climber::Friend;
  EXPECT_EQ(s.ChallengeMax(), Levels::DoubleBoss);
}

// One question to IsOpenedGroup: who climbs, at which level, what was cleared at that level, and
// whether the group must be open.
struct GroupCase {
  Climber climber;
  Levels level;
  const char* group;
  std::vector<std::string> clearedAtLevel;
  bool open;
};

class SaveDataGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(SaveDataGroups, OpenAtChallengeLevels) {
  const GroupCase& c = GetParam();
  SaveData s;
  s.PlayerType = c.climber;
  SetChallenge(s, c.level);
  // Without a challenge the level lists are not consulted, so there is nothing to fill in.
  if (c.level != Levels::None) s.difficulty_cleared[c.level].Cleared = c.clearedAtLevel;
  EXPECT_EQ(s.IsOpenedGroup(c.group), c.open);
}

// With no challenge the stored group list decides. Under a challenge the number decides: Player
// has 0 to 4 open and Friend 10 to 14, while the sixth group, 5 or 15, needs A10 or B10 cleared at
// that level. The other climber's summit does not count, and text that is no number or lies
// outside the range is closed. An empty group name is open either way.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveDataGroups,
    ::testing::Values(
        GroupCase{Climber::Player, Levels::None, "0", {}, true}, GroupCase{Climber::Player, Levels::None, "3", {}, false},
        GroupCase{Climber::Player, Levels::None, "", {}, true},
        GroupCase{Climber::Player, Levels::NormalRouteLong, "", {}, true},
        GroupCase{Climber::Player, Levels::NormalRouteLong, "0", {}, true},
        GroupCase{Climber::Player, Levels::NormalRouteLong, "3", {}, true},
        GroupCase{Climber::Player, Levels::NormalRouteLong, "4", {}, true},
        GroupCase{Climber::Player, Levels::NormalRouteLong, "5", {}, false},
        GroupCase{Climber::Player, Levels::NormalRouteLong, "5", {"A10"}, true},
        GroupCase{Climber::Player, Levels::NormalRouteLong, "5", {"B10"}, false},
        GroupCase{Climber::Player, Levels::NormalRouteLong, "12", {}, false},
        GroupCase{Climber::Player, Levels::NormalRouteLong, "-1", {}, false},
        GroupCase{Climber::Player, Levels::NormalRouteLong, "x", {}, false},
        GroupCase{Climber::Friend, Levels::HighPriceGear, "10", {}, true},
        GroupCase{Climber::Friend, Levels::HighPriceGear, "14", {}, true},
        GroupCase{Climber::Friend, Levels::HighPriceGear, "15", {}, false},
        GroupCase{Climber::Friend, Levels::HighPriceGear, "15", {"B10"}, true},
        GroupCase{Climber::Friend, Levels::HighPriceGear, "3", {}, false},
        GroupCase{Climber::Friend, Levels::None, "10", {}, true}));

TEST(SaveDataGroups, A10ClearedAtAnotherLevelDoesNotOpenGroupFive) {
  SaveData s;
  s.difficulty_cleared[Levels::EarlyBranch].Cleared = {"A10"};
  // A10 is cleared at another level and also without a challenge, yet neither counts for the level
  // being played.
  s.mountain_cleared = {"A10"};
  SetChallenge(s, Levels::NormalRouteLong);
  EXPECT_FALSE(s.IsOpenedGroup("5"));
}

TEST(SaveDataGroups, SetOpenedGroupIgnoresTheChallengeLevel) {
  SaveData s;
  SetChallenge(s, Levels::DoubleBoss);
  s.SetOpenedGroup("2", true);
  s.SetOpenedGroup("2", true);
  s.SetOpenedGroup("10", false);
  // Starting from 0 and 10, the repeated 2 is stored once and 10 is taken out, although a
  // challenge level is set.
  EXPECT_EQ(s.group_opened, (std::vector<std::string>{"0", "2"}));
}

TEST(SaveDataLists, AddingOperationsNeverDuplicate) {
  SaveData s;
  // The second pass repeats the same calls, so every list must still hold one entry.
  for (int i = 0; i < 2; ++i) {
    s.SetFlag(SaveData::Flags::TutorialCamp);
    s.EnableCard(sample_card::Walk);
    s.EnableGear(Gear::Type::Bell);
    s.AddCard(sample_card::Run);
    s.AddGear(Gear::Type::Doll);
    s.FoundAttack(EnemyAttack::Type::Fog);
    s.ReadTalk("talk_1");
    s.PlayedBgm("bgm_a");
  }
  EXPECT_EQ(s.game_flags.size(), 1u);
  EXPECT_EQ(s.enabled_cards.size(), 1u);
  EXPECT_EQ(s.enabled_gears.size(), 1u);
  EXPECT_EQ(s.used_cards.size(), 1u);
  EXPECT_EQ(s.used_gears.size(), 1u);
  EXPECT_EQ(s.found_enemy_attacks.size(), 1u);
  EXPECT_EQ(s.read_talks.size(), 1u);
  EXPECT_EQ(s.played_bgm.size(), 1u);
  EXPECT_TRUE(s.GetFlag(SaveData::Flags::TutorialCamp));
  EXPECT_FALSE(s.GetFlag(SaveData::Flags::TutorialGuard));
  EXPECT_TRUE(s.IsEnableCard(sample_card::Walk));
  EXPECT_FALSE(s.IsEnableCard(sample_card::Run));  // used is not enabled
  EXPECT_TRUE(s.IsEnableGear(Gear::Type::Bell));
  EXPECT_TRUE(s.IsFoundAttack(EnemyAttack::Type::Fog));
  EXPECT_TRUE(s.IsReadTalk("talk_1"));
  EXPECT_TRUE(s.IsPlayedBgm("bgm_a"));
  EXPECT_FALSE(s.IsPlayedBgm("bgm_b"));
}

// A damaged file can leave out climbers and levels; the operations must still answer.
TEST(SaveDataDamaged, MissingEntriesGiveSafeAnswers) {
  SaveData s;
  // Emptying both maps leaves no entry for a climber or a level. A missing climber entry must read
  // as None, which sends the group question to the stored list, where 0 is open.
  s.player_difficulty.clear();
  s.difficulty_cleared.clear();
  EXPECT_EQ(s.ChallengeCurrent(), Levels::None);
  EXPECT_EQ(s.ChallengeMax(), Levels::None);
  EXPECT_TRUE(s.IsOpenedGroup("0"));
  // Creates the missing entry and raises it one step from None, which gives the first challenge
  // level.
  s.ChallengeMax_Add(Climber::Player);
  EXPECT_EQ(s.ChallengeMax(), Levels::NormalRouteLong);

  SetChallenge(s, Levels::RestHealReduce);
  EXPECT_FALSE(s.IsClearedMountain("A10"));
  // Group 5 needs a clear at this level, and the level has no list yet; group 2 is open by its
  // number alone.
  EXPECT_FALSE(s.IsOpenedGroup("5"));
  EXPECT_TRUE(s.IsOpenedGroup("2"));
  // Recording the clear creates the missing level list, and that in turn opens group 5.
  s.SetCleardMountain("A10", true);
  EXPECT_TRUE(s.IsClearedMountain("A10"));
  EXPECT_TRUE(s.IsOpenedGroup("5"));

  s.PlayerType = static_cast<Climber>(7);
  EXPECT_EQ(s.ChallengeCurrent(), Levels::None);
  // Climber 7 has no entry, so the level reads as None and the plain list is asked. A10 was
  // recorded under a challenge level, so it is not found there.
  EXPECT_FALSE(s.IsClearedMountain("A10"));
}

TEST(SaveDataDamaged, UnknownLevelOrClimberIsHandled) {
  SaveData s;
  SetChallenge(s, static_cast<Levels>(42));
  EXPECT_FALSE(s.IsClearedMountain("A00"));
  EXPECT_FALSE(s.IsOpenedGroup("5"));
  s.SetCleardMountain("A00", true);  // not recorded anywhere
  EXPECT_TRUE(s.mountain_cleared.empty());
  // The size of 11 shows that neither the lookups nor the failed clear added an entry for level
  // 42.
  EXPECT_EQ(s.difficulty_cleared.size(), 11u);

  SaveData t;
  t.PlayerType = static_cast<Climber>(7);
  // Gives the unknown climber a real challenge level, so the number rules apply instead of the
  // stored list. That climber has no range of groups, and even 0 is closed.
  SetChallenge(t, Levels::NormalRouteLong);
  EXPECT_FALSE(t.IsOpenedGroup("0"));
}

TEST(SaveDataDamaged, RepairRestoresResetEntriesAndReportsThem) {
  SaveData s;
  s.player_levels.Erase(Climber::Friend);
  s.player_difficulty.clear();
  s.player_difficulty.Set(Climber::Friend, {Levels::EarlyBranch, static_cast<Levels>(99)});
  s.difficulty_cleared.Erase(Levels::None);
  s.difficulty_cleared.Erase(Levels::ReduceStartHP);
  s.difficulty_cleared[Levels::EarlyBranch].Cleared = {"A01"};
  s.PlayerType = static_cast<Climber>(-3);
  s.config_setting.Language = static_cast<Lang::Type>(4);
  s.config_setting.MasterVolume = 3.5f;

  const auto notes = s.RepairDamage();
  // One note per damaged item: Friend's levels, Player's difficulty, Friend's Max, the two erased
  // level lists, the climber, the language and the volume.
  EXPECT_EQ(notes.size(), 8u) << ::testing::PrintToString(notes);
  EXPECT_EQ(s.config_setting.Language, Lang::Type::Jp);
  // Too high a volume is brought down to the limit of 1.0, not set back to the default of 0.8.
  EXPECT_EQ(s.config_setting.MasterVolume, 1.0f);
  EXPECT_EQ(s.PlayerType, Climber::Player);
  EXPECT_EQ(*s.player_levels.Find(Climber::Friend), (SaveData::PlayerMP{0, 0}));
  EXPECT_EQ(*s.player_difficulty.Find(Climber::Player), (SaveData::Difficulty{}));
  // Repair works on single values: the unknown Max becomes None while the valid Current beside it
  // is kept.
  EXPECT_EQ(*s.player_difficulty.Find(Climber::Friend), (SaveData::Difficulty{Levels::EarlyBranch, Levels::None}));
  EXPECT_EQ(s.difficulty_cleared.size(), 11u);
  // Restoring the missing levels must not touch the clears stored for the others.
  EXPECT_EQ(s.difficulty_cleared.Find(Levels::EarlyBranch)->Cleared, (std::vector<std::string>{"A01"}));
  // A second run finds nothing more to report, so one pass is enough.
  EXPECT_TRUE(s.RepairDamage().empty());
}

TEST(SaveDataDiagnostics, CheckAndDumpChangeNothing) {
  SaveData s;
  // The list is written directly, because SetCleardMountain would not store the same label twice.
  s.mountain_cleared = {"A00", "A00"};
  s.EnableCard(sample_card::Walk);
  // A copy taken before the two reports, to compare with afterwards.
  const SaveData before = s;
  const std::string check = s.Check();
  EXPECT_NE(check.find("mountain_cleared holds a value twice"), std::string::npos) << check;
  const std::string dump = s.Dump();
  EXPECT_NE(dump.find("enabled_cards: Walk"), std::string::npos) << dump;
  EXPECT_TRUE(s.SameStoredContent(before));
}

TEST(SaveDataCompare, DifferencesNameTheFieldAndIgnoreVersion) {
  SaveData a;
  SaveData b;
  b.Version = SaveData::VersionTypes::NonVersion;
  EXPECT_TRUE(a.SameStoredContent(b));
  b.config_setting.QualityIndex = 0;
  b.mountain_try_count.Set("A00", 1);
  // The names come in a fixed order, not in the order of the changes: config_setting was altered
  // first but is listed last.
  EXPECT_EQ(a.StoredFieldDifferences(b), (std::vector<std::string>{"mountain_try_count", "config_setting"}));
}

}  // namespace
}  // namespace alpenglow
