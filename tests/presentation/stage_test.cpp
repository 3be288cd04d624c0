/*
 * Runs the stage as a whole in a small world, without a window. A test sets a place, sets up the
 * characters, optionally adds a hazard, puts the figures at the start and then ticks the world at
 * 60 steps per second. The results are read from the figures' positions, the callbacks the stage
 * fires and the renderer's counters. The effect system is global state, so the fixture opens and
 * closes it around each test.
 */
#include <gtest/gtest.h>

#include "data/climb_enums.h"
#include "engine/game_object.h"
#include "engine/headless_render_backend.h"
#include "engine/renderer.h"
#include "engine/world.h"
#include "presentation/effect_system.h"
#include "presentation/stage.h"

namespace alpenglow::presentation {
namespace {

// Makes a place row in which just the label, the scene and the winter flag vary; sky and camera
// particle are fixed, and the remaining fields keep their defaults.
MstMountLocationEntity Place(const char* label, const char* scene, bool winter) {
  MstMountLocationEntity r;
  r.Label = label;
  r.Scene = scene;
  r.Sky = "Sky_Day";
  r.CamParticle = "CamParticle_Snow";
  r.Winter = winter;
  return r;
}

class StageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Effects are created through static calls, so the system must know this test's world before
    // anything is spawned. TearDown shuts it down while the world still exists, since fixture
    // members are destroyed after it.
    EffectSystem::Initialize(world);
    stage = &world.CreateObject("Stage").AddComponent<Stage>();
  }
  void TearDown() override { EffectSystem::Shutdown(); }
  engine::World world;
  // Points into an object held by world, so it must not be used after that object is gone.
  Stage* stage = nullptr;
};

TEST_F(StageTest, GroundAnswersAndFiguresStandOnIt) {
  stage->SetPlace(Place("A01_0", "Terrain_Rock", false));
  stage->SetupCharacters(false, true);
  stage->SetHazard(EnemyAttack::Type::Wind);
  stage->PlaceAtStart(2.0f);
  for (float x : {-5.0f, 0.0f, 3.5f, 40.0f}) {
    float h = 0.0f;
    EXPECT_TRUE(stage->GroundRay(x, h));
    EXPECT_FLOAT_EQ(h, stage->Ground(x));
  }
  EXPECT_FLOAT_EQ(stage->Climber()->position().y, stage->Ground(2.0f));
  stage->Climber()->Move(Player::MoveType::Run);
  // 120 ticks are 2 seconds. Starting at x = 2, passing x = 4 means the run covers more than one
  // unit per second.
  for (int i = 0; i < 120; ++i) world.Tick(1.0f / 60.0f);
  Vec3 p = stage->Climber()->position();
  EXPECT_GT(p.x, 4.0f);
  // The height is compared at the new x, so a climber that kept its starting height on sloping
  // ground would fail. Up to 0.011 of difference is accepted.
  EXPECT_NEAR(p.y, stage->Ground(p.x), 0.011f);
  // The companion keeps behind, the hazard ahead, the camera frames both.
  EXPECT_LT(stage->Companion()->position().x, p.x);
  EXPECT_GT(stage->Hazard()->position().x, p.x);
}

TEST_F(StageTest, ClimberWearsWinterClothesInWinterPlaces) {
  stage->SetPlace(Place("A02_0", "Terrain_Meadow", false));
  stage->SetupCharacters(false, false);
  EXPECT_FALSE(stage->Climber()->look().hood);
  EXPECT_EQ(stage->Companion(), nullptr);
  // The place changes first and the characters are set up again after it, so that the new figure
  // is dressed for the winter flag.
  stage->SetPlace(Place("A02_1", "Terrain_Meadow", true));
  stage->SetupCharacters(false, true);
  EXPECT_TRUE(stage->Climber()->look().hood);
  stage->SetupCharacters(true, true);  // the companion climbing alone has no companion
  EXPECT_EQ(stage->Climber()->kind(), StageCharacter::Kind::Companion);
  EXPECT_EQ(stage->Companion(), nullptr);
}

