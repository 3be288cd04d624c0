#include "data/gear_enums.h"
#include "data/records.h"

#include <gtest/gtest.h>

namespace alpenglow {
namespace {

int g_height = 0;
int CurrentHeight() { return g_height; }

TEST(Records, GearSpriteFallsBackToTheTypeName) {
  MstGearEntity g{};
  g.Type = Gear::Type::Lamp;
  EXPECT_EQ(g.GetSpriteName(), "Lamp");
  g.Image = "lamp_gold";
  EXPECT_EQ(g.GetSpriteName(), "lamp_gold");
}

TEST(Records, CountersByType) {
  struct Case {
    Gear::Counter type;
    int start, progress, expected;
  };
  for (const Case& c : {Case{Gear::Counter::Down, 1, 5, 0}, Case{Gear::Counter::Down, 3, 1, 2},
                        Case{Gear::Counter::Up, 2, 3, 5}, Case{Gear::Counter::None, 7, 3, 7}}) {
    MstGearEntity g{};
    g.CounterType = c.type;
    g.Counter = c.start;
    g.Progress(c.progress);
    EXPECT_EQ(g.Counter, c.expected);
    MstAutoGearEntity a{};
    a.CounterType = c.type;
    a.Counter = c.start;
    a.Progress(c.progress);
    EXPECT_EQ(a.Counter, c.expected);
  }
  MstGearEntity down{};
  down.CounterType = Gear::Counter::Down;
  down.SPValue1 = 3;
  down.Reset();
  EXPECT_EQ(down.Counter, 3);
  MstGearEntity up{};
  up.CounterType = Gear::Counter::Up;
  up.Counter = 9;
  up.Reset();
  EXPECT_EQ(up.Counter, 0);
}

TEST(Records, OnlyTheHelmetRestartsItsCounterEachRound) {
  MstGearEntity helmet{}, other{};
  for (MstGearEntity* g : {&helmet, &other}) {
    g->CounterType = Gear::Counter::Down;
    g->SPValue1 = 1;
    g->Counter = 0;
    g->NeedFlash = g->Activate = true;
  }
  helmet.Type = Gear::Type::Helmet;
  other.Type = Gear::Type::Boots;
  helmet.StartRound();
  other.StartRound();
  EXPECT_EQ(helmet.Counter, 1);
  EXPECT_EQ(other.Counter, 0);
  EXPECT_FALSE(helmet.NeedFlash || helmet.Activate || other.NeedFlash || other.Activate);
}

TEST(Records, EchoAddsTheClimbedHundreds) {
  MstCardEntity c{};
  c.AtkBuffTemp = 2;
  c.Echo = 1;
  EXPECT_EQ(c.AtkBuffTemp_Calced(), 2);  // no run yet
  SetClimbedHeightSource(&CurrentHeight);
  g_height = 1299;
  EXPECT_EQ(c.AtkBuffTemp_Calced(), 14);
  c.Echo = 0;
  EXPECT_EQ(c.AtkBuffTemp_Calced(), 2);
  SetClimbedHeightSource(nullptr);
}

TEST(Records, SmallFunctions) {
  MstColorEntity col{};
  col.R = 255;
  col.G = 128;
  col.B = 0;
  col.A = 10;
  EXPECT_EQ(col.ColorString(), "FF8000");
  EXPECT_FLOAT_EQ(col.ColorSystem()[3], 10 / 255.0f);

  MstEnemyEntity e{};
  e.Label = "A03_7";
  EXPECT_EQ(e.Round(), 7);
  e.Label = "A03";
  EXPECT_EQ(e.Round(), -1);
  EXPECT_EQ(MstEnemyDeckEntity::GetDeckLabel("A03", 7), "A03_7");

  MstCardEntity card{};
  EXPECT_FALSE(card.IsAutoGear());
  card.Charger = 1;
  EXPECT_TRUE(card.IsAutoGear());

  MstMountLocationEntity loc{};
  EXPECT_FALSE(loc.IsEnableFog());
  loc.FogB = 1;
  EXPECT_TRUE(loc.IsEnableFog());
  EXPECT_EQ(loc.FogColor()[3], 255);
}

}  // namespace
}  // namespace alpenglow
