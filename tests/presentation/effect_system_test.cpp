/*
 * Exercises the effect factory against a live world: what a kind or a path spawns, which text a
 * floating number shows, and when an effect is gone again. The fixture hands its own world to the
 * static EffectSystem before a test and shuts the system down after it, so effects made in a test
 * live in that world. They age only when the world ticks, so the lifetime tests step it by hand
 * and watch a handle. The last test stays outside the fixture because it needs the system
 * uninitialised.
 */
#include <gtest/gtest.h>

#include "data/climb_enums.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "log_capture.h"
#include "presentation/effect_system.h"
#include "presentation/stage_effect.h"

namespace alpenglow::presentation {
namespace {

class EffectSystemTest : public ::testing::Test {
 protected:
  // The world is a member, so it is built before SetUp and destroyed after TearDown; the system is
  // shut down while its world still exists.
  void SetUp() override { EffectSystem::Initialize(world); }
  void TearDown() override { EffectSystem::Shutdown(); }
  engine::World world;
};

TEST_F(EffectSystemTest, KindsMapToTheirTemplates) {
  const std::pair<EffectiveType, const char*> cases[] = {
      {EffectiveType::Click, "Effects/Prefabs/UI_Click"},     {EffectiveType::Attack, "Effects/Prefabs/Attack"},
      {EffectiveType::Heal, "Effects/Prefabs/Heal"},          {EffectiveType::Step, "Effects/Prefabs/Step"},
      {EffectiveType::DamageText, "Effects/Prefabs/DamageText"}, {EffectiveType::HealText, "Effects/Prefabs/HealText"},
      {EffectiveType::HealTextMax, "Effects/Prefabs/HealTextMax"},
  };
  for (const auto& [kind, path] : cases) {
    EXPECT_EQ(EffectSystem::PathOf(kind), path);
    engine::GameObject* o = EffectSystem::Create(kind, Vec3{1.0f, 2.0f, 3.0f});
    ASSERT_NE(o, nullptr) << path;
    auto* e = o->GetComponent<StageEffect>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->position(), (Vec3{1.0f, 2.0f, 3.0f}));
  }
}

TEST_F(EffectSystemTest, MissingTemplateLogsAndCreatesNothing) {
  alpenglow::testing::LogCapture log;
  // Taken before the failed call, so an object left behind half built would show up as a higher
  // count.
  size_t before = world.object_count();
  EXPECT_EQ(EffectSystem::Create("Effects/Prefabs/Nothing", Vec3{}), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "No effect Effects/Prefabs/Nothing"));
  EXPECT_EQ(world.object_count(), before);
}

TEST_F(EffectSystemTest, HazardEffectsByFullPath) {
  for (const char* path : {"Effects/Prefabs/EFE_Slope_Ready", "Effects/Prefabs/EFE_Blizzard_Attack", "Effects/Prefabs/EFE_Aurora_Hit"}) {
    EXPECT_NE(EffectSystem::Create(path, Vec3{}), nullptr) << path;
  }
}

struct TextCase {
  EffectiveType kind;
  const char* text;
  const char* shown;
};

// The size tag depends on the number: 15 gets size 6, 25 gets 10 and 30 gets 14, while 7 and -3
// come out bare.
TEST_F(EffectSystemTest, FloatingNumbersShowTheSizedText) {
  const TextCase cases[] = {
      {EffectiveType::DamageText, "7", "7"},
      {EffectiveType::DamageText, "15", "<size=6>15"},
      {EffectiveType::HealText, "25", "<size=10>25"},
      {EffectiveType::HealTextMax, "30", "<size=14>30"},
      {EffectiveType::DamageText, "-3", "-3"},
  };
  for (const TextCase& c : cases) {
    engine::GameObject* o = EffectSystem::CreateText(c.kind, Vec3{0.0f, 0.0f, 0.0f}, c.text);
    ASSERT_NE(o, nullptr);
    auto* e = o->GetComponent<StageEffect>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text(), c.shown);
    ASSERT_NE(e->text_effect(), nullptr);
  }
}

TEST_F(EffectSystemTest, EffectsRemoveThemselvesAfterTheirLife) {
  engine::GameObject* o = EffectSystem::Create(EffectiveType::Attack, Vec3{});
  ASSERT_NE(o, nullptr);
  // The object dies inside a tick, after which o dangles. The handle turns null instead, so it can
  // still be asked.
  auto handle = o->handle();
  float life = o->GetComponent<StageEffect>()->auto_destruct().LifeTime;
  int frames = 0;
  // The cap of 1000 frames, 50 s of world time, ends the loop if the effect never goes.
  while (handle.Get() != nullptr && frames < 1000) {
    world.Tick(0.05f);
    ++frames;
  }
  EXPECT_EQ(handle.Get(), nullptr);
  // Removal is only seen at the end of a 0.05 s tick, so the count may be off by one step; the
  // tolerance is just above that.
  EXPECT_NEAR(static_cast<float>(frames) * 0.05f, life, 0.051f);
}

TEST_F(EffectSystemTest, StoppedGlowGoesWithinItsGrace) {
  engine::GameObject* o = EffectSystem::Create("Effects/Prefabs/EFE_Fog_Ready", Vec3{});
  ASSERT_NE(o, nullptr);
  auto handle = o->handle();
  world.Tick(0.1f);
  o->GetComponent<StageEffect>()->StopEmission(10.0f);
  for (int i = 0; i < 99; ++i) world.Tick(0.1f);  // 9.9 s after the stop
  EXPECT_NE(handle.Get(), nullptr);
  // Two more ticks bring the time since the stop to 10.1 s, clearly past the 10 s grace, so
  // rounding in the summed 0.1 steps cannot decide the result.
  world.Tick(0.1f);
  world.Tick(0.1f);
  EXPECT_EQ(handle.Get(), nullptr);
}

TEST(EffectSystemOff, CreatingBeforeInitialiseLogsAndGivesNull) {
  alpenglow::testing::LogCapture log;
  EXPECT_EQ(EffectSystem::Create(EffectiveType::Attack, Vec3{}), nullptr);
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace alpenglow::presentation