TEST_F(StageTest, StonesLandInTheBucketAndAreCounted) {
  stage->SetPlace(Place("A01_0", "Terrain_Rock", false));
  stage->SetupCharacters(false, false);
  stage->SetHazard(EnemyAttack::Type::Scree);
  stage->PlaceAtStart();
  int pool = 0;
  // Captures the local counter by reference, so the ticks that may fire the callback have to run
  // while the counter exists.
  stage->SetOnStoneLanded([&pool] { ++pool; });
  stage->ThrowStones(9, 12);
  // 240 ticks give the stones 4 seconds to come down; the callback must fire once per stone, nine
  // times here.
  for (int i = 0; i < 240; ++i) world.Tick(1.0f / 60.0f);
  EXPECT_EQ(pool, 9);
}

TEST_F(StageTest, FootstepSoundsComeFromTheClimberOnly) {
  stage->SetPlace(Place("A01_0", "Terrain_Meadow", false));
  stage->SetupCharacters(false, true);
  stage->PlaceAtStart();
  int steps = 0;
  stage->SetStepSound([&steps] { ++steps; });
  for (int i = 0; i < 120; ++i) world.Tick(1.0f / 60.0f);
  EXPECT_EQ(steps, 0);  // standing, and the companion walking up behind makes no sound
  stage->Climber()->Move(Player::MoveType::Walk);
  for (int i = 0; i < 120; ++i) world.Tick(1.0f / 60.0f);
  EXPECT_EQ(steps, 4);  // 2 s at one step per 0.5 s
  stage->Climber()->Move(Player::MoveType::Back);
  for (int i = 0; i < 120; ++i) world.Tick(1.0f / 60.0f);
  // Two more seconds of walking back leave the total at the four steps counted before.
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(stage->Climber()->animator().state(), "Back");
}

TEST_F(StageTest, ModalWindowHoldsTheFigures) {
  stage->SetPlace(Place("A01_0", "Terrain_Meadow", false));
  stage->SetupCharacters(false, false);
  stage->PlaceAtStart();
  bool modal = true;
  // The check reads the variable through a reference, so clearing it later releases the figures
  // without setting a new check.
  stage->SetModalCheck([&modal] { return modal; });
  stage->Climber()->Move(Player::MoveType::Run);
  for (int i = 0; i < 60; ++i) world.Tick(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(stage->Climber()->position().x, 0.0f);
  // The movement clock is held along with the position, so the time spent behind the window is not
  // made up in one jump afterwards.
  EXPECT_FLOAT_EQ(stage->Climber()->motion().moveElapsed(), 0.0f);
  modal = false;
  for (int i = 0; i < 60; ++i) world.Tick(1.0f / 60.0f);
  EXPECT_GT(stage->Climber()->position().x, 0.5f);
}

TEST_F(StageTest, DrawsHeadlessWithEffects) {
  stage->SetPlace(Place("A01_0", "Terrain_Snow_Summit", true));
  stage->SetupCharacters(false, true);
  stage->SetHazard(EnemyAttack::Type::Blizzard);
  stage->PlaceAtStart();
  // Effects are placed at the figures' centres, so they are created after PlaceAtStart.
  EffectSystem::CreateText(EffectiveType::DamageText, stage->Climber()->Center(), "12");
  EffectSystem::Create(EffectiveType::Attack, stage->Hazard()->Center());
  engine::HeadlessRenderBackend backend;
  engine::Renderer renderer(backend);
  world.Tick(1.0f / 60.0f);
  renderer.BeginFrame();
  world.Draw(renderer);
  renderer.EndFrame();
  // These are lower bounds, which leaves room to change the details of the drawing.
  EXPECT_GT(renderer.counters().polygons, 20);
  EXPECT_GT(renderer.counters().lines, 20);
  // Effects hang under the stage so they are drawn over it.
  ASSERT_NE(stage->effect_root(), nullptr);
  // One number and one attack effect were created, and both must still be there after a single
  // tick.
  EXPECT_EQ(stage->effect_root()->children().size(), 2u);
}

}  // namespace
}  // namespace alpenglow::presentation
