#pragma once
// A small master set built inline for each test and a recording view (log_capture.h captures
// the log).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/climb_context.h"
#include "battle/enemy.h"
#include "battle/player_status.h"
#include "battle/rules_view.h"
#include "core/log.h"
#include "core/random.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "data/save_enums.h"
#include "log_capture.h"
#include "master_records.h"
#include "progress/save_data.h"

namespace alpenglow::testing {

class RecordingView : public RulesView {
 public:
  struct Number {
    EffectiveType Kind;
    int Value;
    float Scale;
    ViewTarget Target;
  };
  void FloatingNumber(EffectiveType kind, int value, float scale, ViewTarget target) override {
    numbers.push_back({kind, value, scale, target});
  }
  void PlaySound(std::string_view cue) override { sounds.emplace_back(cue); }
  void MountainAnimation(std::string_view name) override { animations.emplace_back(name); }
  void GearFlash(Gear::Type type) override { flashes.push_back(type); }
  void AutoGearFlash(AutoGearType type) override { autoFlashes.push_back(type); }
  void GearAdded(Gear::Type type, Vector3f) override { added.push_back(type); }
  void OpenTrushDeck(PlayerStatus& status) override {
    ++trushDialogs;
    if (trushPick != Card::Type{}) status.TrushCard(trushPick);
  }
  void OpenFriendGift(const std::vector<Card::Type>& cards) override { gift = cards; }
  void AutoGearBuilt(AutoGearType type) override { built.push_back(type); }
  void AutoGearReleased(AutoGearType type) override { released.push_back(type); }
  void AutoGearsCleared() override { ++cleared; }
  void AutoGearTurn() override { ++turns; }
  void StonesThrown(int count, int) override { thrown += count; }

  int Sounds(std::string_view cue) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), cue)); }

  std::vector<Number> numbers;
  std::vector<std::string> sounds;
  std::vector<std::string> animations;
  std::vector<Gear::Type> flashes;
  std::vector<AutoGearType> autoFlashes;
  std::vector<Gear::Type> added;
  std::vector<Card::Type> gift;
  std::vector<AutoGearType> built;
  std::vector<AutoGearType> released;
  Card::Type trushPick{};  // None: the dialog picks nothing
  int trushDialogs = 0;
  int cleared = 0;
  int turns = 0;
  int thrown = 0;
};

// The test's own master data, installed for the test's life, with a save, a seeded random
// source, the recording view and a climber. Add records before asking the rules about them.
class RulesTest : public ::testing::Test {
 protected:
  RulesTest() : data(std::make_shared<MstCard>()) {
    // Enough room that adding records never moves the ones the rules point at.
    data->Card.reserve(256);
    data->Gear.reserve(256);
    data->AutoGear.reserve(64);
    data->EnemyDeck.reserve(256);
    data->Enemy.reserve(64);
    data->EnemyAtk.reserve(64);
    data->Mountain.reserve(16);
    using T = Condition::Type;
    using Tm = Condition::TimingType;
    AddEveryCondition(*data);
    Cond(T::TurnDrawOne).Timing = Tm::AfterDraw;
    Cond(T::CarryOverDef).Timing = Tm::TurnStart;
    Cond(T::TurnHeal).Timing = Tm::TurnStart;
    Cond(T::Hold).Timing = Tm::AfterAction;
    Cond(T::Signal).Timing = Tm::AfterAction;
    Cond(T::Tuning).Timing = Tm::AfterAction;
    Cond(T::DamageUp).Timing = Tm::TurnStart;
    Cond(T::SlipDmg).Timing = Tm::TurnStart;
    Cond(T::AtkReduce).Timing = Tm::AfterAction;
    Cond(T::CantItem).Timing = Tm::TurnStart;
    Cond(T::HandSeal).Timing = Tm::TurnStart;
    Cond(T::HiddenNextAtk).Timing = Tm::AfterAction;
    Cond(T::Aurora).Timing = Tm::TurnStart;

    MstMountainEntity m;
    m.Label = "A00";
    m.Enemy = "A00";
    m.CampRound0 = m.CampRound1 = m.CampRound2 = m.CampRound3 = -1;
    data->Mountain.push_back(m);
    HazardKind(EnemyAttack::Type::Slope, 2.0f);

    DB::Install(data);
    ctx.Save = &save;
    ctx.Rng = &rng;
    ctx.View = &view;
    ps = std::make_unique<PlayerStatus>(ctx);
  }
  ~RulesTest() override { DB::Install(nullptr); }

