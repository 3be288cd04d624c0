/*
 * Checks that the master tables in the assets folder and the presentation code agree. The tables
 * are imported once and shared, then rows are walked to see that their particle names, gear models
 * and scenes are known to the lookup functions. The last test needs no tables and pins a list of
 * particle words to their kinds.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/gear_enums.h"
#include "data/master_files.h"
#include "presentation/auto_gear_painter.h"
#include "presentation/place_catalogue.h"
#include "test_paths.h"

namespace alpenglow::presentation {
namespace {

// The local static runs the import on the first call and keeps the result for later tests. The
// data may be absent after a failed import, so each user asserts it before dereferencing.
const MasterBuildResult& Shipped() {
  static const MasterBuildResult result = ImportMasterDir(TestSourceDir() + "/assets/master");
  return result;
}

TEST(ShippedPlaces, EveryWeatherNameHasALook) {
  ASSERT_TRUE(Shipped().data) << "the shipped tables do not import";
  for (const MstMountLocationEntity& r : Shipped().data->MountLocation) {
    // Pointers avoid copying the three strings; they stay valid while r refers to the row.
    for (const std::string* name : {&r.CamParticle, &r.EnvParticle, &r.EnvParticle2}) {
      if (!name->empty()) {
        EXPECT_TRUE(ParticleFor(*name).has_value()) << r.Label << ": " << *name;
      }
    }
  }
}

TEST(ShippedPlaces, EveryAutoGearModelHasALookOfItsOwn) {
  ASSERT_TRUE(Shipped().data);
  for (const MstAutoGearEntity& r : Shipped().data->AutoGear) {
    EXPECT_TRUE(AutoGearLookFor(r.Prefab, r.Move == AutoGearMoveType::Fly).known) << r.Prefab;
  }
}

TEST(ShippedPlaces, MountainsStartInDifferentLandscapes) {
  ASSERT_TRUE(Shipped().data);
  std::set<uint32_t> seeds;
  int mountains = 0;
  for (const MstMountLocationEntity& r : Shipped().data->MountLocation) {
    // Picks labels like A01_0, where the text from index 3 is exactly _0; A01_1 and A01_10 are
    // skipped. The length test must come first, because substr(3) throws on a label shorter than
    // three characters.
    if (r.Label.size() < 5 || r.Label.substr(3) != "_0") continue;
    ++mountains;
    seeds.insert(TerrainFor(r.Scene, r.Winter).seed);
  }
  // Without this, a table with no matching label would pass the next check as 0 == 0.
  EXPECT_GT(mountains, 0);
  // The set drops repeated seeds, so two mountains sharing one would make it smaller than the
  // count.
  EXPECT_EQ(static_cast<int>(seeds.size()), mountains);
}

TEST(PlaceCatalogue, ShippedParticleWords) {
  const std::pair<const char*, ParticleKind> cases[] = {
      {"Env_ThunderFlash", ParticleKind::Lightning}, {"Env_Birds", ParticleKind::Birds},     {"Env_Crows", ParticleKind::Birds},
      {"Env_SunRays", ParticleKind::SunRays},        {"Env_SeaOfClouds", ParticleKind::Mist}, {"Env_CampFireSparks", ParticleKind::Sparks},
      {"Ptc_RainDrizzle", ParticleKind::Rain},       {"Env_SpindriftSnow", ParticleKind::Snow}, {"Env_FumaroleSmoke", ParticleKind::Ash},
      {"Env_ShootingStar", ParticleKind::Stars},     {"Ptc_IceDust", ParticleKind::Dust},     {"Env_Aurora", ParticleKind::Stars},
  };
  for (const auto& [name, kind] : cases) EXPECT_EQ(ParticleFor(name), kind) << name;
}

}  // namespace
}  // namespace alpenglow::presentation
