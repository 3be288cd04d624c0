#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/climb_enums.h"
#include "shipped_mountains.h"

namespace alpenglow::mountains {
namespace {

// The battle stages every round, the deal round 0 and the camp the round that follows a camp
// round: each of them looks up the place "{mountain}_{round}".
TEST(Places, EveryRoundHasItsPlace) {
  for (const std::string& label : AllLabels()) {
    for (int r = 0; r < 10; ++r) {
      const MstMountLocationEntity* p = DB::MountLocation(PlaceLabel(label, r));
      ASSERT_NE(p, nullptr) << PlaceLabel(label, r);
      EXPECT_FALSE(p->Scene.empty()) << p->Label;
      EXPECT_FALSE(p->Locator.empty()) << p->Label;
    }
  }
}

// The credits walk the main summit's place set "A10E" from round 9 down to round 0.
TEST(Places, TheCreditsWalkHasItsPlaces) {
  for (int r = 0; r < 10; ++r) {
    const MstMountLocationEntity* p = DB::MountLocation(PlaceLabel("A10E", r));
    ASSERT_NE(p, nullptr) << r;
    EXPECT_FALSE(p->Locator.empty());
  }
}

// The place setter finds the wind in the mountain named by a place label's first three letters.
TEST(Places, EveryPlaceBelongsToAMountain) {
  for (const auto& p : Data().MountLocation) {
    SCOPED_TRACE(p.Label);
    ASSERT_GE(p.Label.size(), 5u);
    EXPECT_NE(MountainOf(p.Label.substr(0, 3)), nullptr);
  }
}

// After a won camp round the run moves to the next round before the camp scene sets up, so the
// camp stands on the next round's place: that place lights the camp fire, and no other does.
TEST(Places, CampsLightTheirFire) {
  for (const std::string& label : AllLabels()) {
    const MstMountainEntity* m = MountainOf(label);
    ASSERT_NE(m, nullptr);
    std::set<int> camp_places;
    for (int c : CampRounds(*m)) camp_places.insert(c + 1);
    for (int r = 0; r < 10; ++r) {
      const MstMountLocationEntity* p = DB::MountLocation(PlaceLabel(label, r));
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->CampFire, camp_places.count(r) > 0) << p->Label;
    }
  }
}

// Snow on a mountain calls for the winter climber: the winter peaks and the night climbs are in
// winter all the way, and a place whose round brings a blizzard is a winter place.
TEST(Places, SnowyPlacesDressForWinter) {
  for (const char* label : {"A05", "A12", "A14", "B03", "B14"}) {
    for (int r = 0; r < 10; ++r) {
      const MstMountLocationEntity* p = DB::MountLocation(PlaceLabel(label, r));
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(p->Winter) << p->Label;
    }
  }
  for (const std::string& label : AllLabels()) {
    const MstMountainEntity* m = MountainOf(label);
    ASSERT_NE(m, nullptr);
    for (int r = 0; r < 10; ++r) {
      bool blizzard = false;
      for (const auto* d : DeckOf(RoundLabel(*m, r))) blizzard = blizzard || d->Type == EnemyAttack::Type::Blizzard;
      if (!blizzard) continue;
      const MstMountLocationEntity* p = DB::MountLocation(PlaceLabel(label, r));
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(p->Winter) << p->Label;
    }
  }
  for (const char* label : {"A00", "B00", "A10", "B10"}) {
    for (int r = 0; r < 10; ++r) EXPECT_FALSE(DB::MountLocation(PlaceLabel(label, r))->Winter) << label << r;
  }
}

TEST(Places, FogAndOverlayStayInRange) {
  for (const auto& p : Data().MountLocation) {
    SCOPED_TRACE(p.Label);
    for (int c : {p.FogR, p.FogG, p.FogB}) {
      EXPECT_GE(c, 0);
      EXPECT_LE(c, 255);
    }
    if (p.IsEnableFog()) {
      EXPECT_GE(p.FogSt, 0);
      EXPECT_LT(p.FogSt, p.FogEd);
    }
    EXPECT_GE(p.ParaA, 0.0f);
    EXPECT_LE(p.ParaA, 1.0f);
    EXPECT_GE(p.SkySpeed, 0.0f);
    EXPECT_GE(p.SkyRotation, 0.0f);
    EXPECT_LT(p.SkyRotation, 360.0f);
    // A shadow hangs under the place's own light; the loop flag belongs to the second particle.
    if (p.IsEnableShadow()) {
      EXPECT_TRUE(p.IsEnableLight());
    }
    if (p.Env2Loop) {
      EXPECT_TRUE(p.IsEnvParticle2());
    }
    EXPECT_TRUE(p.IsEnableSky());
  }
}

// Every mountain has terrains of its own and a climb that changes as it goes (light and sky).
TEST(Places, EachMountainHasItsOwnLooks) {
  std::map<std::string, std::string> owner;
  for (const std::string& label : AllLabels()) {
    std::set<std::string> skies, lights;
    for (int r = 0; r < 10; ++r) {
      const MstMountLocationEntity* p = DB::MountLocation(PlaceLabel(label, r));
      ASSERT_NE(p, nullptr);
      skies.insert(p->Sky);
      lights.insert(p->Light);
      auto [it, inserted] = owner.emplace(p->Scene, label);
      EXPECT_EQ(it->second, label) << p->Scene << " is used by " << it->second << " and " << label;
    }
    EXPECT_GE(skies.size(), 3u) << label;
    EXPECT_GE(lights.size(), 3u) << label;
  }
}

// The night climbs: the stars and the aurora light the way; the summit comes with the dawn.
TEST(Places, NightClimbsUnderTheStars) {
  for (const char* label : {"A14", "B14"}) {
    SCOPED_TRACE(label);
    int aurora = 0, night = 0;
    for (int r = 0; r < 9; ++r) {
      const MstMountLocationEntity* p = DB::MountLocation(PlaceLabel(label, r));
      ASSERT_NE(p, nullptr);
      aurora += p->EnvParticle == "Env_Aurora" || p->EnvParticle2 == "Env_Aurora" ? 1 : 0;
      night += p->WithFire ? 1 : 0;
    }
    EXPECT_GE(aurora, 3);
    EXPECT_EQ(night, 9);
    EXPECT_EQ(DB::MountLocation(PlaceLabel(label, 9))->Sky.rfind("Sky_Alpenglow", 0), 0u);
  }
}

}  // namespace
}  // namespace alpenglow::mountains