  // The fixture holds every kind; asking for one it lacks (a None, a cast number) is the test's
  // fault: it fails there rather than timing a blank record nobody reads.
  MstConditionEntity& Cond(Condition::Type t) {
    for (auto& c : data->Condition) {
      if (c.Type == t) return c;
    }
    ADD_FAILURE() << "no condition record " << static_cast<int>(t) << " (" << EnumName(t) << ")";
    static MstConditionEntity none;
    none = {};
    return none;
  }

  // A card record (added on first use). Out of line (rules_fixture.cpp), so tests that name no
  // card do not depend on the card list.
  MstCardEntity& Card(Card::Type t, int attack = 0, int defence = 0);

  MstGearEntity& Gear(Gear::Type t, Gear::SpecialType s, int v1 = 0, float f = 0.0f, int v2 = 0,
                      Gear::Counter counter = Gear::Counter::None) {
    return RecordOf(data->Gear, &MstGearEntity::Type, t, [&](MstGearEntity& g) {
      g.SPType = s;
      g.SPValue1 = v1;
      g.SPValueF = f;
      g.SPValue2 = v2;
      g.CounterType = counter;
      g.Player = true;
      g.Friend = true;
    });
  }

  // A climber's entry for an owned kind (a failure when the kind is not owned).
  static OwnedGear& EntryOf(PlayerStatus& p, Gear::Type t) {
    if (OwnedGear* e = p.Gears.Find(t)) return *e;
    ADD_FAILURE() << "not owned: " << EnumName(t);
    static OwnedGear none;
    return none;
  }
  OwnedGear& Entry(Gear::Type t) { return EntryOf(*ps, t); }

  // Owns a gear without the effects of gaining it.
  MstGearEntity& Own(Gear::Type t, Gear::SpecialType s, int v1 = 0, float f = 0.0f, int v2 = 0) {
    MstGearEntity& g = Gear(t, s, v1, f, v2);
    ps->Gears.push_back(t);
    return g;
  }

  MstAutoGearEntity& AutoGear(AutoGearType t, Card::Type card, Gear::SpecialType autoType, int v1 = 0, int v2 = 0,
                              int r1 = 0, Gear::Counter counter = Gear::Counter::None) {
    return RecordOf(data->AutoGear, &MstAutoGearEntity::Type, t, [&](MstAutoGearEntity& a) {
      a.Card = card;
      a.AutoType = autoType;
      a.AutoValue1 = v1;
      a.AutoValue2 = v2;
      a.ReleaseValue1 = r1;
      a.CounterType = counter;
    });
  }

  MstEnemyAtkEntity& HazardKind(EnemyAttack::Type t, float atk) {
    return RecordOf(data->EnemyAtk, &MstEnemyAtkEntity::Type, t, [&](MstEnemyAtkEntity& k) { k.Atk = atk; });
  }

  void Hazard(const std::string& label, EnemyAttack::Type t, int rank, int ex1 = 1, int atk = 0) {
    MstEnemyDeckEntity d;
    d.Label = label;
    d.Type = t;
    d.Rank = rank;
    d.Ex1 = ex1;
    d.Atk = atk;
    data->EnemyDeck.push_back(d);
  }

  void Round(const std::string& label, int hp, int branchHP = 0) {
    MstEnemyEntity e;
    e.Label = label;
    e.HP = hp;
    e.BranchHP = branchHP;
    data->Enemy.push_back(e);
  }

  MstMountainEntity& Mountain() { return data->Mountain.front(); }

  void AsFriend() { save.PlayerType = PlayerTypes::Friend; }
  void AtChallenge(ChallengeLevels level) { save.player_difficulty[save.PlayerType].Current = level; }

  std::shared_ptr<MstCard> data;
  SaveData save;
  Random rng{20240611};
  RecordingView view;
  ClimbContext ctx;
  std::unique_ptr<PlayerStatus> ps;
};

inline int Count(const std::vector<Card::Type>& pile, Card::Type t) {
  return static_cast<int>(std::count(pile.begin(), pile.end(), t));
}

}  // namespace alpenglow::testing
