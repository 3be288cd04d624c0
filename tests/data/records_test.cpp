/*
 * Checks the values that records compute from their own fields, and the echo bonus, which also
 * needs a climbed height from a globally registered function that its test removes again.
 */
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

TEST(Records, EchoAddsTheClimbedHundreds) {
  MstCardEntity c{};
  c.AtkBuffTemp = 2;
  c.Echo = 1;
  EXPECT_EQ(c.AtkBuffTemp_Calced(), 2);  // no run yet
  SetClimbedHeightSource(&CurrentHeight);
  g_height = 1299;
  // 1299 has 12 full hundreds, so Echo 1 adds 12 to the base of 2.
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
  // Alpha is left out of the six digits.
  EXPECT_EQ(col.ColorString(), "FF8000");
  EXPECT_FLOAT_EQ(col.ColorSystem()[3], 10 / 255.0f);

  MstEnemyEntity e{};
  e.Label = "A03_7";
  // The round is the number after the underscore; without one the answer is -1.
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
  // One fog channel above zero is enough to switch the fog on.
  loc.FogB = 1;
  EXPECT_TRUE(loc.IsEnableFog());
  EXPECT_EQ(loc.FogColor()[3], 255);
}

}  // namespace
}  // namespace alpenglow
