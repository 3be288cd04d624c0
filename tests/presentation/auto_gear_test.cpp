// The auto gears on the stage: when a machine appears, where it stands in the row, that it
// follows the climber, when it shows its effects and leaves footsteps, and when it is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "presentation/auto_gear_manager.h"
#include "presentation/effect_system.h"
#include "presentation/stage.h"

namespace alpenglow::presentation {
namespace {

using State = AutoGear::State;

// A row on flat ground at height 0 that writes down every effect and footstep it asks for.
class AutoGearRowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AutoGear::Hooks h;
    h.effect = [this](std::string_view name, Vec3) { effects.emplace_back(name); };
    h.step = [this](Vec3) { ++steps; };
    h.ground = [](float) { return 0.0f; };
    row.SetHooks(std::move(h));
    walker.Type = AutoGearType::Walker;
    walker.Move = AutoGearMoveType::Walk;
    walker.Prefab = "AG_Walker";
    floater = walker;
    floater.Type = AutoGearType::Floater;
    floater.Move = AutoGearMoveType::Fly;
    floater.Prefab = "AG_Floater";
  }
  void Run(float seconds, Vec3 climber, bool modal = false) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) row.Update(1.0f / 60.0f, climber, modal);
  }

  AutoGearManager row;
  MstAutoGearEntity walker, floater;
  std::vector<std::string> effects;
  int steps = 0;
};

TEST_F(AutoGearRowTest, AMachinePopsUpWithItsTurnEffectAndThenFollowsInItsPlace) {
  const Vec3 climber{2.0f, 0.0f, 0.0f};
  AutoGear& g = row.Build(AutoGearType::Walker, &walker, climber);
  EXPECT_EQ(g.state(), State::Start);
  EXPECT_EQ(g.animation(), "Start");
  EXPECT_FLOAT_EQ(g.scale(), g.StartScale.Evaluate(0.0f));
  EXPECT_FALSE(g.lander_enabled());
  EXPECT_EQ(effects, std::vector<std::string>{AutoGear::kTurnEffect});
  EXPECT_FLOAT_EQ(g.position().z, climber.z + g.OffsetZ);
  // Fully out after the appearing animation: on its lander, in the row.
  Run(AutoGear::kStartAnimTime + 0.05f, climber);
  EXPECT_EQ(g.state(), State::Run);
  EXPECT_TRUE(g.lander_enabled());
  EXPECT_FLOAT_EQ(g.scale(), 1.0f);
  // It runs after the climber while far from its place, then idles there.
  const Vec3 ahead{6.0f, 0.0f, 0.0f};
  Run(0.5f, ahead);
  EXPECT_EQ(g.animation(), "RunLoop");
  EXPECT_GT(steps, 0) << "a walking machine leaves footsteps while it runs";
  Run(20.0f, ahead);
  EXPECT_NEAR(g.position().x, ahead.x + row.GetOffsetX(0), 0.02f);
  EXPECT_EQ(g.animation(), "IdleReady");
  EXPECT_FLOAT_EQ(g.position().y, 0.0f);
}

TEST_F(AutoGearRowTest, AFlyingMachineHoversOverTheClimberAndLeavesNoFootsteps) {
  const Vec3 climber{0.0f, 1.0f, 0.0f};
  AutoGear& g = row.Build(AutoGearType::Floater, &floater, climber);
  EXPECT_TRUE(g.flies());
  Run(AutoGear::kStartAnimTime + 0.05f, climber);
  Run(3.0f, {5.0f, 1.0f, 0.0f});
  EXPECT_EQ(steps, 0);
  EXPECT_GT(g.position().y, climber.y + AutoGearManager::OFFSET_Y - 0.2f);
  EXPECT_LT(g.position().y, climber.y + AutoGearManager::OFFSET_Y + 0.2f);
}

TEST_F(AutoGearRowTest, FlyingAndWalkingMachinesKeepRowsOfTheirOwn) {
  // Two walkers first: the flyers built after them still float just behind the climber, one
  // place apart, instead of at the row's far end (behind the climber's panel on screen).
  const Vec3 at{4.0f, 1.0f, 0.0f};
  row.Build(AutoGearType::Walker, &walker, at);
  row.Build(AutoGearType::Walker, &walker, at);
  AutoGear& first = row.Build(AutoGearType::Floater, &floater, at);
  AutoGear& second = row.Build(AutoGearType::Floater, &floater, at);
  Run(AutoGear::kStartAnimTime + 20.0f, at);
  EXPECT_NEAR(first.position().x, at.x + AutoGearManager::FLY_OFFSET_X, 0.02f);
  EXPECT_NEAR(second.position().x, at.x + AutoGearManager::FLY_OFFSET_X + AutoGearManager::OFFSET_X, 0.02f);
  // The walkers stand as a row of two, the flyers taking none of their places.
  EXPECT_NEAR(row.gears()[1]->position().x, at.x + AutoGearManager::OFFSET_X_BASE[1] + AutoGearManager::OFFSET_X, 0.02f);
  // The first flyer released: the second moves up to the nearest place.
  row.Remove(first);
  EXPECT_EQ(second.FlyIndex, 0);
}

