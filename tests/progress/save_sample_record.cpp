/*
 * Builds one populated SaveData for the save tests to write, read back and compare. It fills the
 * record through its setters and, where those do not reach, by direct assignment to its public
 * fields. The steps run in a fixed order because the current challenge level is changed for a
 * single call near the end and then put back.
 */
#include "save_sample_record.h"

#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"

namespace alpenglow::testing {

SaveData FilledRecord() {
  SaveData s;
  s.LanguageSelected = true;
  s.SetLastPlayMountain("A03");
  for (const char* m : {"A00", "A01", "A02"}) s.SetCleardMountain(m, true);
  s.SetOpenedGroup("1", true);
  s.SetMountainScore("A00", 1200);
  s.SetMountainScore("A01", 950);
  // A01 is tried twice and A00 once, with A01 first, so a mixed-up count or key shows in a
  // comparison.
  s.AddMountainTryCount("A01");
  s.AddMountainTryCount("A00");
  s.AddMountainTryCount("A01");
  s.SetMountainUseCard("A00", SaveMap<Card::Type, int32_t>{{Card::Type::Walk, 7}, {Card::Type::Run, 3}});
  s.SetMountainAttackCard("A00", SaveMap<Card::Type, int32_t>{{Card::Type::Walk, 140}, {Card::Type::Run, 96}});
  for (int c = 1; c <= 50; ++c) s.EnableCard(static_cast<Card::Type>(c));
  s.AddCard(Card::Type::Stride);
  s.AddCard(Card::Type::Walk);
  s.EnableGear(Gear::Type::Bell);
  s.AddGear(Gear::Type::Boots);
  s.FoundAttack(EnemyAttack::Type::Wind);
  s.ReadTalk("talk_A00");
  s.PlayedBgm("bgm_title");
  s.player_levels[SaveData::PlayerTypes::Player] = {6, 2450};
  s.ChallengeMax_Add(SaveData::PlayerTypes::Player);
  // Raised only for the repeated A00 clear below, so that this clear is made at another level than
  // the first three.
  s.player_difficulty[SaveData::PlayerTypes::Player].Current = ChallengeLevels::NormalRouteLong;
  s.SetCleardMountain("A00", true);  // at level 1 now
  s.player_difficulty[SaveData::PlayerTypes::Player].Current = ChallengeLevels::None;
  s.BgmType = 4;
  s.SetFlag(SaveData::Flags::FirstPlayed);
  s.SetFlag(SaveData::Flags::TutorialAttack);
  s.PlayerType = SaveData::PlayerTypes::Friend;
  s.config_setting = {Lang::Type::En, false, 2, 1, 0.35f};
  return s;
}

}  // namespace alpenglow::testing
