#pragma once
// A battle in a world of its own over a small master set built here: the test mountain "A00"
// (enemy label "T00") with ten rounds, the climber's starting cards and a few more, a recording
// presentation and a captured log. Tests change records before starting the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/player_status.h"
#include "core/random.h"
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "battle/mountain_attack_types.h"
#include "data/save_enums.h"
#include "flow/battle/battle_sequencer.h"
#include "flow/flow_presentation.h"
#include "log_capture.h"
#include "master_records.h"
#include "sim/sim_world.h"
#include "progress/public_data.h"
#include "shell/util.h"
#include "test_paths.h"

namespace alpenglow::testing {

inline std::string BattleFolder(const std::string& name) {
  const std::string dir = TestBinaryDir() + "/flow-tests/" + name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

class BattleTest : public ::testing::Test {
 protected:
  using Mode = BattleSequencer::ModeType;
  using C = Card::Type;
  using K = EnemyAttack::Type;

  BattleTest() : data(std::make_shared<MstCard>()) {
    // Room enough that adding records never moves the ones the rules point at.
    data->Card.reserve(128);
    data->Gear.reserve(128);
    data->Enemy.reserve(64);
    data->EnemyDeck.reserve(512);
    data->EnemyAtk.reserve(32);
    data->Mountain.reserve(8);
    data->Text.reserve(64);
    data->BgmRound.reserve(8);
    data->BgmSet.reserve(16);
    data->Tutorial.reserve(16);
    using T = Condition::Type;
    AddEveryCondition(*data);
    for (MstConditionEntity& c : data->Condition) {
      if (c.Type == T::TurnDrawOne) c.Timing = Condition::TimingType::AfterDraw;
      if (c.Type == T::Hold) c.Timing = Condition::TimingType::AfterAction;
    }
    CardRec(C::Walk, 3, 1).UseMotionName = "Walk";
    CardRec(C::Breath, 1, 3);
    CardRec(C::ZigZag, 2, 2);
    CardRec(C::Run, 5, 0).UseMotionName = "Run";
    MstCardEntity& food = CardRec(C::Food, 0, 0);
    food.Category = Card::Category::Item;
    food.Heal = 5;
    // The fallback card: a weak step that vanishes after use.
    MstCardEntity& nullity = CardRec(C::Nullity, 1, 0);
    nullity.Ether = nullity.Discard = true;
    nullity.Drop = false;
    MstCardEntity& shiver = CardRec(C::Shiver, 0, 0);
    shiver.Category = Card::Category::CantUse;
    shiver.Drop = false;
    for (const char* key : {"PickOne", "NoPick", "NoPickBonus", "MountainStart", "MountainStation", "MountainTrail"}) Text(key, key);

    MstMountainEntity m;
    m.Label = "A00";
    m.Enemy = "T00";
    m.Name = m.Name_en = "Test Hill";
    m.BgmRound = "Round_T00";
    m.EndingScene = "Ending00";
    m.CampRound0 = m.CampRound1 = m.CampRound2 = m.CampRound3 = -1;
    data->Mountain.push_back(m);
    MstEnemyAtkEntity slope;
    slope.Type = K::Slope;
    slope.Atk = 1.0f;
    data->EnemyAtk.push_back(slope);
    for (int round = 0; round < 10; ++round) Round(round, 6);
    MstBgmRoundEntity music;
    music.Label = "Round_T00";
    music.R0 = music.R1 = music.R2 = music.R3 = music.R4 = music.R5 = music.R6 = music.R7 = music.R8 = music.R9 = "Set0";
    data->BgmRound.push_back(music);
    MstBgmSetEntity set;
    set.Label = "Set0";
    set.Env = "EnvWind";
    set.A = "CueA";
    data->BgmSet.push_back(set);
  }

  void SetUp() override {
    DB::Install(data);
    ResetMountainAttackTypesCache();
    world = std::make_unique<SimWorld>(BattleFolder(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    presentation = FlowPresentation::Install(rec.Set());
    // The tutorial pages only where a test asks for them.
    for (SaveFlags f : {SaveFlags::TutorialAttack, SaveFlags::TutorialGuard, SaveFlags::TutorialFriend,
                        SaveFlags::TutorialCamp, SaveFlags::TutorialFriendStory}) {
      save().SetFlag(f);
    }
  }

  void TearDown() override {
    world.reset();
    presentation.Reset();
    DB::Install(nullptr);
  }

  // ---- data ----
  MstCardEntity& CardRec(Card::Type t, int attack = 0, int defence = 0) {
    return RecordOf(data->Card, &MstCardEntity::Type, t, [&](MstCardEntity& c) {
      c.Attack = attack;
      c.Defence = defence;
      c.Drop = true;
      c.Category = Card::Category::Attack;
      c.Name = c.Name_en = EnumName(t);
    });
  }
  MstGearEntity& Gear(Gear::Type t, Gear::SpecialType s, int v1 = 0) {
    return RecordOf(data->Gear, &MstGearEntity::Type, t, [&](MstGearEntity& g) {
      g.SPType = s;
      g.SPValue1 = v1;
      g.Player = g.Friend = true;
      g.Name = g.Name_en = EnumName(t);
    });
  }
  void Text(const std::string& label, const std::string& text) {
    MstTextEntity t;
    t.Label = label;
    t.Text = t.Text_en = text;
    data->Text.push_back(t);
  }
  // Round r of the mountain: its height, branch height and a deck of `hazards` slopes of `rank`.
  void Round(int r, int hp, int branchHP = 0, int rank = 1, int hazards = 4) {
    const std::string label = MstEnemyDeckEntity::GetDeckLabel("T00", r);
    data->Enemy.erase(std::remove_if(data->Enemy.begin(), data->Enemy.end(),
                                     [&](const MstEnemyEntity& e) { return e.Label == label; }),
                      data->Enemy.end());
    data->EnemyDeck.erase(std::remove_if(data->EnemyDeck.begin(), data->EnemyDeck.end(),
                                         [&](const MstEnemyDeckEntity& e) { return e.Label == label; }),
                          data->EnemyDeck.end());
    MstEnemyEntity e;
    e.Label = label;
    e.ModelName = "Hill";
    e.HP = hp;
    e.BranchHP = branchHP;
    data->Enemy.push_back(e);
    for (int i = 0; i < hazards; ++i) Hazard(label, K::Slope, rank);
  }
  void Hazard(const std::string& label, EnemyAttack::Type type, int rank) {
    MstEnemyDeckEntity h;
    h.Label = label;
    h.Type = type;
    h.Rank = rank;
    h.Ex1 = 1;
    data->EnemyDeck.push_back(h);
  }
  MstMountainEntity& Mountain() { return data->Mountain.front(); }

  // ---- the run ----
  PublicData& pd() { return *PublicData::Inst(); }
  PlayerStatus& ps() { return pd().GetPlayerStatus(); }
  SaveData& save() { return pd().MutableSaveData(); }
  BattleSequencer& b() { return *BattleSequencer::Inst(); }

  // A fresh climb as the world map starts one, then the battle scene; `deck` replaces the
  // starting deck (top first) when given.
  void StartBattle(const std::vector<Card::Type>& deck = {}) {
    pd().SetMountainLabel("A00");
    pd().MountainReset();
    if (!deck.empty()) ps().Deck = deck;
    ASSERT_TRUE(world->LoadNow("GameMain"));
    // The driver starts in the first update step.
    Frame();
    ASSERT_NE(BattleSequencer::Inst(), nullptr);
  }
  // The same, with the deck put in this order (top first) after the round has shuffled it, so
  // the first hand is known.
  void StartBattleOrdered(const std::vector<Card::Type>& deck) {
    StartBattle(deck);
    ASSERT_TRUE(RunUntil([&] { return b().Mode() == Mode::TurnStart; }));
    ps().Deck = deck;
  }
  // Frames of the engine (steps of at most 0.1 s).
  void Frame(float dt = 1.0f / 60.0f) { world->Frame(dt); }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  // Frames until `done` holds; false when `max` frames ran out.
  template <typename F>
  bool RunUntil(F done, int max = 2000, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < max; ++i) {
      if (done()) return true;
      Frame(dt);
    }
    return done();
  }
  bool ToCommand() {
    return RunUntil([&] { return BattleSequencer::Inst() != nullptr && b().WaitingForCommand(); });
  }
  // Uses hand slot `slot` as an item and runs frames until the command phase waits again (or
  // the item's search dialog is open).
  void UseItem(int slot) {
    ASSERT_GE(slot, 0);
    ASSERT_TRUE(b().DecideHandCard(slot));
    ASSERT_TRUE(RunUntil([&] { return b().WaitingForCommand() || b().Dialog() != nullptr; }));
  }
  // Plays the attack card t and runs frames until the action is over.
  void PlayAttack(Card::Type t) {
    ASSERT_TRUE(b().DecideHandCard(Slot(t)));
    ASSERT_TRUE(RunUntil([&] { return b().Mode() != Mode::Command && b().Mode() != Mode::Action; }));
  }
  bool HasLog(std::string_view part) const { return log.Has(part); }
  int Slot(Card::Type t) const {
    const auto& hand = PublicData::Inst()->GetPlayerStatus().CardHand;
    for (size_t i = 0; i < hand.size(); ++i) {
      if (hand[i] == t && BattleSequencer::Inst()->CanUse(static_cast<int>(i))) return static_cast<int>(i);
    }
    return -1;
  }

  std::shared_ptr<MstCard> data;
  std::unique_ptr<SimWorld> world;
  RecordingPresentation rec;
  PresentationToken presentation;  // after the set it installs: it goes first
  LogCapture log;
};

inline int CountOf(const std::vector<Card::Type>& pile, Card::Type t) {
  return static_cast<int>(std::count(pile.begin(), pile.end(), t));
}

}  // namespace alpenglow::testing