TEST_F(AutoGearRowTest, TheRowIsNumberedOldestFirstAndPlacedByItsLength) {
  // The row's start depends on its length; each further machine stands OFFSET_X further on.
  for (int n = 1; n <= 7; ++n) {
    row.Build(AutoGearType::Walker, &walker, {});
    const size_t base = static_cast<size_t>(std::min(n - 1, static_cast<int>(AutoGearManager::OFFSET_X_BASE.size()) - 1));
    for (int i = 0; i < n; ++i) {
      EXPECT_FLOAT_EQ(row.GetOffsetX(i), AutoGearManager::OFFSET_X_BASE[base] + AutoGearManager::OFFSET_X * i) << n;
      EXPECT_EQ(row.gears()[static_cast<size_t>(i)]->Index, i);
    }
  }
  EXPECT_FLOAT_EQ(row.GetOffsetY(0.0f), AutoGearManager::OFFSET_Y + row.CurveOffsetY.Evaluate(0.0f));
}

TEST_F(AutoGearRowTest, AReleasedMachineLeavesTheRowAtOnceAndTheStageAfterItsAnimation) {
  AutoGear& first = row.Build(AutoGearType::Walker, &walker, {});
  AutoGear& second = row.Build(AutoGearType::Floater, &floater, {});
  Run(2.0f, {});
  effects.clear();
  row.ReleaseOldest(/*silent=*/false);
  ASSERT_EQ(row.size(), 1);
  EXPECT_EQ(row.gears()[0], &second);
  EXPECT_EQ(second.Index, 0);
  EXPECT_EQ(first.state(), State::Closing);
  EXPECT_TRUE(first.playing_backwards());
  EXPECT_FALSE(first.lander_enabled());
  EXPECT_EQ(effects, std::vector<std::string>{AutoGear::kReleaseEffect});
  EXPECT_EQ(row.alive(), 2);  // still folding away
  Run(AutoGear::kStartAnimTime + 0.05f, {});
  EXPECT_EQ(row.alive(), 1);
  // A silent release shows nothing; releasing an empty row does nothing.
  effects.clear();
  row.ReleaseOldest(/*silent=*/true);
  row.ReleaseOldest(/*silent=*/false);
  EXPECT_TRUE(effects.empty());
  EXPECT_EQ(row.size(), 0);
}

TEST_F(AutoGearRowTest, TurnEffectsReachTheRowOnlyAndAWonRoundTakesEveryMachineAtOnce) {
  row.Build(AutoGearType::Walker, &walker, {});
  row.Build(AutoGearType::Walker, &walker, {});
  row.Build(AutoGearType::Walker, &walker, {});
  row.ReleaseOldest(false);
  effects.clear();
  row.TurnEffects();
  EXPECT_EQ(effects.size(), 2u) << "the leaving one shows no turn";
  effects.clear();
  row.DeleteAll();
  EXPECT_EQ(row.size(), 0);
  EXPECT_EQ(row.alive(), 0);
  EXPECT_TRUE(effects.empty());
}

TEST_F(AutoGearRowTest, NothingMovesWhileAModalWindowIsOpenAndASilentOneShowsNoEffect) {
  AutoGear& g = row.Build(AutoGearType::Walker, &walker, {}, /*silent=*/true);
  EXPECT_TRUE(effects.empty());
  Run(3.0f, {}, /*modal=*/true);
  EXPECT_EQ(g.state(), State::Start);
  Run(3.0f, {});
  EXPECT_EQ(g.state(), State::Run);
}

TEST_F(AutoGearRowTest, AForcedPlaceHoldsAndTurningBackRuns) {
  AutoGear& g = row.Build(AutoGearType::Walker, &walker, {});
  g.ForceOffsetX(2.5f);
  g.ForceMove({1.0f, 0.0f, 0.0f}, row);
  EXPECT_FLOAT_EQ(g.position().x, 3.5f);
  Run(2.0f, {1.0f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(g.position().x, 3.5f);
  EXPECT_EQ(g.animation(), "IdleReady");
  const float facing = g.facing();
  g.MoveBack();
  EXPECT_EQ(g.facing(), -facing);
  EXPECT_EQ(g.animation(), "RunLoop");
}

TEST(AutoGearLooks, AnUnknownModelNameStillGetsAMachineByItsGait) {
  EXPECT_FALSE(AutoGearLookFor("AG_Unknown", true).known);
  EXPECT_EQ(AutoGearLookFor("AG_Unknown", true).limbs, AutoGearLimbs::Propeller);
  EXPECT_EQ(AutoGearLookFor("", false).limbs, AutoGearLimbs::Legs);
}

TEST(AutoGearOnStage, TheStageFollowsItsClimberWithTheRowAndShowsTheEffects) {
  engine::World world;
  EffectSystem::Initialize(world);
  Stage& stage = world.CreateObject("Stage").AddComponent<Stage>();
  MstMountLocationEntity place;
  place.Label = "A01_0";
  place.Scene = "Terrain_Rock";
  stage.SetPlace(place);
  stage.SetupCharacters(false, false);
  stage.PlaceAtStart(1.0f);
  MstAutoGearEntity rec;
  rec.Prefab = "AG_Walker";
  stage.AutoGears().Build(AutoGearType::Walker, &rec, stage.Climber()->position());
  const size_t before = stage.effect_root()->children().size();
  EXPECT_GE(before, 1u) << "the turn effect of its arrival";
  stage.AutoGears().TurnEffects();
  EXPECT_EQ(stage.effect_root()->children().size(), before + 1);
  for (int i = 0; i < 600; ++i) world.Tick(1.0f / 60.0f);
  const AutoGear& g = *stage.AutoGears().gears()[0];
  EXPECT_NEAR(g.position().x, stage.Climber()->position().x + stage.AutoGears().GetOffsetX(0), 0.05f);
  EXPECT_NEAR(g.position().y, stage.Ground(g.position().x), 0.001f);
  EffectSystem::Shutdown();
}

}  // namespace
}  // namespace alpenglow::presentation
